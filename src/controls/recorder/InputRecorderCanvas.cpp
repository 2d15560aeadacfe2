/*
 * Runs the panel that records input, lists the recorded sequences, and plays or deletes the
 * selected one. Two flags, for recording and for playback, drive the display: `ShowProgress` swaps
 * the buttons by them, and `FillClock` picks its colour. Starting sets a flag and stopping clears
 * it before the display is refreshed, so that order matters. `RefreshActiveSequence` loads the
 * selected sequence into the recorder, which playback and deletion then act on. The panel also
 * listens to the input hub, where pressing the four screen corners brings it up.
 */
#include "controls/recorder/InputRecorderCanvas.h"

#include <fmt/chrono.h>

#include "controls/hub/ControlManager.h"
#include "controls/recorder/RecordedInputPlaybackController.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/platform/WallClock.h"
#include "foundation/core/TimeExtensions.h"

namespace Kestrune::Controls {

using namespace Engine;

namespace {

/// How far a corner reaches, as a fraction of the screen.
constexpr float CORNER_SIZE = 0.2f;
// In seconds, between one corner press and the next, not for the whole gesture.
constexpr double MAX_CORNER_DELAY = 1.5;
constexpr std::size_t CORNER_COUNT = 4;

std::string ClockText(int seconds) {
    return TimeExtensions::ToCountdownString(seconds, false);
}

std::string Without(std::string text, std::string_view characters) {
    std::erase_if(text, [&](char character) { return characters.find(character) != std::string_view::npos; });
    return text;
}

}  // namespace

void InputRecorderCanvas::Describe(Fields<InputRecorderCanvas>& fields) {
    fields.Add("m_CloseButton", &InputRecorderCanvas::m_CloseButton);
    fields.Add("m_StartRecordingButton", &InputRecorderCanvas::m_StartRecordingButton);
    fields.Add("m_StartPlaybackButton", &InputRecorderCanvas::m_StartPlaybackButton);
    fields.Add("m_DeleteControlSequenceButton", &InputRecorderCanvas::m_DeleteControlSequenceButton);
    fields.Add("m_NextSequenceButton", &InputRecorderCanvas::m_NextSequenceButton);
    fields.Add("m_PreviousSequenceButton", &InputRecorderCanvas::m_PreviousSequenceButton);
    fields.Add("m_StopButton", &InputRecorderCanvas::m_StopButton);
    fields.Add("m_RecordGOButton", &InputRecorderCanvas::m_RecordGOButton);
    fields.Add("m_RecordCancelButton", &InputRecorderCanvas::m_RecordCancelButton);
    fields.Add("m_ActiveSequenceText", &InputRecorderCanvas::m_ActiveSequenceText);
    fields.Add("m_CurrentTimeText", &InputRecorderCanvas::m_CurrentTimeText);
    fields.Add("m_ActiveSequenceDurationText", &InputRecorderCanvas::m_ActiveSequenceDurationText);
    fields.Add("m_ActiveFilterText", &InputRecorderCanvas::m_ActiveFilterText);
    fields.Add("m_ClockFill", &InputRecorderCanvas::m_ClockFill);
    fields.Add("m_ClockColor", &InputRecorderCanvas::m_ClockColor);
    fields.Add("m_RecordingClockColor", &InputRecorderCanvas::m_RecordingClockColor);
    fields.Add("m_AutoHideToggle", &InputRecorderCanvas::m_AutoHideToggle);
    fields.Add("m_RecordNamePicker", &InputRecorderCanvas::m_RecordNamePicker);
    fields.Add("m_InputFieldIdValue", &InputRecorderCanvas::m_InputFieldIdValue);
}

void InputRecorderCanvas::ShowCanvas() {
    // An existing panel is only reactivated, so its list and selection survive.
    if (s_Instance) {
        s_Instance->Object().SetActive(true);
    } else {
        Instantiate(Assets::LoadTemplate(TEMPLATE_RESOURCE_NAME));
    }
}

void InputRecorderCanvas::SetSequenceFilter(std::string filter) {
    s_SequenceFilter = std::move(filter);
    // This also stops a running recording or playback. Without a panel the filter just waits for
    // `OnCreate` to read it.
    if (s_Instance) s_Instance->RefreshSequences();
}

void InputRecorderCanvas::OnCreate() {
    s_Instance = this;
    m_Canvas = GetComponent<Canvas>();
    // `OnDestroy` need not undo this, because the hub drops destroyed listeners by itself.
    ControlManager::Instance().AddControllable(this);
    RecordedInputPlaybackController::OnPlaybackUpdate.Subscribe(this, &InputRecorderCanvas::OnPlaybackUpdate);
    RecordedInputPlaybackController::OnPlaybackEnd.Subscribe(this, &InputRecorderCanvas::OnPlaybackEnd);
    WireButtons();
    ShowProgress();
    RefreshSequences();
}

void InputRecorderCanvas::WireButtons() {
    m_CloseButton->OnClick.Subscribe(this, &InputRecorderCanvas::HideRecordingPanel);
    // Recording does not start yet: this opens the name picker, and its own button begins the
    // recording.
    m_StartRecordingButton->OnClick.Subscribe(this, [this] { m_RecordNamePicker->SetActive(true); });
    m_RecordCancelButton->OnClick.Subscribe(this, [this] { m_RecordNamePicker->SetActive(false); });
    m_RecordGOButton->OnClick.Subscribe(this, [this] {
        m_RecordNamePicker->SetActive(false);
        StartRecording();
    });
    m_StartPlaybackButton->OnClick.Subscribe(this, &InputRecorderCanvas::StartPlayback);
    m_DeleteControlSequenceButton->OnClick.Subscribe(this, &InputRecorderCanvas::DeleteSequence);
    m_NextSequenceButton->OnClick.Subscribe(this, &InputRecorderCanvas::NextSequence);
    m_PreviousSequenceButton->OnClick.Subscribe(this, &InputRecorderCanvas::PreviousSequence);
    m_StopButton->OnClick.Subscribe(this, &InputRecorderCanvas::Stop);
}

void InputRecorderCanvas::OnDestroy() {
    m_ControllableRecorder.StopRecording();
    if (m_PlaybackInProgress) m_ControllableRecorder.StopPlayback();
}

void InputRecorderCanvas::OnUpdate() {
    // During a playback the time comes from `OnPlaybackUpdate` instead.
    if (!m_RecordInProgress) return;
    const std::string elapsed = ClockText(FloorToInt(Time::Now() - m_StartRecordingTimestamp));
    m_CurrentTimeText->SetText(elapsed);
    // A recording has no final length yet, so its duration grows along with the clock.
    m_ActiveSequenceDurationText->SetText(elapsed);
}

void InputRecorderCanvas::RefreshSequences() {
    // Must come first: stopping a recording appends it to the old list, which is then replaced,
    // and while one runs `RefreshActiveSequence` would return without doing anything.
    Stop();
    m_ActiveFilterText->SetText(s_SequenceFilter.empty() ? "No active filter" : "Filter: " + s_SequenceFilter);
    m_AllSequences = InputRecorderController::ListAllSequences(s_SequenceFilter);
    // Selects the last entry. An empty list gives -1, which stands for no selection throughout
    // this class.
    m_ActiveSequenceID = static_cast<int>(m_AllSequences.size()) - 1;
    RefreshActiveSequence();
}

void InputRecorderCanvas::RefreshActiveSequence() {
    if (m_RecordInProgress) return;  // Loading would replace what has been recorded so far.
    const bool any = m_ActiveSequenceID >= 0;
    m_CurrentSequenceDuration = any ? m_ControllableRecorder.LoadSequence(m_AllSequences[m_ActiveSequenceID]) : 0.f;
    m_ActiveSequenceText->SetText(any ? m_AllSequences[m_ActiveSequenceID] : "No active sequence");
    // Durations are rounded up and elapsed times down, so a sequence of 12.3 s shows 13 and its
    // clock gets no further than 12.
    m_ActiveSequenceDurationText->SetText(ClockText(CeilToInt(m_CurrentSequenceDuration)));
    m_CurrentTimeText->SetText(ClockText(0));
    FillClock(0.f);
}

void InputRecorderCanvas::StepSequence(int step) {
    const int count = static_cast<int>(m_AllSequences.size());
    // Adding the count keeps the dividend from going negative, as % would keep the sign: of 5
    // entries, a step of -1 from 0 gives 4, and a step of 1 from 4 gives 0.
    m_ActiveSequenceID = count == 0 ? -1 : (count + m_ActiveSequenceID + step) % count;
    RefreshActiveSequence();
}

void InputRecorderCanvas::DeleteSequence() {
    if (m_AllSequences.empty()) return;
    // Acts on the sequence that the recorder has loaded, which is the selected one, so it comes
    // before the index changes.
    m_ControllableRecorder.DeleteActiveSequence();
    m_AllSequences.erase(m_AllSequences.begin() + m_ActiveSequenceID);
    // The index stays, which selects the following entry. Deleting index 2 of 3 falls back to 1,
    // and deleting the only entry gives -1.
    m_ActiveSequenceID = std::min(m_ActiveSequenceID, static_cast<int>(m_AllSequences.size()) - 1);
    RefreshActiveSequence();
}

std::string InputRecorderCanvas::NewSequenceID() const {
    // The filter loses only its slashes, while the typed name loses its spaces too: "Level/2" and
    // "my run" give an ID that starts with "Level2_myrun_".
    const std::string filter = Without(s_SequenceFilter, "/\\");
    const std::string name = Without(m_InputFieldIdValue->GetText(), " /\\");
    // The count already holds local time. `fmt::gmtime` prints it without applying a time zone,
    // where a local conversion would shift it a second time.
    const std::time_t now = std::chrono::floor<std::chrono::seconds>(LocalNow()).time_since_epoch().count();
    return fmt::format("{}_{}_{:%y%m%d-%H%M%S}", filter.empty() ? SEQUENCE_FILTER_NONE : filter,
                       name.empty() ? SEQUENCE_NAME_NONE : name, fmt::gmtime(now));
}

void InputRecorderCanvas::StartRecording() {
    const std::string id = NewSequenceID();
    // If the recorder refuses, no flag or text has changed and the panel stays idle.
    if (!m_ControllableRecorder.StartRecording(id)) return;
    // Set before `FillClock` and `ShowProgress`, which both read it.
    m_RecordInProgress = true;
    m_StartRecordingTimestamp = Time::Now();
    m_ActiveSequenceText->SetText(id);
    FillClock(1.f);
    ShowProgress();
}

void InputRecorderCanvas::StopRecording() {
    // Clears the flag at once: a repeated call then does nothing, and the refresh below, which is
    // blocked during a recording, can load the new sequence.
    if (!std::exchange(m_RecordInProgress, false)) return;
    m_ControllableRecorder.StopRecording();
    // A second recording within the same second has replaced the first.
    std::erase(m_AllSequences, m_ControllableRecorder.ActiveSequenceID());
    // The size before the insertion is the index of the new entry, so the fresh recording becomes
    // the selected one.
    m_ActiveSequenceID = static_cast<int>(m_AllSequences.size());
    m_AllSequences.push_back(m_ControllableRecorder.ActiveSequenceID());
    RefreshActiveSequence();
    ShowProgress();
}

void InputRecorderCanvas::StartPlayback() {
    if (m_ActiveSequenceID < 0 || !m_ControllableRecorder.StartPlayback()) return;
    m_PlaybackInProgress = true;
    ShowProgress();
}

void InputRecorderCanvas::StopPlayback() {
    m_PlaybackInProgress = false;
    m_ControllableRecorder.StopPlayback();
    // Puts the clock and the bar back to zero.
    RefreshActiveSequence();
    ShowProgress();
}

// Does nothing when idle, so callers need not check first.
void InputRecorderCanvas::Stop() {
    if (m_RecordInProgress) {
        StopRecording();
    } else if (m_PlaybackInProgress) {
        StopPlayback();
    }
}

void InputRecorderCanvas::OnPlaybackUpdate(float elapsed) {
    m_CurrentTimeText->SetText(ClockText(FloorToInt(elapsed)));
    // After 3 s of a 12 s sequence the bar is a quarter full.
    FillClock(InverseLerp(0.f, m_CurrentSequenceDuration, elapsed));
}

void InputRecorderCanvas::OnPlaybackEnd() {
    StopPlayback();
    // The panel may have been hidden automatically when the playback began.
    ShowRecordingPanel();
}

void InputRecorderCanvas::ShowProgress() {
    const bool inProgress = m_RecordInProgress || m_PlaybackInProgress;
    m_StopButton->Object().SetActive(inProgress);
    for (const Ref<Button> button : {m_StartPlaybackButton, m_PreviousSequenceButton, m_NextSequenceButton,
                                     m_DeleteControlSequenceButton, m_StartRecordingButton}) {
        button->Object().SetActive(!inProgress);
    }
    // Hides only when something is in progress, so the calls made after a stop leave the panel's
    // visibility alone.
    if (inProgress && m_AutoHideToggle->IsOn()) HideRecordingPanel();
}

void InputRecorderCanvas::FillClock(float fraction) {
    // The width is a fraction of the parent's, so the parent sets the length of a full bar.
    m_ClockFill->SetSize(Axis::Horizontal, m_ClockFill->Parent()->GetRectTransform().GetRect().width * fraction);
    m_ClockFill->GetComponent<Graphic>()->SetColor(m_RecordInProgress ? m_RecordingClockColor : m_ClockColor);
}

void InputRecorderCanvas::NotifyInputPressed(int, Vec2 position, float) {
    using enum KonamiCode;
    const Vec2 at = ControlManager::ScreenToViewportPoint(position);
    const bool left = at.x<CORNER_SIZE, right = at.x> 1.f - CORNER_SIZE;
    const bool bottom = at.y<CORNER_SIZE, top = at.y> 1.f - CORNER_SIZE;
    // Needs one horizontal and one vertical edge: (0.1, 0.95) is the top left corner, while (0.5,
    // 0.95) is ignored and does not touch the timer either.
    if (!(left || right) || !(bottom || top)) return;

    const double delay = Time::RealNow() - std::exchange(m_LastKonamiCodeTimestamp, Time::RealNow());
    // Presses at 0, 1.2, 2.4 and 3.6 s all count, since each gap is short enough. After a pause of
    // 2 s the earlier corners are forgotten and this press is the first of a new try.
    if (delay > MAX_CORNER_DELAY) m_KonamiCode.clear();
    m_KonamiCode.insert(bottom ? (left ? BL : BR) : (left ? TL : TR));
    // Only the number of collected corners is checked, so they may be pressed in any order.
    if (m_KonamiCode.size() == CORNER_COUNT) {
        m_KonamiCode.clear();
        ShowRecordingPanel();
    }
}

}  // namespace Kestrune::Controls
