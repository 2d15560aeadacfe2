#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "templates/wheel/WheelSlotData.h"

namespace Kestrune::FortuneWheel {

class Tick;

/// A prize wheel under a pointer at its top, which the player drags and flings while it is activated. A hard enough
/// fling coasts, slows down, and a second after stopping pays the slot under the pointer; a weaker one pays nothing.
///
/// It replaces its children by slices and knobs. Angles are degrees, counter-clockwise. A speed is the turn of the last
/// drag step, and each unit of it makes half a revolution a second.
class FortuneWheel : public Engine::Component {
public:
    static void Describe(Engine::Fields<FortuneWheel>& fields);

    Engine::Event<> OnWheelMovedByPlayer;
    Engine::Event<> OnWheelReleasedByPlayer;
    /// After each turn, with its angle; during a forced roll, with the speed.
    Engine::Event<float> OnWheelRotating;
    Engine::Event<> OnWheelActivated;
    Engine::Event<> OnWheelDisabled;
    Engine::Event<> OnWheelFreeWheeling;
    /// After the prize is paid.
    Engine::Event<> OnWheelStopped;

    const std::vector<WheelSlotData>& Slots() const { return m_Slots; }
    void SetSlots(std::vector<WheelSlotData> slots);
    float GetFillAmount() const { return 1.f / static_cast<float>(m_Slots.size()); }
    float GetSlotRotationAngle(int index) const;

    /// The one slot under the pointer, which counts its lean; an empty record for a wheel without slots.
    WheelSlotData GetSelectedSlot() const;
    bool IsSelected(Engine::Ref<FortuneWheelSlot> slice) const { return slice && GetSelectedSlot().Slot == slice; }

    void ActivateWheel();
    void DisableWheel();
    /// From a hard fling until its prize is paid.
    bool IsFreeWheeling() const { return m_FreeWheel; }

    /// Makes every fling from now on end on that slot.
    void Cheat(int indexToForce) { m_CheatIndex = indexToForce; }
    void DisableCheat() { m_CheatIndex = -1; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Build();
    void OnMove(Engine::Vec2 position, Engine::Vec2 delta);
    void OnRelease();
    void UpdateRotation();
    void Turn(float degrees);
    void StartForcedRoll();
    float LeanReach() const;
    Engine::Routine Co_Coast();
    Engine::Routine Co_Stop();

    Engine::Ref<FortuneWheelSlot> m_WheelSlotToInstantiate;
    Engine::Ref<Tick> m_Tick;
    Engine::Ref<Engine::Image> m_Knob;
    std::vector<WheelSlotData> m_Slots;
    float m_SlowdownForce = 2.f;          ///< Speed lost each second.
    float m_ForceThreshold = 4.f;         ///< A fling must be faster than this.
    float m_MaximumRotationForce = 20.f;  ///< The largest turn of one drag step.
    float m_TimeBeforeSlowDown = 1.5f;    ///< Seconds.

    float m_RotationSpeed = 0.f;
    bool m_IsActivated = false;
    bool m_IsMovedByPlayer = false;
    bool m_FreeWheel = false;
    bool m_CanWheelSlowDown = true;
    bool m_IsCheatRolling = false;
    int m_CheatIndex = -1;
    Engine::RoutineHandle m_SpinStopRoutine;
};

}  // namespace Kestrune::FortuneWheel
