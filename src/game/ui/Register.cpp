/*
 * Hands the component types of the screens, and two art palette tools, to the engine's registry in
 * one function.
 */
#include "game/ui/Register.h"

#include "engine/app/Registry.h"
#include "game/tools/ArtPalettePreview.h"
#include "game/tools/ArtPalettePreviewMeshEffect.h"
#include "game/ui/ChallengeCanvas.h"
#include "game/ui/ChallengeHugeLockScene.h"
#include "game/ui/ChallengeKeyHole.h"
#include "game/ui/ChallengeLevelButton.h"
#include "game/ui/ChallengeLevelGroup.h"
#include "game/ui/GameCanvas.h"
#include "game/ui/GiftReward.h"
#include "game/ui/ImageSpawner.h"
#include "game/ui/KeyWidget.h"
#include "game/ui/LoseCanvas.h"
#include "game/ui/PointerUpDownButton.h"
#include "game/ui/SettingsCanvas.h"
#include "game/ui/SettingsItem.h"
#include "game/ui/SkinButton.h"
#include "game/ui/SkinCanvas.h"
#include "game/ui/SkinPage.h"
#include "game/ui/SkinScrollRect.h"
#include "game/ui/SoundButton.h"
#include "game/ui/UIController.h"
#include "game/ui/URLButton.h"
#include "game/ui/WinCanvas.h"

namespace tarnwick::ZUB::UI {

// Each type is named here only as a template argument, so a forgotten line still compiles and
// nothing in this function reports it. SlidingCanvas is not in the list: SettingsCanvas takes over
// its fields through Inherit.
void Register(Engine::Registry& registry) {
    registry.AddComponent<ChallengeCanvas>();
    registry.AddComponent<ChallengeHugeLockScene>();
    registry.AddComponent<ChallengeKeyHole>();
    registry.AddComponent<ChallengeLevelButton>();
    registry.AddComponent<ChallengeLevelGroup>();
    registry.AddComponent<GameCanvas>();
    registry.AddComponent<GiftReward>();
    registry.AddComponent<ImageSpawner>();
    registry.AddComponent<KeyWidget>();
    registry.AddComponent<LoseCanvas>();
    registry.AddComponent<PointerUpDownButton>();
    registry.AddComponent<SettingsCanvas>();
    registry.AddComponent<SettingsItem>();
    // SkinButton is declared one namespace further out, in tarnwick::ZUB, and is found from here
    // through the enclosing namespace.
    registry.AddComponent<SkinButton>();
    registry.AddComponent<SkinCanvas>();
    registry.AddComponent<SkinPage>();
    registry.AddComponent<SkinScrollRect>();
    registry.AddComponent<SoundButton>();
    registry.AddComponent<UIController>();
    registry.AddComponent<URLButton>();
    registry.AddComponent<WinCanvas>();
    registry.AddComponent<ArtPalettePreview>();
    registry.AddComponent<ArtPalettePreviewMeshEffect>();
    // The names stand in the order of the enumerators: Sound is 0, Vibration 1 and Hints 2. A new
    // enumerator needs its name at the same place, and a case in both switches of SettingsItem.
    registry.AddEnum<SettingsItem::SettingsEndPoint>({"Sound", "Vibration", "Hints"});
}

}  // namespace tarnwick::ZUB::UI
