#pragma once

#include "debug/demos/pooling/DEMO_ParticlePool.h"

namespace Kestrune::Pooling::Demo {

/// The same for plain objects, which it returns itself.
class DEMO_ObjectPool final : public DEMO_ParticlePool {
public:
    static void Describe(Engine::Fields<DEMO_ObjectPool>& fields) {
        fields.Inherit<DEMO_ParticlePool>();
        fields.Add("m_ReturnToPoolDelay", &DEMO_ObjectPool::m_ReturnToPoolDelay);
    }

private:
    void OnTaken(Engine::Ref<Engine::SceneObject> object) override { StartRoutine(Co_Return(object)); }

    Engine::Routine Co_Return(Engine::Ref<Engine::SceneObject> object) {
        co_await Engine::Seconds(m_ReturnToPoolDelay);
        m_Pool->PoolReturn(object);
    }

    float m_ReturnToPoolDelay = 1.f;  ///< Seconds of scaled time.
};

}  // namespace Kestrune::Pooling::Demo
