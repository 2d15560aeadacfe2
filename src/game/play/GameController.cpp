/*
 * Runs the cycle of a level: load it, wait for its first drop, ask it for a verdict each frame,
 * then record the result and hand over to the screens. The screens answer with intents, whose
 * flows lead back to loading. The in-progress flag ties these steps together: loading clears it,
 * the level's start sets it, and a result clears it again. The level's number, its mode and the
 * retries in a row outlive the level object, which is replaced on each load.
 */
#include "game/play/GameController.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "foundation/core/Debug.h"
#include "game/data/DataManager.h"
#include "game/play/AnalyticsManager.h"
#include "game/play/Level.h"
#include "game/play/TutorialCanvas.h"
#include "game/play/ZUBAdManager.h"
#include "game/ui/UIController.h"
#include "presentation/feedback/HapticsEngine.h"

namespace tarnwick::ZUB {

using Data::DataManager;
using namespace Analytics::AnalyticsManager;

namespace {

/// Before this level the screens show no buttons that a beginner does not need.
constexpr int FIRST_FULL_LEVEL = 3;
// Keys are offered from level 12 on, the first number above this that ends in 2, 5 or 8.
constexpr int LAST_LEVEL_WITHOUT_KEYS = 10;

}  // namespace

void GameController::Describe(Engine::Fields<GameController>& fields) {
    fields.Add("m_LevelHolder", &GameController::m_LevelHolder);
    fields.Add("m_UIController", &GameController::m_UIController);
}

void GameController::OnCreate() {
    SubscribeToIntents();
}

// The screens are initialized first, because loading a level sets them up for it.
void GameController::OnStart() {
    m_UIController->Initialize();
    LoadLastPlayerLevel();
}

// A result clears the flag, so a win or a loss is handled once and not again in the next frame.
void GameController::OnUpdate() {
    // The verdict waits for a video's end, because its reward replaces the level that it was asked for on.
    if (!m_LevelInProgress || Ads::ZUBAdManager::IsShowingVideo()) return;
    switch (m_ActiveLevel->GetVictoryState()) {
        case Level::VictoryState::Win: return WinGame();
        case Level::VictoryState::Lose: return LoseGame();
        case Level::VictoryState::CantDecide: return;
    }
}

void GameController::LoadLevel(int level, bool isChallenge) {
    const std::string prefix = isChallenge ? CHALLENGE_PREFIX : LEVEL_PREFIX;
    const std::string name = prefix + std::to_string(level);
    Engine::Ref<Engine::Template> levelTemplate;
    try {
        levelTemplate = Engine::Assets::Find<Engine::Template>(name);
    } catch (const Engine::AssetError& error) {
        // Played as a missing level, so that the player still gets a whole screen and a level of this number.
        Debug::LogErrorCat("[GameController] Level ", name, " cannot be read, and another takes its place");
        Debug::LogError(error.what());
    }
    bool mirrored = false;
    if (!levelTemplate) {
        // The level's number is the seed, so the two draws below come out the same at each visit.
        // Their order matters too: swapping them, or drawing anything in between, would give the
        // players other substitutes.
        Engine::SeedRandom(level);
        const int substitute = Engine::Random().Range(FIRST_SUBSTITUTE, DataManager::LEVEL_MAX + 1);
        mirrored = Engine::Random().Value() > 0.5f;
        levelTemplate = Engine::Assets::Load<Engine::Template>(prefix + std::to_string(substitute));
    }
    // Passes on the number that was asked for, not the substitute's, so the screens, the analytics
    // and the saved progress follow the player's own count.
    LoadLevel(level, isChallenge, levelTemplate->Root(), mirrored);
    // A level loads in a moment, and a long sitting would otherwise keep every one that it has seen.
    Engine::Assets::Unload(levelTemplate);
}

void GameController::LoadLevel(int level, bool isChallenge, Engine::Ref<Engine::SceneObject> levelTemplate,
                               bool mirrored) {
    // At once, or the old level's pieces would meet the new one's in this frame's physics.
    for (const auto& previous : m_LevelHolder->Children()) Engine::DestroyImmediate(previous->Object());
    // Cleared before the new level exists, so that no verdict is asked for until its own start
    // event comes.
    m_LevelInProgress = false;
    // The retries and the hints they earned belong to one level: any other starts as a first attempt.
    if (level != m_LevelIndex || isChallenge != m_IsChallenge) {
        m_RetriesInARow = 0;
        m_ShowHints = false;
    }
    m_LevelIndex = level;
    m_IsChallenge = isChallenge;
    DataManager::SetChallengeMode(isChallenge);

    // The new level is placed, mirrored if need be and subscribed to before it is activated, so it
    // is complete when it starts to run and its start event finds its listener.
    m_ActiveLevel = Engine::Instantiate(levelTemplate, m_LevelHolder)->GetComponent<Level>();
    m_ActiveLevel->GetTransform().SetLocalPosition({});
    if (mirrored) m_ActiveLevel->Mirror();
    if (OffersKey()) StartRoutine(m_ActiveLevel->Co_GenerateKey());
    m_ActiveLevel->OnLevelStarted.Subscribe(this, &GameController::BeginLevel);
    m_ActiveLevel->Object().SetActive(true);
    InGamePiece::StaticInitialization();

    // A challenge shows hints only if one was saved for this number. A normal level goes by the
    // flag that the last reset left.
    const bool hasChallengeHints = isChallenge && DataManager::PlayerData().HasChallengeHint(level);
    m_ActiveLevel->ShowHints(isChallenge ? hasChallengeHints : m_ShowHints);
    m_UIController->SetupLevel(level, m_RetriesInARow > 0, isChallenge, hasChallengeHints,
                               !isChallenge && level < FIRST_FULL_LEVEL);
    // The tutorial of the level before must end here, or it would go on with holders that were
    // destroyed with that level.
    m_Tutorial.Stop();
    m_Tutorial = StartRoutine(StartTutorial());
    // Raised last, when the level, its hints and the screens are in place for the listeners.
    OnLevelLoaded.Raise(level, isChallenge);
}

void GameController::LoadLastPlayerLevel() {
    LoadLevel(DataManager::PlayerData().Level, m_IsChallenge);
}

void GameController::LoadLastPlayerNormalLevel() {
    LoadLevel(DataManager::PlayerData().Level, false);
}

void GameController::ResetLevel(bool forceHints) {
    // Set before the load, which keeps the flag because number and mode stay the same. The retry
    // flow has already counted this retry: the first makes the count 1 and shows nothing unforced,
    // the second makes it 2 and shows the hints.
    m_ShowHints = DataManager::PlayerData().HintsEnabled && (forceHints || m_RetriesInARow > 1);
    LoadLevel(m_LevelIndex, m_IsChallenge);
}

bool GameController::OffersKey() const {
    const int lastDigit = m_LevelIndex % 10;
    return !m_IsChallenge && m_LevelIndex > LAST_LEVEL_WITHOUT_KEYS && DataManager::PlayerData().CanSpawnNewKey &&
           (lastDigit == 2 || lastDigit == 5 || lastDigit == 8);
}

// The holders are looked up after the wait and not before. Levels 1 and 2 also guide the player
// step by step, levels 3 and 5 only prepare the first holder, and the rest get nothing. A
// challenge, or a level without holders, ends here early.
Engine::Routine GameController::StartTutorial() {
    using enum Data::PieceRotation;

    co_await TutorialCanvas::KillAllTutorials();
    const auto& holders = m_ActiveLevel->WorldUI()->PieceHolders();
    if (m_IsChallenge || holders.empty()) co_return;

    const Engine::Ref<UIPieceHolder> holder = holders.front();
    if (m_LevelIndex == 1) {
        co_await TutorialCanvas::PieceDropTutorial(holder, 0.f);
    } else if (m_LevelIndex == 2) {
        holder->Tutorialize(_270);
        // The turn is taught before the drop, and each waits for the other because they share one
        // holder.
        co_await TutorialCanvas::PieceRotationTutorial(holder);
        co_await TutorialCanvas::PieceDropTutorial(holder, -1.f);
    } else if (m_LevelIndex == 3) {
        holder->Tutorialize(_270);
    } else if (m_LevelIndex == 5) {
        holder->Tutorialize(_0);
    }
}

void GameController::BeginLevel() {
    m_LevelInProgress = true;
    (m_IsChallenge ? LogChallengeLevelStarted : LogNormalLevelStarted)(m_LevelIndex);
}

// The win is saved before the event and the screens, so both can read the new progress. The
// level's own number does not change here: it still names the level just won, which the log and
// the screen need.
void GameController::WinGame() {
    m_LevelInProgress = false;
    if (m_IsChallenge) {
        DataManager::PlayerData().CompleteChallengeLevel(m_LevelIndex);
        LogChallengeLevelCompleted(m_LevelIndex);
    } else {
        DataManager::PlayerData().NextLevel();
        LogNormalLevelCompleted(m_LevelIndex);
    }
    OnWin.Raise();
    Wendle::Haptics::HapticsEngine::LightImpact();
    m_UIController->Win(m_LevelIndex, m_IsChallenge);
}

// Nothing is saved on a loss. The retry is counted later, in the flow that answers the player's
// choice.
void GameController::LoseGame() {
    m_LevelInProgress = false;
    (m_IsChallenge ? LogChallengeLevelFailed : LogNormalLevelFailed)(m_LevelIndex);
    OnLose.Raise();
    if (m_IsChallenge) {
        m_UIController->LoseChallenge(DataManager::PlayerData().HasChallengeHint(m_LevelIndex));
    } else {
        m_UIController->LoseNormal(m_LevelIndex < FIRST_FULL_LEVEL);
    }
}

// The saved level is changed along with the loaded one, so that the next step forward counts on
// from here.
void GameController::CheatSetLevel(int level) {
    if (!Instance()) return;
    DataManager::PlayerData().ForceLevel(level);
    Instance()->LoadLevel(level, false);
}

void GameController::UnlockAllChallenges() {
    if (!Instance()) return;
    DataManager::PlayerData().LastCompletedChallengeLevel = DataManager::CHALLENGE_MAX;
}

void GameController::UnlockAllPalettes() {
    if (!Instance()) return;
    using enum Data::ArtPalette::PaletteUnlockMethod;
    for (const auto method : {Challenge, Gift}) {
        for (const auto& skin : DataManager::GetSkinsByUnlockMethod(method)) DataManager::UnlockAndEquipSkin(skin);
    }
}

}  // namespace tarnwick::ZUB
