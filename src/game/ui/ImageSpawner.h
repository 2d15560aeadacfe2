#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "foundation/wendle/ProtectedSingletonBehaviour.h"

namespace tarnwick::ZUB::UI {

/// Flies a picture of a key from the well to the key counter. Its canvas is drawn by the scene's camera, so that both
/// share world coordinates.
class ImageSpawner : public Wendle::Patterns::ProtectedSingletonBehaviour<ImageSpawner> {
public:
    static inline Engine::Event<> OnKeyReachedDestination;

    static void Describe(Engine::Fields<ImageSpawner>& fields);

    static void SpawnKey(Engine::Vec3 worldPosition);
    /// A copy of the template under the spawner.
    static Engine::Ref<Engine::SceneObject> Spawn(Engine::Ref<Engine::SceneObject> original,
                                                  Engine::Vec3 worldPosition);

private:
    void OnUpdate() override;
    Engine::Routine Co_FlyKey(Engine::Vec3 worldPosition);

    Engine::Ref<Engine::SceneObject> m_KeyTemplate;
    Engine::Curve m_KeyForwardCurve =
        Engine::Curve::Linear();        ///< The share of the way done, over the share of the time.
    Engine::Curve m_KeyRightCurve;      ///< The sideways swing, over the share of the time.
    float m_KeyRightAmpFactor = 0.01f;  ///< World units for a swing of 1.
    float m_KeyDuration = 1.3f;
    Engine::Ref<Engine::Transform> m_KeyDestinationTransform;
};

}  // namespace tarnwick::ZUB::UI
