/*
 * Slides a panel in and out on the right, holding a named input lock during each slide. SlideIn
 * shows the canvas and then moves the panel, while SlideOut hides the canvas only after the move;
 * both leave the lock and the end action to Slide.
 */
#include "game/ui/SlidingCanvas.h"

#include "game/ui/UIController.h"
#include "presentation/tween/TweenExtensions.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;
using namespace Kestrune::TweenHelpers;

void SlidingCanvas::Describe(Fields<SlidingCanvas>& fields) {
    fields.Add("m_MainContainer", &SlidingCanvas::m_MainContainer);
}

void SlidingCanvas::Show() {
    BaseCanvas::Show();
    m_MainContainer->Object().SetActive(true);
}

void SlidingCanvas::SlideIn(std::function<void()> endAction) {
    // Show is virtual, so an override in a derived screen runs here, before the slide is created.
    Show();
    Slide(TweenExtensions::DOMoveInScreen(m_MainContainer, TweenScreenDirection::Right, APPEAR_DISAPPEAR_DURATION),
          "SettingsShow", std::move(endAction));
}

void SlidingCanvas::SlideOut() {
    Slide(TweenExtensions::DOMoveOutOfScreen(m_MainContainer, TweenScreenDirection::Right, APPEAR_DISAPPEAR_DURATION),
          "SettingsHide", [this] { Hide(); });
}

void SlidingCanvas::Slide(Tween slide, const char* lockName, std::function<void()> endAction) {
    // The kill handler keeps the pointer and not the characters, so the name must outlive the
    // slide, as a string literal does.
    UIController::AddLock(lockName);
    // A slide that another one replaces is killed without completing, and must give its lock back all the same.
    slide.SetEase(Ease::InOutCubic).OnKill([lockName] { UIController::RemoveLock(lockName); });
    // An empty action is allowed and simply leaves the slide without a completion handler.
    if (endAction) slide.OnComplete(this, std::move(endAction));
}

}  // namespace tarnwick::ZUB::UI
