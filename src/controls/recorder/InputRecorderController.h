#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "controls/hub/IControllable.h"
#include "engine/core/Ref.h"

namespace Kestrune::Controls {

/// Records what the hub reports, except touches on the recorder's own panel, and keeps each sequence as a file in the
/// data folder. A finger counts from its press, so one that was already down when the recording began, such as the tap
/// that began it, is left out. A line of that file is one event: "time;finger;x;y;kind;dx;dy;onUI".
class InputRecorderController final : public Engine::Referable, public IControllable {
public:
    static constexpr std::string_view NAME_PREFIX = "ControlSequence";
    static constexpr std::string_view FILE_EXTENSION = ".csv";

    enum class InputEvent { Held, Moved, Pressed, Released };

    struct InputData {
        float Timestamp = 0.f;  ///< Scaled seconds since the recording began.
        int Id = 0;
        Engine::Vec2 Position;
        InputRecorderController::InputEvent InputEvent{};
        Engine::Vec2 Delta;  ///< Only of a move.
        bool OnUI = false;   ///< Only of a press.
    };

    using Sequence = std::deque<InputData>;

    /// Raises `ArgumentError` for an id with a folder separator in it.
    static std::filesystem::path GetCSVFilePathFromID(const std::string& id);
    /// The ids on disk whose part before the first "_" is the filter, or all for an empty one, in alphabetical order.
    static std::vector<std::string> ListAllSequences(std::string_view filter);

    /// False while it is recording already, and, with an error in the log, for an id that cannot name a file.
    bool StartRecording(const std::string& id);
    /// Writes the file. The sequence stays in memory.
    void StopRecording();
    /// Plays the sequence in memory; false when there is none.
    bool StartPlayback();
    void StopPlayback();

    const std::string& ActiveSequenceID() const { return m_ActiveSequenceID; }
    /// `DeserializeSequence`, which also makes that id the active one.
    float LoadSequence(const std::string& id);
    void DeleteActiveSequence();
    void SerializeSequence(const std::string& id) const;
    /// Replaces the sequence in memory and returns its duration. A missing or malformed file is logged and counts as
    /// empty.
    float DeserializeSequence(const std::string& id);

    void ResetInputs() override {}
    void NotifyInputPressed(int inputId, Engine::Vec2 position, float timeStamp) override;
    void NotifyInputMoved(int inputId, Engine::Vec2 position, Engine::Vec2 delta, float timeStamp) override;
    void NotifyInputHeld(int inputId, Engine::Vec2 position, float timeStamp) override;
    void NotifyInputReleased(int inputId, Engine::Vec2 position, float timeStamp) override;
    void NotifyAttitudeChanged(Engine::Quat, float) override {}

private:
    void Record(InputData data);

    std::optional<Sequence> m_RecordedSession;
    bool m_RecordInProgress = false;
    double m_StartTimestamp = 0.0;
    std::string m_ActiveSequenceID;
    std::set<int> m_ActiveUIInputs;  ///< The fingers that went down on the panel.
    std::set<int> m_FingersDown;     ///< The fingers whose press the recording holds.
};

}  // namespace Kestrune::Controls
