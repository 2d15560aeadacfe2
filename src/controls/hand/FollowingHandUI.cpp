/*
 * Shows a hand image under a finger by listening to the input hub. A press fades the image in and
 * places it, moves and holds reposition it, and a release fades it out and later disables it.
 * Position is set on the parent transform while scale and alpha are tweened on the image, so
 * following and fading do not disturb each other. Both fades first cancel whatever the previous
 * one left running.
 */
#include "controls/hand/FollowingHandUI.h"

#include "controls/hub/ControlManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

namespace Kestrune::Widgets {

using namespace Engine;

using Controls::ControlManager;

void FollowingHandUI::Describe(Fields<FollowingHandUI>& fields) {
    fields.Add("m_AutoActive", &FollowingHandUI::m_AutoActive);
    fields.Add("m_CanBeUsedOnUI", &FollowingHandUI::m_CanBeUsedOnUI);
    fields.Add("m_FreezeXPosition", &FollowingHandUI::m_FreezeXPosition);
    fields.Add("m_FreezeYPosition", &FollowingHandUI::m_FreezeYPosition);
    fields.Add("m_SelfUpdate", &FollowingHandUI::m_SelfUpdate);
    fields.Add("m_SizeFadeInDuration", &FollowingHandUI::m_SizeFadeInDuration);
    fields.Add("m_SizeFadeInEasing", &FollowingHandUI::m_SizeFadeInEasing);
    fields.Add("m_SizeFadeOutDuration", &FollowingHandUI::m_SizeFadeOutDuration);
    fields.Add("m_SizeFadeOutEasing", &FollowingHandUI::m_SizeFadeOutEasing);
    fields.Add("m_AlphaFadeInDuration", &FollowingHandUI::m_AlphaFadeInDuration);
    fields.Add("m_AlphaFadeOutDuration", &FollowingHandUI::m_AlphaFadeOutDuration);
    fields.Add("m_HandParentTransform", &FollowingHandUI::m_HandParentTransform);
    fields.Add("m_HandImage", &FollowingHandUI::m_HandImage);
}

void FollowingHandUI::ActiveFollowingHand(bool active) {
    const auto hand = Instance();
    if (!hand) return;
    if (active) {
        hand->AddControllable();
    } else {
        hand->RemoveControllable();
        // It will not hear the release of the finger that switched it off.
        hand->FadeOut();
    }
}

void FollowingHandUI::AddControllable() {
    ControlManager::Instance().AddControllable(this);
}

void FollowingHandUI::RemoveControllable() {
    ControlManager::Instance().RemoveControllable(this);
}

void FollowingHandUI::OnStart() {
    if (m_AutoActive) AddControllable();
}

void FollowingHandUI::OnUpdate() {
    // Meant for a scene without another pump: with two, every source would be read twice in a
    // frame and each touch reported twice.
    if (m_SelfUpdate) ControlManager::Instance().ManualUpdate();
}

void FollowingHandUI::OnDestroy() {
    // The hub would warn at the end of every run in which the hand was never switched on.
    if (!m_IsQuitting) RemoveControllable();
}

void FollowingHandUI::NotifyInputPressed(int, Vec2 position, float) {
    // Only the press is tested, so a finger that lands beside the UI may slide over it and keep
    // the hand.
    if (!m_CanBeUsedOnUI && ControlManager::IsPointerOverUIObject(position)) return;
    FadeIn(position);
    // Comes after `FadeIn`, which stores the coordinates that a frozen axis uses; before it, the
    // hand would take those of the previous press.
    Move(position);
}

void FollowingHandUI::FadeIn(Vec2 position) {
    StopFading();
    Enable();
    m_FixedXPosition = position.x;
    m_FixedYPosition = position.y;
    // `From` restarts at zero, so a press during a fade-out pops the hand in afresh instead of
    // continuing from a half-shrunk size.
    TweenScale(m_HandImage->GetTransform(), 1.f, m_SizeFadeInDuration).From(Vec3(0.f)).SetEase(m_SizeFadeInEasing);
    TweenAlpha(m_HandImage, 1.f, m_AlphaFadeInDuration).From(0.f);
}

void FollowingHandUI::FadeOut() {
    StopFading();
    TweenScale(m_HandImage->GetTransform(), 0.f, m_SizeFadeOutDuration).SetEase(m_SizeFadeOutEasing);
    TweenAlpha(m_HandImage, 0.f, m_AlphaFadeOutDuration);
    // Waits for the longer fade: with 0.2 s for size and 0.5 s for alpha, the image is disabled
    // after 0.5 s.
    Invoke([this] { Disable(); }, std::max(m_SizeFadeOutDuration, m_AlphaFadeOutDuration));
}

void FollowingHandUI::Move(Vec2 position) {
    // With only Y frozen, a press at (300, 200) that moves to (500, 640) puts the hand at (500,
    // 200).
    m_HandParentTransform->SetPosition(
        {m_FreezeXPosition ? m_FixedXPosition : position.x, m_FreezeYPosition ? m_FixedYPosition : position.y, 0.f});
}

// The alpha tween runs on the image and the scale tween on its transform, so both are killed. The
// pending `Disable` must go too, or it would hide a hand that was pressed again during the
// fade-out.
void FollowingHandUI::StopFading() {
    KillTweens(m_HandImage);
    KillTweens(m_HandImage->GetTransform());
    CancelInvoke();
}

}  // namespace Kestrune::Widgets
