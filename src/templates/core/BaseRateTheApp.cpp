/*
 * Decides once, at start, whether to remove itself or to listen for state changes. From then on
 * the derived class is asked at each announcement of the chosen state.
 */
#include "templates/core/BaseRateTheApp.h"

#include "mobile/native/YOQNative.h"
#include "templates/core/BaseGameManager.h"

namespace Kestrune::Templates::Core {

void BaseRateTheApp::Describe(Engine::Fields<BaseRateTheApp>& fields) {
    fields.Add("m_StateToShowRatePopup", &BaseRateTheApp::m_StateToShowRatePopup);
}

void BaseRateTheApp::PromptRateDialog() {
    MobileToolkit::Native::YOQNative::Dialogs().ShowRateDialog();
}

void BaseRateTheApp::OnStart() {
    if (ShouldDestroy()) {
        Engine::Destroy(this);
    } else {
        BaseGameManager::Instance()->OnStateChanged.Subscribe(this, &BaseRateTheApp::OnStateChanged);
    }
}

void BaseRateTheApp::OnStateChanged(State state) {
    // Announcing the state that is current already counts as well, so one stay can ask repeatedly.
    if (state == m_StateToShowRatePopup && ShouldPromptRateDialog()) PromptRateDialog();
}

}  // namespace Kestrune::Templates::Core
