#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Gradient.h"
#include "engine/tween/Sequence.h"
#include "presentation/tween/TweenerPath.h"

namespace Kestrune::Tweeners {

/// One animation of its own object, described wholly by a scene.
///
///     "Tweener#bob": {"m_Axis": [0, 1, 0], "m_Amplitude": 12, "m_LoopCount": -1, "m_LoopType": "Yoyo"},
///     "Tweener#pop": {"m_AnimationType": "Scale", "m_AutoStart": "OnShow", "m_SpecifyStartEndValues": true,
///                     "m_StartVector": [0, 0, 0], "m_Axis": [1, 1, 1]}
///
/// It changes its value by `m_Axis` times `m_Amplitude`; with `m_SpecifyStartEndValues` it goes from `m_StartVector` to
/// `m_Axis` instead. Settings that code changes count from the next run. Times are in seconds.
class Tweener : public Engine::Component {
public:
    enum class StartBehaviour { AtCreation, WhenEnabled, OnShow, Manual };
    enum class StopBehaviour { WhenDestroyed, WhenDisabled, OnHide };
    enum class Type { Translate, Rotate, Scale, Color, Fill, Gradient, Path };
    using Space = TweenerSpace;

    static void Describe(Engine::Fields<Tweener>& fields);

    /// These start a new run, whatever the start behaviour. Backwards, it goes from its end value to its start value.
    void Play();
    void PlayReverse();
    /// A new run in the direction of the last.
    void BuildSequence();
    /// Ends the run where it stands, or calls off one that is still in its start delay.
    void Stop();
    void Pause();
    void Resume();
    /// Puts back the value that the last run started from.
    void ResetValues();

    /// The receivers of the messages of these names.
    void OnShow();
    void OnHide();

    /// False during the start delay and while paused.
    bool IsPlaying() const { return m_Sequence.IsPlaying(); }
    bool Paused() const { return m_Paused; }
    /// Ends once `IsPlaying` is false, or the tweener is gone.
    Engine::Routine WaitForCompletion() { return Co_WaitFor(this); }

    const std::string& TweenName() const { return m_TweenName; }

    /// Negative for no end.
    int LoopCount() const { return m_LoopCount; }
    void SetLoopCount(int count) { m_LoopCount = count; }
    float DelayOnStart() const { return m_DelayOnStart; }
    void SetDelayOnStart(float delay) { m_DelayOnStart = delay; }
    float Duration() const { return m_Duration; }
    void SetDuration(float duration) { m_Duration = duration; }
    float DelayBetweenLoops() const { return m_DelayBetweenLoops; }
    void SetDelayBetweenLoops(float delay) { m_DelayBetweenLoops = delay; }
    Engine::Vec3 Axis() const { return m_Axis; }
    void SetAxis(Engine::Vec3 axis) { m_Axis = axis; }
    float Amplitude() const { return m_Amplitude; }
    void SetAmplitude(float amplitude) { m_Amplitude = amplitude; }

    /// The same few fields, under the names that they have for each kind.
    float StartFill() const { return m_StartFloat; }
    void SetStartFill(float fill) { m_StartFloat = fill; }
    float EndFill() const { return m_Amplitude; }
    void SetEndFill(float fill) { m_Amplitude = fill; }
    Engine::Vec3 StartPosition() const { return m_StartVector; }
    void SetStartPosition(Engine::Vec3 position) { m_StartVector = position; }
    Engine::Vec3 EndPosition() const { return m_Axis; }
    void SetEndPosition(Engine::Vec3 position) { m_Axis = position; }
    Engine::Vec3 StartRotation() const { return m_StartVector; }
    void SetStartRotation(Engine::Vec3 degrees) { m_StartVector = degrees; }
    Engine::Vec3 EndRotation() const { return m_Axis; }
    void SetEndRotation(Engine::Vec3 degrees) { m_Axis = degrees; }
    Engine::Vec3 StartScale() const { return m_StartVector; }
    void SetStartScale(Engine::Vec3 scale) { m_StartVector = scale; }
    Engine::Vec3 EndScale() const { return m_Axis; }
    void SetEndScale(Engine::Vec3 scale) { m_Axis = scale; }

    Engine::Color StartColor() const { return m_StartColor; }
    void SetStartColor(Engine::Color color) { m_StartColor = color; }
    Engine::Color TargetColor() const { return m_TargetColor; }
    void SetTargetColor(Engine::Color color) { m_TargetColor = color; }
    const Engine::Gradient& TargetGradient() const { return m_TargetGradient; }
    void SetTargetGradient(Engine::Gradient gradient) { m_TargetGradient = std::move(gradient); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Stop(); }
    void OnApplicationQuit() override { m_IsQuitting = true; }

    static Engine::Routine Co_WaitFor(Engine::Ref<Tweener> tweener);
    Engine::Routine Co_Build();
    std::unique_ptr<ITweener> InstantiateComponent() const;

    std::string m_TweenName;
    StartBehaviour m_AutoStart = StartBehaviour::AtCreation;
    StopBehaviour m_AutoStop = StopBehaviour::WhenDestroyed;
    float m_DelayOnStart = 0.f;           ///< In scaled time, always.
    bool m_ResetValueOnStart = true;      ///< Each run starts from the start value, so replays do not add up.
    bool m_ResetValueBeforeDelay = true;  ///< A given start value shows during the delay already.
    bool m_ResetValueOnKill = false;      ///< Whenever a run ends, completed or not.
    Type m_AnimationType = Type::Translate;
    Engine::Curve m_Curve = Engine::Curve::Linear();
    int m_LoopCount = 0;
    Engine::LoopType m_LoopType = Engine::LoopType::Restart;
    float m_Duration = 0.5f;
    float m_DelayBetweenLoops = 0.f;
    float m_Amplitude = 1.f;
    bool m_SpecifyStartEndValues = false;
    bool m_IndependentTimeScale = false;
    float m_StartFloat = 0.f;
    Space m_SpaceType = Space::Local;
    Engine::Vec3 m_Axis{1.f};
    Engine::Vec3 m_StartVector;
    TweenerPath::Path m_PredefinedPath = TweenerPath::Path::Custom;
    std::vector<Engine::Vec3> m_Path;
    bool m_ReversePath = false;
    Engine::PathType m_PathType = Engine::PathType::Linear;
    Engine::Color m_StartColor = Engine::Color::White();
    Engine::Color m_TargetColor = Engine::Color::White();
    Engine::Gradient m_StartGradient{Engine::Color::White(), Engine::Color::Black()};  ///< No kind reads it.
    Engine::Gradient m_TargetGradient{Engine::Color::White(), Engine::Color::Black()};
    int m_ColorMaterialID = 0;
    std::string m_ColorProperty;  ///< Of a plain renderer's material; empty for its main colour.

    std::unique_ptr<ITweener> m_ActiveComponent;
    Engine::Sequence m_Sequence;
    Engine::RoutineHandle m_Building;
    bool m_Paused = false;
    bool m_PlayedAtLeastOnce = false;
    bool m_Reverse = false;
    bool m_IsQuitting = false;
};

}  // namespace Kestrune::Tweeners
