/*
 * Flies copies of the key template along a curved path to a fixed destination and reports each
 * arrival. The static calls go through the single instance, which runs the routines and is the
 * parent of the copies, so it has to exist before they are used.
 */
#include "game/ui/ImageSpawner.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;

void ImageSpawner::Describe(Fields<ImageSpawner>& fields) {
    fields.Add("m_KeyTemplate", &ImageSpawner::m_KeyTemplate);
    fields.Add("m_KeyForwardCurve", &ImageSpawner::m_KeyForwardCurve);
    fields.Add("m_KeyRightCurve", &ImageSpawner::m_KeyRightCurve);
    fields.Add("m_KeyRightAmpFactor", &ImageSpawner::m_KeyRightAmpFactor);
    fields.Add("m_KeyDuration", &ImageSpawner::m_KeyDuration);
    fields.Add("m_KeyDestinationTransform", &ImageSpawner::m_KeyDestinationTransform);
}

void ImageSpawner::SpawnKey(Vec3 worldPosition) {
    Instance()->StartRoutine(Instance()->Co_FlyKey(worldPosition));
}

Ref<SceneObject> ImageSpawner::Spawn(Ref<SceneObject> original, Vec3 worldPosition) {
    return Instantiate(original, worldPosition, Quat(), Instance()->GetTransform());
}

void ImageSpawner::OnUpdate() {
    if (Input::GetKeyDown(Key::U)) SpawnKey({});
}

Routine ImageSpawner::Co_FlyKey(Vec3 worldPosition) {
    const Ref<Transform> key = Spawn(m_KeyTemplate, worldPosition)->GetTransform();
    const Vec2 origin = worldPosition;
    // Measured once at the start, so the key keeps its aim even if the destination moves during
    // the flight.
    const Vec2 way = Vec2(m_KeyDestinationTransform->Position()) - origin;
    // The way turned by a quarter and cut to a fixed length, so the swing does not grow with the
    // distance. A way of (3, 4) gives (-0.8, 0.6) before the factor.
    const Vec2 side = Normalized(Vec2(-way.y, way.x)) * m_KeyRightAmpFactor;

    for (float clock = 0.f; clock < m_KeyDuration; clock += Time::DeltaTime()) {
        const float t = clock / m_KeyDuration;
        key->SetPosition({origin + way * m_KeyForwardCurve.Evaluate(t) + side * m_KeyRightCurve.Evaluate(t), 0.f});
        // Zero depth in the world need not be zero depth under the parent, so the key is put back
        // into the parent's plane.
        key->SetLocalPosition({Vec2(key->LocalPosition()), 0.f});
        co_await NextFrame();
    }
    Destroy(key->Object());
    // Raised after the copy is destroyed, once for each key.
    OnKeyReachedDestination.Raise();
}

}  // namespace tarnwick::ZUB::UI
