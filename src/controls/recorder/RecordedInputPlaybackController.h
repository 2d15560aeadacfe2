#pragma once

#include <map>

#include "controls/hub/BaseGameController.h"
#include "controls/recorder/InputRecorderController.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace Kestrune::Controls {

/// The hub's source of recorded events. A finger that went down on the UI also sends pointer events to what lies at
/// that pixel now, so a sequence suits the screen size that it was recorded at.
class RecordedInputPlaybackController final : public BaseGameController {
public:
    /// With the scaled seconds since the playback began.
    static inline Engine::Event<float> OnPlaybackUpdate;
    /// The last event has been played. Not raised by `StopSession`.
    static inline Engine::Event<> OnPlaybackEnd;

    /// Ignored while another sequence plays.
    static void StartSession(const InputRecorderController::Sequence& sequence);
    static void StopSession() { s_PlaybackSession.reset(); }

    void ManualUpdate() override;

private:
    void PlayDueEvents();
    void PlayData(const InputRecorderController::InputData& data);
    /// False when the UI that the press needs is not there.
    bool Press(const InputRecorderController::InputData& data);
    /// Lets go of what a sequence that ended early still holds, without a click.
    void LiftFingers();

    static inline std::optional<InputRecorderController::Sequence> s_PlaybackSession;
    static inline double s_StartTimestamp = 0.0;

    /// The fingers that are down. For one on the UI, the press hit is the object that gets its events.
    std::map<int, Engine::PointerData> m_ActiveUIObjects;
};

}  // namespace Kestrune::Controls
