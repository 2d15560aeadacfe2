#include "presentation/Register.h"

#include "engine/app/Registry.h"
#include "presentation/feedback/HapticsManager.h"
#include "presentation/feedback/SoundEngine.h"
#include "presentation/localization/LocalizedText.h"
#include "presentation/localization/LocalizedUIImage.h"

namespace Kestrune::Presentation {

namespace {

void RegisterFeedback(Engine::Registry& registry) {
    registry.AddAsset<Wendle::Sound::SoundEventEnumerator>();
    registry.AddComponent<Wendle::Sound::SoundEngine>();
    registry.AddComponent<Haptics::HapticsManager>();
}

void RegisterLocalization(Engine::Registry& registry) {
    using namespace Localization;

    registry.AddEnum<LocalizationEngine::Language>({"ENG", "FRA", "ITA", "SPA", "GER", "CHI"});
    registry.AddEnum<LocalizationEngine::Case>({"Keep", "LowerCase", "UpperCase", "Capitalize"});
    registry.AddComponent<LocalizationEngine>();
    registry.AddComponent<LocalizedText>();
    registry.AddComponent<LocalizedUIImage>();
}

}  // namespace

void Register(Engine::Registry& registry) {
    RegisterFeedback(registry);
    RegisterLocalization(registry);
}

}  // namespace Kestrune::Presentation
