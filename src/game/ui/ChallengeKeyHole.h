#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tarnwick::ZUB::UI {

class PointerUpDownButton;

/// One hole of the huge lock. A click spends a key, and the little lock on it flies off.
class ChallengeKeyHole : public Engine::Component {
public:
    static inline Engine::Event<> OnPop;
    static inline Engine::Event<> OnNotEnoughKeys;

    static void Describe(Engine::Fields<ChallengeKeyHole>& fields);

    /// May be called before the hole was ever active.
    void Initialize(bool lockActive, bool visible);

private:
    void OnCreate() override;
    void Pop();
    void SetLockPresent(bool present);
    Engine::Routine Co_FlyOff();

    Engine::Ref<Engine::Transform> m_KeyHoleImage;
    float m_InitialForce = 15.f;  ///< UI units a second.
    float m_MaxXOffset = 1.f;     ///< How far the throw may lean to a side, for each unit upwards.
    float m_Gravity = 10.f;
    float m_AngularVelocity = 180.f;  ///< Degrees a second.

    Engine::Ref<PointerUpDownButton> m_Button;
    Engine::Vec3 m_ImageLocalPosition;
    Engine::Quat m_ImageRotation;
    bool m_LockPresent = false;
};

}  // namespace tarnwick::ZUB::UI
