/*
 * Turns input notifications into a timed queue of events and moves that queue to and from CSV
 * files. Between StartRecording and StopRecording the object is registered with the
 * ControlManager, whose notifications pass through Record into the queue; stopping writes the
 * queue out under the active id. LoadSequence fills the same queue from disk, and StartPlayback
 * hands it to RecordedInputPlaybackController. Recording and loading share both the queue and the
 * active id, so a recording must be stopped before another sequence is loaded.
 */
#include "controls/recorder/InputRecorderController.h"

#include <algorithm>
#include <cmath>

#include "controls/hub/ControlManager.h"
#include "controls/recorder/InputRecorderCanvas.h"
#include "controls/recorder/RecordedInputPlaybackController.h"
#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/core/Debug.h"
#include "foundation/data/CSVParser.h"

namespace Kestrune::Controls {

using namespace Engine;

namespace {

using InputData = InputRecorderController::InputData;
using Kind = InputRecorderController::InputEvent;

// ToLine, ReadLine and this count describe one layout and must change together.
constexpr int FIELD_COUNT = 8;

std::string ToLine(const InputData& data) {
    // A move of finger 0 at 1.25 s to (120.5, 40) by (3, -1.5) becomes
    // "1.25;0;120.5;40;1;3;-1.5;False". The kind is stored as its enum number, so reordering
    // InputEvent would change the meaning of saved files.
    return fmt::format("{:.7G};{};{:.7G};{:.7G};{};{:.7G};{:.7G};{}\n", data.Timestamp, data.Id, data.Position.x,
                       data.Position.y, static_cast<int>(data.InputEvent), data.Delta.x, data.Delta.y,
                       data.OnUI ? "True" : "False");
}

InputData ReadLine(const CSV::CSVFile& table, int line) {
    if (table.ColumnCount() != FIELD_COUNT) throw FormatError(fmt::format("A line must have {} fields", FIELD_COUNT));
    const auto number = [&](int column) {
        const float value = table.At(line, column).FloatValue();
        // A NaN or infinite time would never count as due, and playback would wait on that event
        // without end.
        if (!std::isfinite(value)) throw FormatError("A number is not finite");
        return value;
    };
    const auto kind = static_cast<Kind>(table.At(line, 4).IntValue());
    if (kind < Kind::Held || kind > Kind::Released) throw FormatError("An event is of an unknown kind");
    // Any other text would read as true, and so hide a file that was cut off in its last field.
    const CSV::CSVEntry& onUI = table.At(line, 7);
    if (onUI.BoolValue() && onUI.StringValue != "True" && onUI.StringValue != "true") {
        throw FormatError("A line must end in True or False");
    }
    // The values are positional and must follow the field order of InputData.
    return {number(0), table.At(line, 1).IntValue(), {number(2), number(3)},
            kind,      {number(5), number(6)},       onUI.BoolValue()};
}

}  // namespace

// The id "global_3" gives "ControlSequence_global_3.csv"; ListAllSequences cuts the id back out of
// such a name.
std::filesystem::path InputRecorderController::GetCSVFilePathFromID(const std::string& id) {
    if (id.find_first_of("/\\") != std::string::npos)
        throw ArgumentError(fmt::format("[Input Recorder] \"{}\" cannot be the id of a sequence", id));
    return Files::Inside(Application::DataFolder(), fmt::format("{}_{}{}", NAME_PREFIX, id, FILE_EXTENSION));
}

std::vector<std::string> InputRecorderController::ListAllSequences(std::string_view filter) {
    std::vector<std::string> ids;
    std::error_code ignored;
    // With the error code, a folder that cannot be opened yields no entries, so the list comes
    // back empty instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(Application::DataFolder(), ignored)) {
        const std::string name = entry.path().stem();
        const std::size_t separator = name.find('_');
        if (!entry.is_regular_file(ignored) || !name.starts_with(NAME_PREFIX) || separator == std::string::npos)
            continue;
        // "ControlSequence_level2_7" has its first "_" at 15, which leaves the id "level2_7" and
        // "level2" to compare with the filter. An id without "_" is compared whole.
        const std::string id = name.substr(separator + 1);
        if (filter.empty() || id.substr(0, id.find('_')) == filter) ids.push_back(id);
    }
    std::ranges::sort(ids);
    return ids;
}

bool InputRecorderController::StartRecording(const std::string& id) {
    // The path is built only to test the id, before the previous sequence is discarded and while a
    // refusal can still leave the state untouched.
    if (m_RecordInProgress || !Guarded({}, [&] { GetCSVFilePathFromID(id); })) return false;
    m_RecordedSession.emplace();
    m_ActiveSequenceID = id;
    m_ActiveUIInputs.clear();
    m_FingersDown.clear();
    m_RecordInProgress = true;
    m_StartTimestamp = Time::Now();
    ControlManager::Instance().AddControllable(this);
    return true;
}

void InputRecorderController::StopRecording() {
    // The exchange makes a second call harmless: it neither unregisters nor writes again. Fingers
    // still down at this point get no release in the file; the playback side lifts them when the
    // sequence ends.
    if (!std::exchange(m_RecordInProgress, false)) return;
    ControlManager::Instance().RemoveControllable(this);
    SerializeSequence(m_ActiveSequenceID);
}

bool InputRecorderController::StartPlayback() {
    if (m_RecordedSession) RecordedInputPlaybackController::StartSession(*m_RecordedSession);
    return m_RecordedSession.has_value();
}

void InputRecorderController::StopPlayback() {
    RecordedInputPlaybackController::StopSession();
}

float InputRecorderController::LoadSequence(const std::string& id) {
    m_ActiveSequenceID = id;
    return DeserializeSequence(id);
}

// Removes the file alone. The sequence in memory stays and can still be played. A file that is
// already gone is no error.
void InputRecorderController::DeleteActiveSequence() {
    Guarded({}, [&] { std::filesystem::remove(GetCSVFilePathFromID(m_ActiveSequenceID)); });
}

void InputRecorderController::SerializeSequence(const std::string& id) const {
    if (!m_RecordedSession) return;
    std::string text;
    for (const InputData& data : *m_RecordedSession) text += ToLine(data);
    Files::Write(GetCSVFilePathFromID(id), text);
}

float InputRecorderController::DeserializeSequence(const std::string& id) {
    // The old sequence is dropped before reading starts, so a failed load cannot leave it behind
    // under the new id.
    Sequence& sequence = m_RecordedSession.emplace();
    try {
        const auto table = CSV::CSVParser::ParseCSVFile(GetCSVFilePathFromID(id));
        if (!table) throw FileError("Its file is missing");
        for (int line = 0; line < table->LineCount(); ++line) sequence.push_back(ReadLine(*table, line));
        if (sequence.empty()) Debug::LogWarningCat("[Input Recorder] The sequence ", id, " holds no events");
    } catch (const Error& error) {
        Debug::LogErrorCat("[Input Recorder] The sequence ", id, " cannot be read: ", error.what());
        // Lines read before the bad one are dropped too, so a sequence is loaded whole or not at
        // all.
        sequence.clear();
    }
    // Record appends in order of time, which makes the last timestamp the duration.
    return sequence.empty() ? 0.f : sequence.back().Timestamp;
}

void InputRecorderController::NotifyInputPressed(int inputId, Vec2 position, float) {
    // The hit answers two questions: whether the press was on UI at all, which playback needs, and
    // whether that UI belongs to the recorder's panel, which mutes the finger until its release.
    const Ref<SceneObject> hit = ControlManager::GetCurrentUIObject(position);
    // Clears a mark left by an earlier press with the same id, in case its release never arrived.
    m_ActiveUIInputs.erase(inputId);
    if (hit && hit->GetComponentInParent<InputRecorderCanvas>()) m_ActiveUIInputs.insert(inputId);
    Record({.Id = inputId, .Position = position, .InputEvent = Kind::Pressed, .OnUI = static_cast<bool>(hit)});
}

void InputRecorderController::NotifyInputMoved(int inputId, Vec2 position, Vec2 delta, float) {
    Record({.Id = inputId, .Position = position, .InputEvent = Kind::Moved, .Delta = delta});
}

void InputRecorderController::NotifyInputHeld(int inputId, Vec2 position, float) {
    Record({.Id = inputId, .Position = position, .InputEvent = Kind::Held});
}

void InputRecorderController::NotifyInputReleased(int inputId, Vec2 position, float) {
    // Must come before the two erases: Record looks the finger up in both sets and would drop the
    // release if it were already forgotten.
    Record({.Id = inputId, .Position = position, .InputEvent = Kind::Released});
    m_ActiveUIInputs.erase(inputId);
    m_FingersDown.erase(inputId);
}

void InputRecorderController::Record(InputData data) {
    if (!m_RecordInProgress || m_ActiveUIInputs.contains(data.Id)) return;
    if (data.InputEvent == Kind::Pressed) {
        m_FingersDown.insert(data.Id);
    } else if (!m_FingersDown.contains(data.Id)) {
        return;
    }
    // Measured on the same clock as playback and not taken from the notification. A recording
    // begun at 100.0 stores a press at 101.5 as 1.5. Subtracting as double first keeps the
    // precision that a large clock value would lose in a float.
    data.Timestamp = static_cast<float>(Time::Now() - m_StartTimestamp);
    m_RecordedSession->push_back(data);
}

}  // namespace Kestrune::Controls
