/*
 * Plays one message at a time as a routine on this component, while the tweens move a separate
 * object. The handle of that routine is the lock: a request that finds it running is ignored, not
 * queued.
 */
#include "game/play/ErrorDisplayer.h"

#include "engine/tween/TransformTweens.h"
#include "presentation/localization/LocalizationTools.h"

namespace tarnwick::ZUB {

namespace {

constexpr float POP_DURATION = 0.3f;
constexpr float SHOW_DURATION = 2.f;
constexpr float FADE_DURATION = 0.3f;
constexpr Engine::Vec2 RISE{0.f, 100.f};

}  // namespace

void ErrorDisplayer::Describe(Engine::Fields<ErrorDisplayer>& fields) {
    fields.Add("m_ErrorObject", &ErrorDisplayer::m_ErrorObject);
    fields.Add("m_TextMessage", &ErrorDisplayer::m_TextMessage);
    fields.Add("m_CanvasGroup", &ErrorDisplayer::m_CanvasGroup);
}

void ErrorDisplayer::OnCreate() {
    // Taken before any tween has moved the object, because each showing starts from here and ends
    // 100 units higher.
    m_InitialAnchorPosition = m_ErrorObject->AnchoredPosition();
    m_ErrorObject->Object().SetActive(false);
}

void ErrorDisplayer::DisplayError(std::string textId) {
    ErrorDisplayer& self = *Instance();
    if (!self.m_ErrorRoutine) self.m_ErrorRoutine = self.StartRoutine(self.Co_Display(std::move(textId)));
}

Engine::Routine ErrorDisplayer::Co_Display(std::string textId) {
    using Engine::CanvasGroup;

    Kestrune::Localization::LocalizationTools::Localize(m_TextMessage, std::move(textId));
    m_CanvasGroup->SetAlpha(1.f);
    m_ErrorObject->Object().SetActive(true);
    Engine::TweenScale(m_ErrorObject, 1.f, POP_DURATION).From(Engine::Vec3(0.f)).SetEase(Engine::Ease::Linear);
    Engine::TweenAnchoredPosition(m_ErrorObject, m_InitialAnchorPosition + RISE, SHOW_DURATION)
        .From(m_InitialAnchorPosition);

    // The fade overlaps the end of the rise: it starts at 1.7 seconds and both end at 2, when the
    // object can be hidden without a jump.
    co_await Engine::Seconds(SHOW_DURATION - FADE_DURATION);
    Engine::TweenProperty(m_CanvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.f, FADE_DURATION);
    co_await Engine::Seconds(FADE_DURATION);
    m_ErrorObject->Object().SetActive(false);
}

}  // namespace tarnwick::ZUB
