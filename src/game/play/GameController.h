#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Transform.h"
#include "foundation/core/ProtectedSingletonBehaviour.h"

namespace tarnwick::ZUB {

class Level;

namespace UI {
class UIController;
}

/// The referee. It loads levels, decides them, records the wins, and answers the screens' intents with the flows that
/// lead from one level to the next.
class GameController final : public Kestrune::Core::Singletons::ProtectedSingletonBehaviour<GameController> {
public:
    static constexpr const char* LEVEL_PREFIX = "Level_";
    static constexpr const char* CHALLENGE_PREFIX = "Challenge_";
    /// The first level that may stand in for a number without a template. Those before it are tutorials.
    static constexpr int FIRST_SUBSTITUTE = 4;

    /// The limits for interstitials, in seconds and in requests.
    static constexpr int TIME_BETWEEN_ADS_BASE = 25;
    static constexpr int TRIES_BETWEEN_ADS_BASE = 3;
    static constexpr int TIME_BETWEEN_ADS_CHALLENGE = 75;
    static constexpr int TRIES_BETWEEN_ADS_CHALLENGE = 9;

    /// The level's number, and whether it is a challenge.
    static inline Engine::Event<int, bool> OnLevelLoaded;
    /// Raised after the win is saved.
    static inline Engine::Event<> OnWin;
    static inline Engine::Event<> OnLose;

    static void Describe(Engine::Fields<GameController>& fields);

    /// Whether the loaded level is a challenge.
    static bool IsChallenge() { return Instance()->m_IsChallenge; }

    /// The cheats do nothing outside the game's scene.
    static void CheatSetLevel(int level);
    static void UnlockAllChallenges();
    static void UnlockAllPalettes();

    /// Replaces the level. A number without a template, or whose file cannot be read (an error is logged), always gets
    /// the same one of the others, perhaps mirrored. Raises `AssetError` when that one is missing too. Another level
    /// than the loaded one starts as a first attempt: the retries in a row and the hints they earned are kept only
    /// across reloads of the same level.
    void LoadLevel(int level, bool isChallenge);
    /// The same with the template and its mirroring given: for tools.
    void LoadLevel(int level, bool isChallenge, Engine::Ref<Engine::SceneObject> levelTemplate, bool mirrored);
    void LoadLastPlayerLevel();
    void LoadLastPlayerNormalLevel();
    /// Loads the level again. Its hints show if the player allows them, and it is forced or a second retry in a row.
    void ResetLevel(bool forceHints);

    void WinGame();
    void LoseGame();

    Engine::Ref<Level> ActiveLevel() const { return m_ActiveLevel; }
    int LevelIndex() const { return m_LevelIndex; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void BeginLevel();
    bool OffersKey() const;
    Engine::Routine StartTutorial();

    // The flows, in GameFlows.cpp.
    void SubscribeToIntents();
    Engine::Routine NextLevelOrChallengeMenu();
    Engine::Routine NextLevelFlow();
    Engine::Routine RetryLevelFlow();
    Engine::Routine InGameRetryLevelFlow();
    Engine::Routine InGameSkipHelpFlow();
    Engine::Routine EndGameSkipHelpFlow();
    Engine::Routine InGameChallengeBackToChallengeMenu();
    Engine::Routine ChallengeMenuToChallengeLevel(int levelIndex);
    Engine::Routine EndGameToChallengeMenu();
    Engine::Routine Co_Retry(bool forceHints);
    void MoveOn();
    void SetInterstitialDelays() const;

    Engine::Ref<Engine::Transform> m_LevelHolder;
    Engine::Ref<UI::UIController> m_UIController;

    Engine::Ref<Level> m_ActiveLevel;
    int m_LevelIndex = 1;
    bool m_ShowHints = false;  ///< On normal levels.
    int m_RetriesInARow = 0;
    bool m_LevelInProgress = false;  ///< From the first drop to the result.
    bool m_IsChallenge = false;
    Engine::RoutineHandle m_Tutorial;
};

}  // namespace tarnwick::ZUB
