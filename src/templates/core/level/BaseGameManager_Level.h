#pragma once

#include <optional>
#include <string>

#include "templates/core/BaseGameManager.h"

namespace Kestrune::Templates::Level {

/// The game manager of a game of numbered levels, which it reports to analytics. It needs a `BaseDataManager_Level`.
class BaseGameManager_Level : public Core::BaseGameManager {
public:
    static void Describe(Engine::Fields<BaseGameManager_Level>& fields);
    static Engine::Ref<BaseGameManager_Level> Instance();

    /// After the level number has grown.
    Engine::Event<> OnWin;
    Engine::Event<> OnLose;

    /// For games that pay for a win; the template itself pays nothing.
    int CoinsPerWin() const { return m_CoinsPerWin; }
    /// Whether the last finished level was won. The menu clears it.
    bool HasWon() const { return m_HasWon; }
    void SetHasWon(bool hasWon) { m_HasWon = hasWon; }

    void InMenu() override;
    void InGame() override;
    /// These two only change the state.
    void InWin() { ChangeState(Core::State::WIN); }
    void InLose() { ChangeState(Core::State::LOSE); }

    /// Enters WIN while the level still has its old number, and then goes on to the next level.
    virtual void Win(std::optional<int> score = {}, const std::string& progressionPhase = {});
    virtual void Lose();

protected:
    BaseGameManager_Level() = default;

private:
    int m_CoinsPerWin = 100;
    bool m_HasWon = false;
};

}  // namespace Kestrune::Templates::Level
