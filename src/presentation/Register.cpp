/*
 * Makes the feedback, localization, tween and palette types known to the engine registry that the
 * caller passes in. Four file-local helpers cover one area apiece, adding whichever assets, enums,
 * components and callable methods it has, and `Register` runs them in turn. Nothing is stored
 * here; the registry is the only thing changed.
 */
#include "presentation/Register.h"

#include "engine/app/Registry.h"
#include "presentation/feedback/HapticsManager.h"
#include "presentation/feedback/SoundEngine.h"
#include "presentation/localization/LocalizedText.h"
#include "presentation/localization/LocalizedUIImage.h"
#include "presentation/palette/ColorPaletteLinker.h"
#include "presentation/palette/ColorPaletteManager.h"
#include "presentation/tween/TweenExtensions.h"
#include "presentation/tween/Tweener.h"

namespace Kestrune::Presentation {

namespace {

void RegisterFeedback(Engine::Registry& registry) {
    registry.AddAsset<Wendle::Sound::SoundEventEnumerator>();
    registry.AddComponent<Wendle::Sound::SoundEngine>();
    registry.AddComponent<Haptics::HapticsManager>();
}

void RegisterLocalization(Engine::Registry& registry) {
    using namespace Localization;

    // The names follow the members of `Language` in order, and the same spellings head the columns
    // of the localization table. A language added to the enum needs its name at the matching
    // place.
    registry.AddEnum<LocalizationEngine::Language>({"ENG", "FRA", "ITA", "SPA", "GER", "CHI"});
    // Scene data uses these names, as in "m_Case": "UpperCase" on a `LocalizedText`.
    registry.AddEnum<LocalizationEngine::Case>({"Keep", "LowerCase", "UpperCase", "Capitalize"});
    registry.AddComponent<LocalizationEngine>();
    registry.AddComponent<LocalizedText>();
    registry.AddComponent<LocalizedUIImage>();
}

void RegisterTweeners(Engine::Registry& registry) {
    using namespace Tweeners;

    registry.AddEnum<TweenHelpers::TweenScreenDirection>({"Left", "Right", "Up", "Down"});
    registry.AddEnum<Tweener::StartBehaviour>({"AtCreation", "WhenEnabled", "OnShow", "Manual"});
    registry.AddEnum<Tweener::StopBehaviour>({"WhenDestroyed", "WhenDisabled", "OnHide"});
    registry.AddEnum<Tweener::Type>({"Translate", "Rotate", "Scale", "Color", "Fill", "Gradient", "Path"});
    registry.AddEnum<Tweener::Space>({"Local", "Global"});
    registry.AddEnum<TweenerPath::Path>({"Custom", "Infinite8Loop"});
    registry.AddComponent<Tweener>();
    // The string is what the method is registered under, so renaming the C++ method leaves that
    // name as it was.
    registry.AddMethod("OnShow", &Tweener::OnShow);
    registry.AddMethod("OnHide", &Tweener::OnHide);
    registry.AddMethod("Play", &Tweener::Play);
    registry.AddMethod("PlayReverse", &Tweener::PlayReverse);
    registry.AddMethod("Stop", &Tweener::Stop);
}

void RegisterPalettes(Engine::Registry& registry) {
    using namespace ColorPalette;

    registry.AddAsset<ColorPaletteData>();
    registry.AddComponent<ColorPaletteManager>();
    registry.AddComponent<ColorPaletteLinker>();
    // The template arguments are spelled out here, unlike above: the manager and one int.
    registry.AddMethod<ColorPaletteManager, int>("LoadColorPalette", &ColorPaletteManager::LoadColorPalette);
}

}  // namespace

void Register(Engine::Registry& registry) {
    RegisterFeedback(registry);
    RegisterLocalization(registry);
    RegisterTweeners(registry);
    RegisterPalettes(registry);
}

}  // namespace Kestrune::Presentation
