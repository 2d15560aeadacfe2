/*
 * Registers the widgets' types with the engine, one helper for each area: audio, frame, UI,
 * effects and scene utilities. Register is the only function visible outside, and it runs the
 * helpers one after another on the same registry. Besides components, some helpers add methods
 * under a name, and the audio one also adds an enum, an asset type and a cheat.
 */
#include "widgets/Register.h"

#include "engine/app/Registry.h"
#include "foundation/cheats/Cheat.h"
#include "widgets/audio/AudioCheats.h"
#include "widgets/audio/AudioManager.h"
#include "widgets/audio/AudioTransformLinker.h"
#include "widgets/effects/FlashEffect.h"
#include "widgets/effects/MaterialSwitcher.h"
#include "widgets/effects/Shaker.h"
#include "widgets/effects/ShinyStar.h"
#include "widgets/effects/SpriteBurstSpawner.h"
#include "widgets/frame/AndroidBackButton.h"
#include "widgets/frame/CanvasBannerMessage.h"
#include "widgets/frame/RewardedAdButton.h"
#include "widgets/frame/SafeZoneUIContainer.h"
#include "widgets/scene/FollowTransform.h"
#include "widgets/scene/HorizontalFOVLock.h"
#include "widgets/scene/MoveForward.h"
#include "widgets/scene/MoveLateral.h"
#include "widgets/scene/PhysicsDetection2D.h"
#include "widgets/scene/PhysicsDetection3D.h"
#include "widgets/scene/ScreenshotRegion.h"
#include "widgets/scene/SmoothFollow.h"
#include "widgets/scene/WindZone2D.h"
#include "widgets/ui/AutoLayoutRebuilder.h"
#include "widgets/ui/ButtonEventTrigger.h"
#include "widgets/ui/CountingText.h"
#include "widgets/ui/FloatingTextSpawner.h"
#include "widgets/ui/NonDrawingGraphic.h"
#include "widgets/ui/PerspectiveButton.h"
#include "widgets/ui/SliderText.h"
#include "widgets/ui/VersionText.h"

namespace Kestrune::Widgets {

using namespace Engine;

namespace {

// The using directive sits inside the function, so the names of Audio stay out of the other
// helpers.
void RegisterAudio(Registry& registry) {
    using namespace Audio;

    // The names stand in the order in which SoundType declares its members; keep the two in step
    // when a member is added.
    registry.AddEnum<SoundType>({"SoundEffect", "Ambience"});
    registry.AddAsset<AudioEventsData>();
    registry.AddComponent<AudioManager>();
    registry.AddComponent<AudioTransformLinker>();
    // Both methods take the event's name as a string and work on the manager instance, unlike the
    // static Play and Stop, which look the instance up.
    registry.AddMethod("PlayEvent", &AudioManager::PlayEvent);
    registry.AddMethod("StopEvent", &AudioManager::StopEvent);
    // The cheat changes the level of the ambience mixer group and not the manager's ambience
    // switch, so ambience sounds go on playing unheard while it is off.
    registry.Add(
        Cheats::Cheat(Cheats::ToggleCheatAttribute("Enable ambience sounds", true), &AudioCheats::ToggleAmbience));
}

void RegisterFrame(Registry& registry) {
    registry.AddComponent<AndroidBackButton>();
    registry.AddComponent<CanvasBannerMessage>();
    // The class and the argument type are written out here, where the calls for PlayEvent and
    // StopEvent leave them to be deduced from the member pointer.
    registry.AddMethod<CanvasBannerMessage, std::string>("ShowMessage", &CanvasBannerMessage::ShowMessage);
    registry.AddComponent<RewardedAdButton>();
    registry.AddComponent<SafeZoneUIContainer>();
}

void RegisterUI(Registry& registry) {
    registry.AddComponent<AutoLayoutRebuilder>();
    registry.AddComponent<ButtonEventTrigger>();
    registry.AddComponent<CountingText>();
    // FloatingText has no include of its own name above; it comes in through another header, as do
    // RendererLinker and ShinyEffect among the effects.
    registry.AddComponent<FloatingText>();
    registry.AddComponent<FloatingTextSpawner>();
    registry.AddComponent<NonDrawingGraphic>();
    registry.AddComponent<PerspectiveButton>();
    registry.AddComponent<SliderText>();
    registry.AddComponent<VersionText>();
    // Each of these names is registered apart from its component, so a method that is to be
    // reached by name needs its own line, even though its class is already listed.
    registry.AddMethod("RebuildLayout", &AutoLayoutRebuilder::RebuildLayout);
    registry.AddMethod("SetValue", &SliderText::SetValue);
    registry.AddMethod<FloatingTextSpawner, std::string>("Spawn", &FloatingTextSpawner::Spawn);
}

void RegisterEffects(Registry& registry) {
    registry.AddComponent<FlashEffect>();
    registry.AddComponent<MaterialSwitcher>();
    registry.AddComponent<RendererLinker>();
    registry.AddComponent<Shaker>();
    registry.AddComponent<ShinyEffect>();
    registry.AddComponent<ShinyStar>();
    registry.AddComponent<SpriteBurstSpawner>();
    registry.AddMethod("SimpleFlash", &FlashEffect::SimpleFlash);
    registry.AddMethod("DefaultSwitch", &MaterialSwitcher::DefaultSwitch);
    registry.AddMethod("ResetMaterials", &MaterialSwitcher::ResetMaterials);
    registry.AddMethod("SimpleShake", &Shaker::SimpleShake);
}

// These types are registered as components alone, with no methods by name.
void RegisterSceneUtilities(Registry& registry) {
    registry.AddComponent<FollowTransform>();
    registry.AddComponent<HorizontalFOVLock>();
    registry.AddComponent<MoveForward>();
    registry.AddComponent<MoveLateral>();
    registry.AddComponent<PhysicsDetection2D>();
    registry.AddComponent<PhysicsDetection3D>();
    registry.AddComponent<ScreenshotRegion>();
    registry.AddComponent<SmoothFollow>();
    registry.AddComponent<WindZone2D>();
}

}  // namespace

// A new helper has to be called here too, or its types stay unregistered.
void Register(Registry& registry) {
    RegisterAudio(registry);
    RegisterFrame(registry);
    RegisterUI(registry);
    RegisterEffects(registry);
    RegisterSceneUtilities(registry);
}

}  // namespace Kestrune::Widgets
