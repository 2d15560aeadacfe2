#pragma once

#include "engine/scene/Component.h"
#include "templates/core/State.h"

namespace Kestrune::Templates::Core {

/// Opens the device's rating dialog when the game enters a chosen state at the right moment.
class BaseRateTheApp : public Engine::Component {
public:
    static void Describe(Engine::Fields<BaseRateTheApp>& fields);

    void PromptRateDialog();

protected:
    /// Asked once, at start: whether the moment has passed, so that this component can go.
    virtual bool ShouldDestroy() const = 0;
    /// Asked whenever the chosen state is entered.
    virtual bool ShouldPromptRateDialog() const = 0;

    void OnStart() override;

private:
    void OnStateChanged(State state);

    State m_StateToShowRatePopup = State::MENU;
};

}  // namespace Kestrune::Templates::Core
