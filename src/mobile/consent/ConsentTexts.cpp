#include "mobile/consent/ConsentTexts.h"

#include "engine/app/Application.h"
#include "engine/core/Json.h"
#include "engine/ui/Text.h"
#include "foundation/core/StringExtensions.h"
#include "mobile/consent/GDPRCommons.h"

namespace Kestrune::MobileToolkit::GDPR {

ConsentTexts::ConsentTexts(const std::string& section)
    : m_Texts(GDPRCommons::GetLocalizationDictionary(GDPRCommons::CurrentProjectType())
                  .value(section, decltype(m_Texts)())) {}

std::string ConsentTexts::Get(const std::string& key) const {
    const auto found = m_Texts.find(key);
    return found == m_Texts.end() ? "" : StringExtensions::Replace(found->second, "%APP%", Engine::Application::Name());
}

void ConsentTexts::Fill(Engine::Ref<Engine::Text> label, const std::string& key) const {
    if (label) label->SetText(Get(key));
}

}  // namespace Kestrune::MobileToolkit::GDPR
