#include "mobile/consent/GDPRCommons.h"

#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "mobile/core/MobileToolkitManager.h"

namespace Kestrune::MobileToolkit::GDPR::GDPRCommons {

Engine::Json GetLocalizationDictionary(ProjectType type) {
    const std::string& language = Engine::Application::Language();
    const char* code = language == "zh" ? "cn" : language == "fr" ? "fr" : "en";
    return Engine::ParseJson(Engine::Assets::Load<Engine::TextAsset>(LOCALIZATION_PREFIXES.at(type) + code)->Text());
}

ProjectType CurrentProjectType() {
    const auto manager = MobileToolkitManager::Instance();
    return manager ? manager->GetProjectType() : ProjectType::Production;
}

}  // namespace Kestrune::MobileToolkit::GDPR::GDPRCommons
