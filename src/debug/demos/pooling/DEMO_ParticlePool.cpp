/*
 * Polls the key in each update and, on a press, takes an object from the pool, moves it to a
 * random place and hands it to OnTaken, the hook through which a derived class can arrange its
 * return.
 */
#include "debug/demos/pooling/DEMO_ParticlePool.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"

namespace Kestrune::Pooling::Demo {

using namespace Engine;

void DEMO_ParticlePool::Describe(Fields<DEMO_ParticlePool>& fields) {
    fields.Add("m_Pool", &DEMO_ParticlePool::m_Pool);
    fields.Add("m_PoolTakeKeyCode", &DEMO_ParticlePool::m_PoolTakeKeyCode);
}

Vec3 DEMO_ParticlePool::GetRandomPosition() {
    // Only x and y vary, each between -5 and 5; z stays at 1.
    return {Random().Range(-POSITION_DELTA, POSITION_DELTA), Random().Range(-POSITION_DELTA, POSITION_DELTA), 1.f};
}

void DEMO_ParticlePool::Take() {
    const Ref<SceneObject> object = m_Pool->PoolTake();
    // Placed before the hook runs, so that an override of OnTaken finds the object at its new
    // position.
    object->GetTransform().SetPosition(GetRandomPosition());
    OnTaken(object);
}

void DEMO_ParticlePool::OnUpdate() {
    if (Input::GetKeyDown(m_PoolTakeKeyCode)) Take();
}

}  // namespace Kestrune::Pooling::Demo
