#include "mobile/consent/ConsentTexts.h"

#include "engine/app/Application.h"
#include "engine/core/Json.h"
#include "engine/ui/Text.h"
#include "mobile/consent/GDPRCommons.h"

namespace Kestrune::MobileToolkit::GDPR {

ConsentTexts::ConsentTexts(const std::string& section)
    : m_Texts(GDPRCommons::GetLocalizationDictionary(GDPRCommons::CurrentProjectType())
                  .value(section, decltype(m_Texts)())) {}

std::string ConsentTexts::Get(const std::string& key) const {
    constexpr std::string_view MARKER = "%APP%";
    const std::string& name = Engine::Application::Name();
    const auto found = m_Texts.find(key);
    std::string text = found == m_Texts.end() ? "" : found->second;
    for (auto at = text.find(MARKER); at != std::string::npos; at = text.find(MARKER, at + name.size())) {
        text.replace(at, MARKER.size(), name);
    }
    return text;
}

void ConsentTexts::Fill(Engine::Ref<Engine::Text> label, const std::string& key) const {
    if (label) label->SetText(Get(key));
}

}  // namespace Kestrune::MobileToolkit::GDPR
