#pragma once

#include "debug/demos/levelbuilder/DEMO_LevelManager.h"

namespace Kestrune::LevelBuilder::Demo {

/// Keeps the whole of the manager's level in the view of the perspective camera on its object, from above its start.
/// It sways gently, and glides over when the level changes.
class LevelView final : public Engine::Component {
public:
    static void Describe(Engine::Fields<LevelView>& fields);

private:
    void OnLateUpdate() override;
    /// The nearest place from which a camera with that rotation sees all of the level.
    Engine::Vec3 Viewpoint(const Engine::SceneObject& level, Engine::Quat rotation) const;

    Engine::Ref<DEMO_LevelManager> m_Manager;
    float m_Pitch = 45.f;  ///< Degrees.
    float m_Yaw = 0.f;     ///< From the line between the level's ends.
    float m_Sway = 0.f;
    float m_SwayPeriod = 10.f;  ///< Seconds.
    float m_GlideTime = 0.1f;   ///< Seconds to cover about two thirds of the way.
    bool m_HasArrived = false;
};

}  // namespace Kestrune::LevelBuilder::Demo
