/*
 * Tells the engine's registry which enums, assets, components, file loaders and cheats the game
 * has. One function per kind of entry does the work, and the public entry point runs them in turn
 * and then hands the same registry to the UI's own registration. That entry point is itself the
 * last item in the list of modules, so a program that walks the list registers the SDK,
 * foundation, presentation and mobile modules before the game.
 */
#include "game/Register.h"

#include <limits>

#include "foundation/Register.h"
#include "foundation/cheats/Cheat.h"
#include "game/data/DataManager.h"
#include "game/data/GDPRSaveConvertor.h"
#include "game/data/ZUBSoundEventEnumerator.h"
#include "game/data/ZUBSoundEvents.h"
#include "game/levels/LevelFile.h"
#include "game/levels/LevelTemplate.h"
#include "game/play/ChallengeBackground.h"
#include "game/play/CollectibleKey.h"
#include "game/play/ErrorDisplayer.h"
#include "game/play/GameController.h"
#include "game/play/Level.h"
#include "game/play/MainCamera.h"
#include "game/play/TutorialCanvas.h"
#include "game/play/WorldBackground.h"
#include "game/play/ZUBAdManager.h"
#include "game/ui/Register.h"
#include "mobile/Register.h"
#include "presentation/Register.h"
#include "sdk/Register.h"

namespace tarnwick::ZUB {

namespace {

void RegisterData(Engine::Registry& registry) {
    using enum Data::PieceRotation;
    // These names are paired with their values, while the two enums below pass names alone.
    registry.AddEnum<Data::PieceRotation>({std::pair("_0", _0), {"_90", _90}, {"_180", _180}, {"_270", _270}});
    registry.AddEnum<Data::ArtPalette::PaletteUnlockMethod>({"Gift", "Challenge", "Hidden"});
    registry.AddEnum<Audio::ZUBSoundEvents>({"None", "PieceRotation", "PiecePickup", "ButtonBubble", "Win", "Lose",
                                             "GiftTick", "GiftOpen", "KeyPickup", "LockOpen", "LockComplete",
                                             "ButtonFail"});
    registry.AddAsset<Audio::ZUBSoundEventEnumerator>();
    registry.AddAsset<Data::ArtPalette>();
    registry.AddAsset<Data::PieceData>();
    registry.AddComponent<Data::DataManager>();
    registry.AddComponent<Data::GDPRSaveConvertor>();
    // Turns a level file into a template at load time: the text is parsed into a plan, and the
    // template built from that plan takes the file's name. The other entries here register types,
    // whereas this one registers a conversion tied to a file extension.
    registry.AddLoader<Engine::Template>({Levels::LEVEL_EXTENSION}, [](const Engine::AssetFile& file) {
        return Levels::MakeLevelTemplate(Levels::ParseLevel(file.Read()), file.name);
    });
}

void RegisterPlay(Engine::Registry& registry) {
    registry.AddComponent<Ads::ZUBAdManager>();
    registry.AddComponent<Arena>();
    registry.AddComponent<ChallengeBackground>();
    registry.AddComponent<CollectibleKey>();
    registry.AddComponent<ErrorDisplayer>();
    registry.AddComponent<GameController>();
    registry.AddComponent<InGamePiece>();
    registry.AddComponent<Level>();
    registry.AddComponent<MainCamera>();
    registry.AddComponent<PiecePanel>();
    registry.AddComponent<PieceRotator>();
    registry.AddComponent<TutorialCanvas>();
    registry.AddComponent<UIPieceHolder>();
    registry.AddComponent<VictoryLine>();
    registry.AddComponent<WorldBackground>();
}

void RegisterCheats(Engine::Registry& registry) {
    using namespace Kestrune::Cheats;
    // A cheat joins an attribute, which carries its label, to the GameController function that it
    // runs. Renaming one of those functions means changing it here too.
    registry.Add(Cheat(SelectionCheatAttribute("Select level", 1, 0, 1, std::numeric_limits<int>::max()),
                       &GameController::CheatSetLevel));
    registry.Add(Cheat(DoOnceCheatAttribute("Unlock all challenges"), &GameController::UnlockAllChallenges));
    registry.Add(Cheat(DoOnceCheatAttribute("Unlock all skins"), &GameController::UnlockAllPalettes));
}

}  // namespace

void Register(Engine::Registry& registry) {
    RegisterData(registry);
    RegisterPlay(registry);
    RegisterCheats(registry);
    UI::Register(registry);
}

// The order of this list matters: a module that builds on another has to come after it, so a new
// one belongs behind those it needs and ahead of the game.
std::vector<Engine::RegisterFunction> Modules() {
    return {Sdk::Register, Kestrune::Foundation::Register, Kestrune::Presentation::Register,
            Kestrune::MobileToolkit::Register, ZUB::Register};
}

}  // namespace tarnwick::ZUB
