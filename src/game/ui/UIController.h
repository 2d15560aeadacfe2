#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace tarnwick::ZUB::UI {

class ChallengeCanvas;
class GameCanvas;
class LoseCanvas;
class SettingsCanvas;
class SkinCanvas;
class WinCanvas;

/// The root of the UI: the only place where one screen is swapped for another, and the owner of the input locks.
class UIController : public Engine::Component {
public:
    /// Holds a lock for as long as it lives, so that a routine gives it back also when it is stopped half-way.
    class ScopedLock {
    public:
        explicit ScopedLock(std::string lockName) : m_Name(std::move(lockName)) { AddLock(m_Name); }
        ScopedLock(const ScopedLock&) = delete;
        ScopedLock& operator=(const ScopedLock&) = delete;
        ~ScopedLock() { RemoveLock(m_Name); }

    private:
        std::string m_Name;
    };

    /// Early, so that the screens can take locks as they are created.
    static constexpr int CREATION_ORDER = -10;
    static constexpr float WHITE_FADE_DURATION = 0.5f;

    static void Describe(Engine::Fields<UIController>& fields);

    /// While any named lock is held, no screen takes touches. Names are not counted: one removal undoes two additions.
    static void AddLock(const std::string& lockName);
    static void RemoveLock(const std::string& lockName);
    static const std::set<std::string>& Locks() { return s_Locks; }

    /// Fills the skin pages and leaves only the in-game screen shown.
    void Initialize();
    void SetupLevel(int levelIndex, bool withSkipButton, bool isChallenge, bool hasChallengeHints, bool minimalMode);
    void Win(int levelIndex, bool isChallenge);
    void LoseNormal(bool minimalMode);
    void LoseChallenge(bool alreadyHasHint);
    void EndToGame();

    /// Each of these fades to white, changes the screens, and fades back: one second without input.
    Engine::Routine ChallengeMenuToLevel(std::function<void()> inBetweenFadesAction);
    Engine::Routine ChallengeLevelToHome();
    Engine::Routine EndGameToChallengeMenu();
    Engine::Routine WhiteFadeInWithAction(std::function<void()> inBetweenFadesAction);

private:
    void OnCreate() override;
    void OpenSettingsMenu();
    void CloseSettingsMenu();
    void OpenSkinsMenu();
    void CloseSkinsMenu();
    void OpenChallengeMenuTranslation();
    void CloseChallengeMenuTranslation();

    static inline std::set<std::string> s_Locks;
    static inline Engine::Ref<Engine::CanvasGroup> s_MainGroup;

    Engine::Ref<GameCanvas> m_GameCanvas;
    Engine::Ref<WinCanvas> m_WinCanvas;
    Engine::Ref<LoseCanvas> m_LoseCanvas;
    Engine::Ref<SettingsCanvas> m_SettingsCanvas;
    Engine::Ref<SkinCanvas> m_SkinCanvas;
    Engine::Ref<ChallengeCanvas> m_ChallengeCanvas;
    Engine::Ref<Engine::Image> m_WhiteOverlay;
};

}  // namespace tarnwick::ZUB::UI
