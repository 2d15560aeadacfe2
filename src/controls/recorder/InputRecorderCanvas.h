#pragma once

#include "controls/recorder/InputRecorderController.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Kestrune::Controls {

/// The debug panel that records, lists, plays and deletes input sequences. Once hidden, it comes back on a press in
/// each of the screen's four corners. The scene must pump the `ControlManager`.
class InputRecorderCanvas : public Engine::Component, public IControllable {
public:
    static constexpr const char* SEQUENCE_FILTER_NONE = "global";
    static constexpr const char* SEQUENCE_NAME_NONE = "noname";
    static constexpr const char* TEMPLATE_RESOURCE_NAME = "InputRecorderCanvas";

    static void Describe(Engine::Fields<InputRecorderCanvas>& fields);

    /// The panel created last; false when there is none.
    static Engine::Ref<InputRecorderCanvas> Instance() { return s_Instance; }
    /// Activates the panel's object, or makes one from the template.
    static void ShowCanvas();
    /// New sequences are filed under it, and only those are listed. Empty lists all.
    static const std::string& SequenceFilter() { return s_SequenceFilter; }
    static void SetSequenceFilter(std::string filter);

    void ShowRecordingPanel() { m_Canvas->SetEnabled(true); }
    void HideRecordingPanel() { m_Canvas->SetEnabled(false); }

    /// Lists the files anew and loads the last. A recording or playback in progress is stopped first.
    void RefreshSequences();
    void RefreshActiveSequence();
    void NextSequence() { StepSequence(1); }
    void PreviousSequence() { StepSequence(-1); }
    void StartRecording();
    void StopRecording();
    void StartPlayback();
    void StopPlayback();
    /// Whichever of the two is in progress.
    void Stop();

    void ResetInputs() override {}
    void NotifyInputPressed(int inputId, Engine::Vec2 position, float timeStamp) override;
    void NotifyInputMoved(int, Engine::Vec2, Engine::Vec2, float) override {}
    void NotifyInputHeld(int, Engine::Vec2, float) override {}
    void NotifyInputReleased(int, Engine::Vec2, float) override {}
    void NotifyAttitudeChanged(Engine::Quat, float) override {}

private:
    enum class KonamiCode { BL, BR, TL, TR };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void WireButtons();
    void OnPlaybackUpdate(float elapsed);
    void OnPlaybackEnd();
    std::string NewSequenceID() const;
    void StepSequence(int step);
    void DeleteSequence();
    /// Shows the buttons that suit, and applies the auto-hide.
    void ShowProgress();
    void FillClock(float fraction);

    static inline Engine::Ref<InputRecorderCanvas> s_Instance;
    static inline std::string s_SequenceFilter;

    Engine::Ref<Engine::Button> m_CloseButton, m_StartRecordingButton, m_StartPlaybackButton,
        m_DeleteControlSequenceButton, m_NextSequenceButton, m_PreviousSequenceButton, m_StopButton, m_RecordGOButton,
        m_RecordCancelButton;
    Engine::Ref<Engine::Text> m_ActiveSequenceText, m_CurrentTimeText, m_ActiveSequenceDurationText, m_ActiveFilterText;
    Engine::Ref<Engine::RectTransform> m_ClockFill;  ///< With an image; it grows to its parent's width.
    Engine::Color m_ClockColor = Engine::Color::White();
    Engine::Color m_RecordingClockColor = Engine::Color::Red();
    Engine::Ref<Engine::Toggle> m_AutoHideToggle;
    Engine::Ref<Engine::SceneObject> m_RecordNamePicker;
    Engine::Ref<Engine::InputField> m_InputFieldIdValue;

    Engine::Ref<Engine::Canvas> m_Canvas;
    InputRecorderController m_ControllableRecorder;
    bool m_RecordInProgress = false;
    bool m_PlaybackInProgress = false;
    std::vector<std::string> m_AllSequences;
    int m_ActiveSequenceID = -1;  ///< An index into the list; -1 while that is empty.
    float m_CurrentSequenceDuration = 0.f;
    double m_StartRecordingTimestamp = 0.0;
    double m_LastKonamiCodeTimestamp = 0.0;
    std::set<KonamiCode> m_KonamiCode;
};

}  // namespace Kestrune::Controls
