/*
 * Turns the settings of one animation into a running sequence. The start hooks, `Play` and
 * `PlayReverse` lead to `BuildSequence`, which starts `Co_Build` as a routine. That ends the old
 * run, waits out the start delay, makes the `ITweener` for the chosen kind and appends its tween
 * to a new sequence. `m_ActiveComponent` is kept after the run, as `ResetValues` needs the start
 * value that it remembers.
 */
#include "presentation/tween/Tweener.h"

#include "foundation/core/AnimationExtensions.h"
#include "presentation/tween/TweenerColor.h"
#include "presentation/tween/TweenerFill.h"
#include "presentation/tween/TweenerGradient.h"
#include "presentation/tween/TweenerRotate.h"
#include "presentation/tween/TweenerScale.h"
#include "presentation/tween/TweenerTranslate.h"

namespace Kestrune::Tweeners {

using namespace Engine;

// Each string is the key under which a scene sets that field, so renaming one here cuts off scenes
// that still use the old key.
void Tweener::Describe(Fields<Tweener>& fields) {
    fields.Add("m_TweenName", &Tweener::m_TweenName);
    fields.Add("m_AutoStart", &Tweener::m_AutoStart);
    fields.Add("m_AutoStop", &Tweener::m_AutoStop);
    fields.Add("m_DelayOnStart", &Tweener::m_DelayOnStart);
    fields.Add("m_ResetValueOnStart", &Tweener::m_ResetValueOnStart);
    fields.Add("m_ResetValueBeforeDelay", &Tweener::m_ResetValueBeforeDelay);
    fields.Add("m_ResetValueOnKill", &Tweener::m_ResetValueOnKill);
    fields.Add("m_AnimationType", &Tweener::m_AnimationType);
    fields.Add("m_Curve", &Tweener::m_Curve);
    fields.Add("m_LoopCount", &Tweener::m_LoopCount);
    fields.Add("m_LoopType", &Tweener::m_LoopType);
    fields.Add("m_Duration", &Tweener::m_Duration);
    fields.Add("m_DelayBetweenLoops", &Tweener::m_DelayBetweenLoops);
    fields.Add("m_Amplitude", &Tweener::m_Amplitude);
    fields.Add("m_SpecifyStartEndValues", &Tweener::m_SpecifyStartEndValues);
    fields.Add("m_IndependentTimeScale", &Tweener::m_IndependentTimeScale);
    fields.Add("m_StartFloat", &Tweener::m_StartFloat);
    fields.Add("m_SpaceType", &Tweener::m_SpaceType);
    fields.Add("m_Axis", &Tweener::m_Axis);
    fields.Add("m_StartVector", &Tweener::m_StartVector);
    fields.Add("m_PredefinedPath", &Tweener::m_PredefinedPath);
    fields.Add("m_Path", &Tweener::m_Path);
    fields.Add("m_ReversePath", &Tweener::m_ReversePath);
    fields.Add("m_PathType", &Tweener::m_PathType);
    fields.Add("m_StartColor", &Tweener::m_StartColor);
    fields.Add("m_TargetColor", &Tweener::m_TargetColor);
    fields.Add("m_StartGradient", &Tweener::m_StartGradient);
    fields.Add("m_TargetGradient", &Tweener::m_TargetGradient);
    fields.Add("m_ColorMaterialID", &Tweener::m_ColorMaterialID);
    fields.Add("m_ColorProperty", &Tweener::m_ColorProperty);
}

// Creation, enabling and showing each test for their own start behaviour; `Manual` matches none of
// them and leaves the start to code.
void Tweener::OnCreate() {
    if (m_AutoStart == StartBehaviour::AtCreation) BuildSequence();
}

void Tweener::OnEnable() {
    if (m_AutoStart == StartBehaviour::WhenEnabled) BuildSequence();
}

void Tweener::OnShow() {
    if (m_AutoStart == StartBehaviour::OnShow) BuildSequence();
}

void Tweener::OnDisable() {
    if (m_AutoStop == StopBehaviour::WhenDisabled) Stop();
}

void Tweener::OnHide() {
    if (m_AutoStop == StopBehaviour::OnHide) Stop();
}

void Tweener::Play() {
    m_Reverse = false;
    BuildSequence();
}

void Tweener::PlayReverse() {
    m_Reverse = true;
    BuildSequence();
}

void Tweener::BuildSequence() {
    // Calls off a build still in its start delay, so calls in quick succession end in one run, the
    // last.
    StopAllRoutines();
    m_Building = StartRoutine(Co_Build());
}

void Tweener::Stop() {
    // The build is stopped first, or a delay still running could go on to create a new sequence
    // after the kill.
    m_Building.Stop();
    m_Paused = false;
    m_Sequence.Kill();
}

void Tweener::Pause() {
    m_Sequence.Pause();
    // Stays false when there is no sequence to pause, as during the first start delay.
    m_Paused = static_cast<bool>(m_Sequence);
}

void Tweener::Resume() {
    m_Sequence.Play();
    m_Paused = false;
}

void Tweener::ResetValues() {
    if (m_ActiveComponent && !m_IsQuitting) m_ActiveComponent->Reset(GetTransform());
}

// Static and given a `Ref`, so the wait does not need the tweener to stay alive: the ref is tested
// before each `IsPlaying` call.
Routine Tweener::Co_WaitFor(Ref<Tweener> tweener) {
    while (tweener && tweener->IsPlaying()) co_await NextFrame();
}

Routine Tweener::Co_Build() {
    // Ends the old run while `m_ActiveComponent` is still its own, since the kill may call
    // `ResetValues`.
    Stop();
    const bool appliesStartValue = m_ResetValueOnStart && m_SpecifyStartEndValues;
    if (appliesStartValue && m_ResetValueBeforeDelay) {
        m_ActiveComponent = InstantiateComponent();
        ResetValues();
    }
    if (m_DelayOnStart > 0.f) co_await Seconds(m_DelayOnStart);

    m_Sequence = Sequence::Create(this);
    m_Sequence.SetLoops(m_LoopCount, m_LoopType).SetUnscaled(m_IndependentTimeScale);
    if (m_ResetValueOnKill) m_Sequence.OnKill([this] { ResetValues(); });

    // Puts the start value back before the new component reads the object. Without this, a
    // relative move of 12 from 0 would replay from 12 to 24.
    if (m_ResetValueOnStart && m_PlayedAtLeastOnce) ResetValues();
    m_ActiveComponent = InstantiateComponent();
    // On a first run the line above did nothing, so the new component writes its given start value
    // here.
    if (appliesStartValue && !m_PlayedAtLeastOnce) ResetValues();

    // Running backwards reverses only the curve; start and target keep their roles, so
    // `ResetValues` still restores the start value.
    const Curve ease = m_Reverse ? AnimationExtensions::Reverse(m_Curve) : m_Curve;
    m_Sequence.Append(m_ActiveComponent->Build(GetTransform()).SetEase(ease));
    // Part of the sequence, so it repeats with each loop: a duration of 0.5 and a delay of 0.2
    // make a pass of 0.7 seconds.
    if (m_DelayBetweenLoops > 0.f) m_Sequence.AppendInterval(m_DelayBetweenLoops);
    m_PlayedAtLeastOnce = true;
}

std::unique_ptr<ITweener> Tweener::InstantiateComponent() const {
    using std::make_unique;
    const PropertyId property = m_ColorProperty.empty() ? PropertyId::MainColor() : PropertyId(m_ColorProperty);

    switch (m_AnimationType) {
        case Type::Translate:
            return m_SpecifyStartEndValues
                       ? make_unique<TweenerTranslate>(m_StartVector, m_Axis, m_Duration, m_SpaceType)
                       : make_unique<TweenerTranslate>(m_Axis, m_Amplitude, m_Duration, m_SpaceType);
        case Type::Rotate:
            return m_SpecifyStartEndValues ? make_unique<TweenerRotate>(m_StartVector, m_Axis, m_Duration, m_SpaceType)
                                           : make_unique<TweenerRotate>(m_Axis, m_Amplitude, m_Duration, m_SpaceType);
        case Type::Scale:
            return m_SpecifyStartEndValues ? make_unique<TweenerScale>(m_StartVector, m_Axis, m_Duration)
                                           : make_unique<TweenerScale>(m_Axis, m_Amplitude, m_Duration);
        case Type::Color:
            return m_SpecifyStartEndValues
                       ? make_unique<TweenerColor>(m_ColorMaterialID, property, m_StartColor, m_TargetColor, m_Duration)
                       : make_unique<TweenerColor>(m_ColorMaterialID, property, m_TargetColor, m_Duration);
        case Type::Fill:
            return m_SpecifyStartEndValues ? make_unique<TweenerFill>(m_StartFloat, m_Amplitude, m_Duration)
                                           : make_unique<TweenerFill>(m_Amplitude, m_Duration);
        case Type::Gradient:
            // Gradients and paths take no start value, so `m_SpecifyStartEndValues` makes no
            // difference to what is built for them.
            return make_unique<TweenerGradient>(m_ColorMaterialID, property, m_TargetGradient, m_Duration);
        case Type::Path: {
            const auto along = [this](const auto& path) {
                return make_unique<TweenerPath>(path, m_PathType, m_ReversePath, m_Amplitude, m_Duration, m_SpaceType);
            };
            // The argument's type picks the constructor: a list of points for `Custom`, which the
            // enum constructor refuses, or the enumerator of a built-in path.
            return m_PredefinedPath == TweenerPath::Path::Custom ? along(m_Path) : along(m_PredefinedPath);
        }
    }
    throw OutOfRangeError("m_AnimationType");
}

}  // namespace Kestrune::Tweeners
