/*
 * Turns drags into a spin and the spin into a prize. While a finger moves, OnMove turns the wheel
 * directly and remembers the step as the speed; OnRelease decides whether that speed counts as a
 * spin. OnUpdate then carries the wheel on, at full speed until Co_Coast ends and slowing after
 * that, or by a tween if a slot is forced. A speed of zero during a spin is the signal for
 * Co_Stop, which pays and raises the last event.
 */
#include "templates/wheel/FortuneWheel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/CheckedAt.h"
#include "foundation/core/TransformExtensions.h"
#include "templates/wheel/FortuneWheelControls.h"
#include "templates/wheel/Tick.h"

namespace Kestrune::FortuneWheel {

using namespace Engine;

namespace {

constexpr float DEGREES_PER_SPEED = 180.f;
constexpr float SECONDS_BEFORE_REWARD = 1.f;
constexpr float LEAN_REACH = 10.f;
constexpr float FORCED_ROLL_SCATTER = 15.f;
constexpr float FORCED_ROLL_MARGIN = 1.f;

}  // namespace

void FortuneWheel::Describe(Fields<FortuneWheel>& fields) {
    fields.Add("m_WheelSlotToInstantiate", &FortuneWheel::m_WheelSlotToInstantiate);
    fields.Add("m_Tick", &FortuneWheel::m_Tick);
    fields.Add("m_Knob", &FortuneWheel::m_Knob);
    fields.Add("m_Slots", &FortuneWheel::m_Slots);
    fields.Add("m_SlowdownForce", &FortuneWheel::m_SlowdownForce);
    fields.Add("m_ForceThreshold", &FortuneWheel::m_ForceThreshold);
    fields.Add("m_MaximumRotationForce", &FortuneWheel::m_MaximumRotationForce);
    fields.Add("m_TimeBeforeSlowDown", &FortuneWheel::m_TimeBeforeSlowDown);
}

void FortuneWheel::SetSlots(std::vector<WheelSlotData> slots) {
    m_Slots = std::move(slots);
    Build();
}

// Eight slots put index 3 at 135 degrees. Index 1 gives the width of a slice. The count is the
// divisor, so there must be at least one slot.
float FortuneWheel::GetSlotRotationAngle(int index) const {
    return 360.f / static_cast<float>(m_Slots.size()) * static_cast<float>(index);
}

WheelSlotData FortuneWheel::GetSelectedSlot() const {
    if (m_Slots.empty()) return {};
    const float lean = m_Tick->Lean();
    // With eight slots, an angle of 40 selects slot 0. A positive lean adds 10, and the resulting
    // 50 lies one slice on, which selects slot 7.
    const float angle = GetTransform().EulerAngles().z + (lean == 0.f ? 0.f : Sign(lean) * LeanReach());
    const int count = static_cast<int>(m_Slots.size());
    const int slicesPassed = FloorToInt(Repeat(angle, 360.f) / GetSlotRotationAngle(1));
    // Slots are laid out counter-clockwise, so turning the wheel that way brings up lower indices,
    // hence the subtraction. The inner remainder covers a quotient rounded up to the full count,
    // the outer one the case of no slice passed.
    return Core::CheckedAt(m_Slots, (count - slicesPassed % count) % count);
}

void FortuneWheel::ActivateWheel() {
    m_IsActivated = true;
    OnWheelActivated.Raise();
}

// Only blocks further drags; a spin already under way goes on and still pays.
void FortuneWheel::DisableWheel() {
    m_IsActivated = false;
    OnWheelDisabled.Raise();
}

void FortuneWheel::OnCreate() {
    FortuneWheelControls::OnMove.Subscribe(this, &FortuneWheel::OnMove);
    FortuneWheelControls::OnRelease.Subscribe(this, &FortuneWheel::OnRelease);
    Build();
}

void FortuneWheel::OnDisable() {
    // The routine that would end the coasting stops with the object.
    m_CanWheelSlowDown = true;
}

void FortuneWheel::OnUpdate() {
    const Ref<FortuneWheelSlot> selected = GetSelectedSlot().Slot;
    for (const WheelSlotData& slot : m_Slots) slot.Slot->SetHighlight(slot.Slot == selected);
    UpdateRotation();
    // The handle keeps later frames from starting a second payout while the first one waits.
    if (m_RotationSpeed == 0.f && m_FreeWheel && !m_SpinStopRoutine) m_SpinStopRoutine = StartRoutine(Co_Stop());
}

void FortuneWheel::Build() {
    TransformExtensions::ClearChildren(GetTransform());
    int index = 0;
    for (WheelSlotData& slot : m_Slots) {
        slot.Slot = Instantiate(m_WheelSlotToInstantiate, GetTransform());
        slot.Slot->Initialize(*slot.baseWheelSlotDataAsset, GetFillAmount(), slot.Color);
        TurnAround(slot.Slot->GetTransform(), {}, GetSlotRotationAngle(index++));
    }
    // A loop of its own, so that the knobs follow all the slices among the children. Each sits
    // where a slice begins.
    for (int i = 0; i < std::ssize(m_Slots); ++i) {
        TurnAround(Instantiate(m_Knob, GetTransform())->GetTransform(), {}, GetSlotRotationAngle(i));
    }
}

void FortuneWheel::OnMove(Vec2 position, Vec2 delta) {
    if (!m_IsActivated || m_FreeWheel) return;
    m_IsMovedByPlayer = true;
    OnWheelMovedByPlayer.Raise();

    const Vec2 arm = position - GetComponentInParent<Canvas>()->WorldToScreen(GetTransform().Position());
    // The step is measured as an angle around the wheel's centre, so the same drag counts for more
    // near the middle. A step of 10 pixels across an arm of 100 is about 5.7 degrees.
    m_RotationSpeed = Clamp(SignedAngle(arm, arm + delta), -m_MaximumRotationForce, m_MaximumRotationForce);
    Turn(m_RotationSpeed);
}

void FortuneWheel::OnRelease() {
    m_IsMovedByPlayer = false;
    OnWheelReleasedByPlayer.Raise();
    // A slower wheel keeps its speed and runs down in UpdateRotation, but without m_FreeWheel it
    // never reaches Co_Stop.
    if (std::abs(m_RotationSpeed) <= m_ForceThreshold) return;

    m_FreeWheel = true;
    StartRoutine(Co_Coast());
    OnWheelFreeWheeling.Raise();
}

void FortuneWheel::UpdateRotation() {
    if (m_RotationSpeed == 0.f || m_IsCheatRolling || m_IsMovedByPlayer) return;
    if (m_CanWheelSlowDown) {
        // The forced roll takes over only once the coasting is done, so a forced spin begins like
        // any other.
        if (m_FreeWheel && m_CheatIndex >= 0 && !m_Slots.empty()) return StartForcedRoll();
        m_RotationSpeed = MoveTowards(m_RotationSpeed, 0.f, m_SlowdownForce * Time::DeltaTime());
    }
    // A speed of 4 is 720 degrees a second, or 12 in a frame of a sixtieth.
    Turn(m_RotationSpeed * DEGREES_PER_SPEED * Time::DeltaTime());
}

void FortuneWheel::Turn(float degrees) {
    GetTransform().SetRotation(RotationZ(GetTransform().EulerAngles().z + degrees));
    OnWheelRotating.Raise(degrees);
}

void FortuneWheel::StartForcedRoll() {
    m_IsCheatRolling = true;
    const float turns = std::max(1.f, std::trunc(std::abs(m_RotationSpeed)));
    const float halfSlice = GetSlotRotationAngle(1) / 2.f;
    // Clear of the slice's edges, where a leaning pointer would choose the neighbour.
    const float scatter = Clamp(halfSlice - LeanReach() - FORCED_ROLL_MARGIN, 0.f, FORCED_ROLL_SCATTER);
    // The middle of a slice lies half a slice below its slot's angle. For index 2 of eight that is
    // 360 - (90 - 22.5) = 292.5, give or take a scatter of 11.5, which GetSelectedSlot maps back
    // to 2 even with a lean of 10.
    const float rest = 360.f - (GetSlotRotationAngle(m_CheatIndex) - halfSlice + Random().Range(-scatter, scatter));

    // Whole turns are added in the direction of the fling, one second for each. The speed stays
    // non-zero until the tween is killed, as zero would start Co_Stop early.
    TweenRotate(GetTransform(), {0.f, 0.f, rest + Sign(m_RotationSpeed) * 360.f * turns}, turns, RotateMode::Beyond360)
        .OnUpdate(this, [this] { OnWheelRotating.Raise(m_RotationSpeed); })
        .OnKill(this, [this] { m_RotationSpeed = 0.f; });
}

/// How far beside the top a leaning pointer points. From the middle of a slice it never reaches the next one.
float FortuneWheel::LeanReach() const {
    const float slice = GetSlotRotationAngle(1);
    // Twenty slots make slices of 18 degrees and a reach of 4.5, half the way from the middle to
    // the edge.
    return slice > 2.f * LEAN_REACH ? LEAN_REACH : slice / 4.f;
}

Routine FortuneWheel::Co_Coast() {
    m_CanWheelSlowDown = false;
    co_await Seconds(m_TimeBeforeSlowDown);
    m_CanWheelSlowDown = true;
}

Routine FortuneWheel::Co_Stop() {
    co_await Seconds(SECONDS_BEFORE_REWARD);
    m_FreeWheel = false;
    m_IsCheatRolling = false;
    // The slot is read after the wait, so the pointer's lean at that moment still counts.
    if (const auto prize = GetSelectedSlot().baseWheelSlotDataAsset) Guarded(this, [prize] { prize->ClaimReward(); });
    OnWheelStopped.Raise();
}

}  // namespace Kestrune::FortuneWheel
