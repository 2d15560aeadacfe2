/*
 * Replays a recorded sequence by taking events off a queue as they fall due and passing them to
 * the ControlManager and, for presses on UI, to the EventSystem. The queue and its start time are
 * static, so StartSession and StopSession work without an instance, while the fingers held down
 * belong to the instance. ManualUpdate drives it all and must keep being called after a stop,
 * since that is where held fingers are lifted.
 */
#include "controls/recorder/RecordedInputPlaybackController.h"

#include "controls/hub/ControlManager.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "foundation/core/Debug.h"

namespace Kestrune::Controls {

using namespace Engine;

namespace {

using enum PointerEventType;

/// A file rounds its times, which must not cost an event one more frame.
constexpr float TIME_TOLERANCE = 0.001f;

void Send(const PointerData& pointer, std::initializer_list<PointerEventType> types) {
    // The target is the object that was pressed, even after the finger has moved off it.
    for (const PointerEventType type : types) EventSystem::Send(pointer.pressHit.object, type, pointer);
}

}  // namespace

void RecordedInputPlaybackController::StartSession(const InputRecorderController::Sequence& sequence) {
    if (s_PlaybackSession) return;
    // A copy, because playing empties the queue; the recorder's own sequence stays ready for
    // another run.
    s_PlaybackSession = sequence;
    s_StartTimestamp = Time::Now();
}

void RecordedInputPlaybackController::ManualUpdate() {
    if (s_PlaybackSession) PlayDueEvents();
    // Tested afresh, not as an else, so a session that ended just above is tidied up in the same
    // call, and one stopped from outside at the next.
    if (!s_PlaybackSession) LiftFingers();
}

void RecordedInputPlaybackController::PlayDueEvents() {
    const auto elapsed = static_cast<float>(Time::Now() - s_StartTimestamp);
    OnPlaybackUpdate.Raise(elapsed);
    // Any listener may stop the session.
    while (s_PlaybackSession && !s_PlaybackSession->empty() &&
           elapsed + TIME_TOLERANCE >= s_PlaybackSession->front().Timestamp) {
        // Copied and removed before it is played, since a listener may stop the session and
        // destroy the queue. Several events can go in one call: at 0.05 s those at 0.02 and 0.0505
        // are played, and one at 0.06 waits.
        const auto data = s_PlaybackSession->front();
        s_PlaybackSession->pop_front();
        PlayData(data);
    }
    if (s_PlaybackSession && s_PlaybackSession->empty()) {
        // Ended before the event is raised, because StartSession ignores a listener's call while a
        // session exists.
        StopSession();
        OnPlaybackEnd.Raise();
    }
}

void RecordedInputPlaybackController::PlayData(const InputRecorderController::InputData& data) {
    using enum InputRecorderController::InputEvent;
    ControlManager& hub = ControlManager::Instance();

    const auto finger = m_ActiveUIObjects.find(data.Id);
    // Works on a copy of what Press stored, so the original press data stays unchanged between
    // events.
    PointerData pointer = finger == m_ActiveUIObjects.end() ? PointerData() : finger->second;
    pointer.position = data.Position;
    pointer.delta = data.Delta;
    pointer.dragging = true;
    if (pointer.pressHit.object) pointer.hit = EventSystem::RaycastUI(data.Position);

    switch (data.InputEvent) {
        case Held: return hub.NotifyInputHeld(data.Id, data.Position, data.Timestamp);
        case Moved:
            Send(pointer, {Drag});
            return hub.NotifyInputMoved(data.Id, data.Position, data.Delta, data.Timestamp);
        case Pressed:
            if (Press(data)) hub.NotifyInputPressed(data.Id, data.Position, data.Timestamp);
            return;
        case Released:
            // Forgotten here so that LiftFingers does not release it a second time; the copy above
            // still serves the events below.
            m_ActiveUIObjects.erase(data.Id);
            Send(pointer, {PointerClick, PointerUp, EndDrag});
            return hub.NotifyInputReleased(data.Id, data.Position, data.Timestamp);
    }
}

bool RecordedInputPlaybackController::Press(const InputRecorderController::InputData& data) {
    const PointerHit hit = data.OnUI ? EventSystem::RaycastUI(data.Position) : PointerHit();
    if (data.OnUI && !hit.object) {
        Debug::LogWarning("[Input Recorder] Trying to playback press event on unknown UI element");
        return false;
    }
    const PointerData pointer{
        .pointerId = data.Id, .position = data.Position, .pressPosition = data.Position, .hit = hit, .pressHit = hit};
    // Fingers off the UI are stored too, with an empty hit, so that LiftFingers knows the hub has
    // something to reset.
    m_ActiveUIObjects.insert_or_assign(data.Id, pointer);
    Send(pointer, {PointerDown, BeginDrag, InitializePotentialDrag});
    return true;
}

void RecordedInputPlaybackController::LiftFingers() {
    // Runs on each update without a session, so this keeps an idle player from resetting the hub's
    // inputs over and over.
    if (m_ActiveUIObjects.empty()) return;
    // The map is emptied first, so handlers called from the loop cannot disturb the entries being
    // walked.
    for (const auto& [id, pointer] : std::exchange(m_ActiveUIObjects, {})) Send(pointer, {PointerUp, EndDrag});
    ControlManager::Instance().ResetInputs();
}

}  // namespace Kestrune::Controls
