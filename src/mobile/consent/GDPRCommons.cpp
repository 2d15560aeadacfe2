#include "mobile/consent/GDPRCommons.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "mobile/core/MobileToolkitManager.h"

namespace Kestrune::MobileToolkit::GDPR::GDPRCommons {

namespace {

Engine::Ref<Engine::TextAsset> LocalizationFile(ProjectType type) {
    const std::string& language = Engine::Application::Language();
    const char* code = language == "zh" ? "cn" : language == "fr" ? "fr" : "en";
    return Engine::Assets::Load<Engine::TextAsset>(LOCALIZATION_PREFIXES.at(type) + code);
}

}  // namespace

Engine::Json GetLocalizationDictionary(ProjectType type) {
    const Engine::Ref<Engine::TextAsset> file = LocalizationFile(type);
    try {
        Engine::Json texts = Engine::ParseJson(file->Text());
        if (!texts.is_object()) throw Engine::FormatError("expected an object of sections");
        for (const auto& [name, part] : texts.items()) {
            if (!part.is_object() ||
                !std::ranges::all_of(part, [](const Engine::Json& text) { return text.is_string(); }))
                throw Engine::FormatError(fmt::format("the section \"{}\" holds something else than texts", name));
        }
        return texts;
    } catch (const Engine::FormatError& error) {
        throw Engine::FormatError(fmt::format("{}: {}", file->FileName(), error.what()));
    }
}

std::map<std::string, std::string> GetLocalizationSection(ProjectType type, const std::string& section) {
    const Engine::Json texts = GetLocalizationDictionary(type);
    if (!texts.contains(section)) {
        throw Engine::FormatError(
            fmt::format("{}: there is no section \"{}\"", LocalizationFile(type)->FileName(), section));
    }
    return texts[section].get<std::map<std::string, std::string>>();
}

ProjectType CurrentProjectType() {
    const auto manager = MobileToolkitManager::Instance();
    return manager ? manager->GetProjectType() : ProjectType::Production;
}

}  // namespace Kestrune::MobileToolkit::GDPR::GDPRCommons
