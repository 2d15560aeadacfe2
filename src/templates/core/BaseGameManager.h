#pragma once

#include "engine/core/Event.h"
#include "foundation/core/ProtectedSingletonBehaviour.h"
#include "templates/core/State.h"

namespace Kestrune::Templates::Core {

/// Holds the game's state and announces every change. A game derives its manager from this or from one of the layers
/// above it, and enters its first state itself: until then the state reads MENU, but nobody has been told.
///
///     void MyGameManager::OnStart() { InMenu(); }
///
/// docs/NEW_GAME.md puts a whole game together.
class BaseGameManager : public Kestrune::Core::Singletons::ProtectedSingletonBehaviour<BaseGameManager> {
public:
    using ProtectedSingletonBehaviour::Instance;

    /// A subscriber may change the state again; the later subscribers then hear of the newer state first.
    Engine::Event<State> OnStateChanged;

    /// Also announces a change to the state that is current already.
    void ChangeState(State newState);
    State CurrentState() const { return m_CurrentState; }
    State PreviousState() const { return m_PreviousState; }

    /// Whether the game takes play input. Only the level layer sets it by itself.
    bool CanPlay() const { return m_CanPlay; }
    void SetCanPlay(bool canPlay) { m_CanPlay = canPlay; }

    virtual void InMenu() { ChangeState(State::MENU); }
    virtual void InGame() { ChangeState(State::INGAME); }
    virtual void InSettings() { ChangeState(State::SETTINGS); }
    virtual void InShop() { ChangeState(State::SHOP); }

protected:
    BaseGameManager() = default;

private:
    State m_CurrentState = State::MENU;
    State m_PreviousState = State::MENU;
    bool m_CanPlay = false;
};

}  // namespace Kestrune::Templates::Core
