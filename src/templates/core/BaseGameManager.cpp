/*
 * Both states are updated before the event, so a subscriber can read either one.
 */
#include "templates/core/BaseGameManager.h"

namespace Kestrune::Templates::Core {

void BaseGameManager::ChangeState(State newState) {
    m_PreviousState = m_CurrentState;
    m_CurrentState = newState;
    OnStateChanged.Raise(newState);
}

}  // namespace Kestrune::Templates::Core
