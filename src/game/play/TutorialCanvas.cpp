/*
 * Plays a looping hand gesture over the arena until the player has done the thing it teaches. Both
 * public tutorials work alike: a loop checks its end condition once a frame and starts a new
 * gesture whenever `m_HandRoutine` is empty, which it is again once the last gesture has run out.
 * The two share that one handle, and `StopHands` clears it together with both hands. `s_PanicKill`
 * ends either loop from outside.
 */
#include "game/play/TutorialCanvas.h"

#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "game/play/Arena.h"
#include "game/play/UIPieceHolder.h"

namespace tarnwick::ZUB {

using Engine::Routine;
using Engine::Vec3;

namespace {

constexpr float POP_DURATION = 0.4f;
constexpr float WAIT_BEFORE_DRAG = 0.6f;
constexpr float DRAG_DURATION = 0.5f;
constexpr float WAIT_BEFORE_HIDING = 1.f;
constexpr float WAIT_HIDDEN = 0.5f;
constexpr float TAP_DURATION = 1.f;
constexpr Vec3 TAP_TRAVEL{0.f, -50.f, 0.f};

}  // namespace

void TutorialCanvas::Describe(Engine::Fields<TutorialCanvas>& fields) {
    fields.Add("m_MovingHand", &TutorialCanvas::m_MovingHand);
    fields.Add("m_RotatingHand", &TutorialCanvas::m_RotatingHand);
    fields.Add("m_AnimationCurve", &TutorialCanvas::m_AnimationCurve);
}

// The loops look at the flag only when they resume, so it has to stay up across frames; lowered at
// once, it would go unseen.
Routine TutorialCanvas::KillAllTutorials() {
    s_PanicKill = true;
    Instance()->StopHands();
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
    s_PanicKill = false;
}

Routine TutorialCanvas::PieceDropTutorial(Engine::Ref<UIPieceHolder> pieceHolder, float xOffset) {
    const Engine::Ref<TutorialCanvas> self = Instance();
    bool waiting = true;
    // The handler writes to a local of this routine. The subscription is declared after it, so it
    // goes first and the handler never outlives the flag.
    const Engine::Subscription pickUp = InGamePiece::OnPieceDragged.SubscribeScoped([&waiting] { waiting = false; });

    while (waiting && !s_PanicKill && pieceHolder && !pieceHolder->Piece()->IsInScene()) {
        if (!self->m_HandRoutine) {
            const Vec3 target = Arena::Center()->Position() + Vec3(xOffset, 0.f, 0.f);
            self->m_HandRoutine = self->StartRoutine(self->Co_Drag(pieceHolder->GetTransform().Position(), target));
        }
        co_await Engine::NextFrame();
    }
    self->StopHands();
}

Routine TutorialCanvas::PieceRotationTutorial(Engine::Ref<UIPieceHolder> pieceHolder) {
    const Engine::Ref<TutorialCanvas> self = Instance();
    while (!s_PanicKill && pieceHolder && pieceHolder->Tutorializing()) {
        if (!self->m_HandRoutine) {
            self->m_HandRoutine = self->StartRoutine(self->Co_Tap(pieceHolder->Rotator()->GetTransform().Position()));
        }
        co_await Engine::NextFrame();
    }
    self->StopHands();
}

Routine TutorialCanvas::Co_Drag(Vec3 from, Vec3 to) {
    m_MovingHand->Object().SetActive(true);
    m_MovingHand->SetPosition(OnCanvas(from));
    Engine::TweenScale(m_MovingHand, 1.f, POP_DURATION).From(Vec3(0.f)).SetEase(Engine::Ease::OutBack);
    co_await Engine::Seconds(WAIT_BEFORE_DRAG);

    Engine::TweenMove(m_MovingHand, OnCanvas(to), DRAG_DURATION).SetEase(Engine::Ease::Linear);
    // Counted from the start of the drag, so it includes the 0.5 s of travel: the hand sets off at
    // 0.6 s, arrives at 1.1 s, vanishes at 1.6 s, and the next drag may start at 2.1 s.
    co_await Engine::Seconds(WAIT_BEFORE_HIDING);

    m_MovingHand->Object().SetActive(false);
    co_await Engine::Seconds(WAIT_HIDDEN);
}

Routine TutorialCanvas::Co_Tap(Vec3 button) {
    Engine::KillTweens(m_RotatingHand);
    m_RotatingHand->Object().SetActive(true);
    m_RotatingHand->SetPosition(OnCanvas(button));
    // Read after the hand is placed, since it builds on the new local position. A hand turned a
    // quarter counterclockwise travels 50 units to the right instead of down.
    const Vec3 end = m_RotatingHand->LocalPosition() + m_RotatingHand->LocalRotation() * TAP_TRAVEL;
    Engine::TweenLocalMove(m_RotatingHand, end, TAP_DURATION).SetEase(m_AnimationCurve);
    co_await Engine::Seconds(TAP_DURATION);
}

void TutorialCanvas::StopHands() {
    // Tweens run on their own, so stopping the routine alone would leave a hand moving.
    m_HandRoutine.Stop();
    for (const auto& hand : {m_MovingHand, m_RotatingHand}) {
        Engine::KillTweens(hand);
        hand->Object().SetActive(false);
    }
}

Vec3 TutorialCanvas::OnCanvas(Vec3 world) const {
    return GetComponentInParent<Engine::Canvas>()->ScreenToWorld(Engine::Camera::Main()->WorldToScreenPoint(world));
}

}  // namespace tarnwick::ZUB
