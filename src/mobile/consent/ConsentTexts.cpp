#include "mobile/consent/ConsentTexts.h"

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/core/StringExtensions.h"
#include "mobile/consent/GDPRCommons.h"

namespace Kestrune::MobileToolkit::GDPR {

ConsentTexts::ConsentTexts(const std::string& section) {
    static bool s_Reported = false;
    try {
        m_Texts = GDPRCommons::GetLocalizationSection(GDPRCommons::CurrentProjectType(), section);
    } catch (const Engine::FormatError& error) {
        // Nobody may be asked for consent without the words of the question, so the program ends as for a damaged
        // scene. Every screen of the frame would say so: one line is enough.
        if (!std::exchange(s_Reported, true)) Engine::Log::Error(error.what());
        Engine::Application::QuitWithFailure();
    }
}

std::string ConsentTexts::Get(const std::string& key) const {
    const auto found = m_Texts.find(key);
    return found == m_Texts.end() ? "" : StringExtensions::Replace(found->second, "%APP%", Engine::Application::Name());
}

void ConsentTexts::Fill(Engine::Ref<Engine::Text> label, const std::string& key) const {
    if (label) label->SetText(Get(key));
}

}  // namespace Kestrune::MobileToolkit::GDPR
