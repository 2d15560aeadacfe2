/*
 * Turns raw finger events into swipes, taps and double taps. A press, hold or move first updates
 * the finger's record, which is found by its id; gesture hooks run next, and the hook for the raw
 * event comes last. Swipes are measured in centimetres, taps in pixels. Since a hook may clear the
 * records, no reference to one is used after a hook has run.
 */
#include "controls/gestures/Controllable.h"

#include <algorithm>

#include <fmt/format.h>

#include "controls/hub/ControlManager.h"

namespace Kestrune::Controls {

using namespace Engine;

namespace {

std::string Vector2ToShortString(Vec2 v) {
    return fmt::format("{:.1f},{:.1f}", v.x, v.y);
}

}  // namespace

void Controllable::TouchInput::Initialize(Vec2 position, float timestamp, bool pressOnUI) {
    InitialPosition = Position = position;
    InitialTimestamp = Timestamp = timestamp;
    InputUsedSwipe = false;
    PressOnUI = pressOnUI;
    Free = false;
}

void Controllable::TouchInput::Move(Vec2 position, float timestamp) {
    Position = position;
    Timestamp = timestamp;
}

Vec2 Controllable::TouchInput::CmPosition() const {
    return ControlManager::GetCmPosition(Position);
}

void Controllable::StartControls() {
    ControlManager::Instance().AddControllable(this);
}

void Controllable::StopControls() {
    ControlManager::Instance().RemoveControllable(this);
}

void Controllable::SetSwipeThresholds(float distance, float time, bool swipeOnMove) {
    m_SwipeMinCmDistanceSqr = distance;
    m_SwipeTimeThreshold = time;
    m_SwipeOnMove = swipeOnMove;
}

std::string Controllable::GetDebugString() const {
    std::string text;
    for (const TouchInput& input : m_RecordedInputs) {
        text += input.Free
                    ? fmt::format("[{}] FREE\n", input.Id)
                    : fmt::format("[{}] IPos={} | Pos={} | ITS={:.1f} | TS={:.1f} {}\n", input.Id,
                                  Vector2ToShortString(input.InitialPosition), Vector2ToShortString(input.Position),
                                  input.InitialTimestamp, input.Timestamp, input.PressOnUI ? "| PressOnUI" : "");
    }
    return text;
}

// Follow finds or makes the record, and Initialize then restarts it, since Follow alone would keep
// the old start of a known id.
void Controllable::NotifyInputPressed(int inputId, Vec2 position, float timeStamp) {
    Follow(inputId, position, timeStamp)
        .Initialize(position, timeStamp, ControlManager::IsPointerOverUIObject(position));
    OnInputPressed(inputId, position, timeStamp);
}

void Controllable::NotifyInputHeld(int inputId, Vec2 position, float timeStamp) {
    Follow(inputId, position, timeStamp);
    OnInputHeld(inputId, position, timeStamp);
}

void Controllable::NotifyInputMoved(int inputId, Vec2 position, Vec2 delta, float timeStamp) {
    // Asked before Follow, which would make the record: a finger first seen in a move has no
    // travel yet.
    const bool known = FindInput(inputId) != nullptr;
    TouchInput& input = Follow(inputId, position, timeStamp);
    if (known && m_SwipeOnMove && IsSwipe(input, position, timeStamp)) {
        // Marked before the hook runs, so that neither a later move nor the release reports this
        // swipe again.
        input.UseSwipe();
        OnSwipeInput(inputId, position - input.InitialPosition, timeStamp);
    }
    OnInputMoved(inputId, position, delta, timeStamp);
}

void Controllable::NotifyInputReleased(int inputId, Vec2 position, float timeStamp) {
    if (TouchInput* input = FindInput(inputId)) {
        input->Release();
        if (!input->PressOnUI || !ControlManager::IsPointerOverUIObject(position))
            NotifyGestures(*input, position, timeStamp);
    }
    OnInputReleased(inputId, position, timeStamp);
}

void Controllable::NotifyAttitudeChanged(Quat orientation, float timeStamp) {
    OnAttitudeChanged(orientation, timeStamp);
}

Controllable::TouchInput* Controllable::FindInput(int inputId) {
    const auto found = std::ranges::find(m_RecordedInputs, inputId, &TouchInput::Id);
    return found == m_RecordedInputs.end() ? nullptr : &*found;
}

Controllable::TouchInput& Controllable::Follow(int inputId, Vec2 position, float timeStamp) {
    TouchInput* input = FindInput(inputId);
    if (!input) {
        // Growing the vector may move all records, so references from earlier calls do not outlast
        // this.
        input = &m_RecordedInputs.emplace_back(inputId);
        input->Initialize(position, timeStamp, false);
    }
    input->Move(position, timeStamp);
    return *input;
}

bool Controllable::IsSwipe(const TouchInput& input, Vec2 position, float timeStamp) const {
    const Vec2 centimetres = ControlManager::ScreenToCmPoint(position - input.InitialPosition);
    return !input.InputUsedSwipe && timeStamp - input.InitialTimestamp <= m_SwipeTimeThreshold &&
           glm::dot(centimetres, centimetres) >= m_SwipeMinCmDistanceSqr;
}

// Takes a copy of the record, because the swipe hook may clear the list and the tap still needs
// the start. One release can be both a swipe and a tap.
void Controllable::NotifyGestures(TouchInput input, Vec2 position, float timeStamp) {
    const Vec2 travel = position - input.InitialPosition;
    if (IsSwipe(input, position, timeStamp)) OnSwipeInput(input.Id, travel, timeStamp);
    if (glm::length(travel) >= TAP_MAXPIXELDISTANCE || timeStamp - input.InitialTimestamp >= TAP_MAXDELAY) return;

    // A finished pair is forgotten, so a third tap is single again. Otherwise the press is stored,
    // not the release: after a press at 2.0, a second release at 2.4 gives a delay of 0.4, within
    // the limit of 0.5.
    if (NotifyTapInput(input.Id, position, timeStamp)) {
        m_LastTapInputTS = -1.f;
    } else {
        m_LastTapInputPos = input.InitialPosition;
        m_LastTapInputTS = input.InitialTimestamp;
    }
}

bool Controllable::NotifyTapInput(int inputId, Vec2 position, float timeStamp) {
    // A playback's clock starts again from 0, so the last tap may seem to lie ahead.
    const float delay = timeStamp - m_LastTapInputTS;
    // With the last time at -1, a timestamp of 0 or more gives a delay of at least 1, too long for
    // a pair.
    const bool second = glm::distance(position, m_LastTapInputPos) < DOUBLETAP_MAXPIXELDISTANCE && delay >= 0.f &&
                        delay < DOUBLETAP_MAXDELAY;
    if (second) {
        OnDoubleTapInput(inputId, position, timeStamp);
    } else {
        OnTapInput(inputId, position, timeStamp);
    }
    return second;
}

}  // namespace Kestrune::Controls
