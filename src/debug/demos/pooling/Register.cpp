/*
 * Enters the pooling demo's components in the registry, and Take as a method of DEMO_ParticlePool,
 * from which DEMO_ObjectPool inherits it.
 */
#include "debug/demos/pooling/Register.h"

#include "debug/demos/pooling/DEMO_ObjectPool.h"
#include "debug/demos/pooling/PoolGauge.h"
#include "engine/app/Registry.h"

namespace Kestrune::Pooling::Demo {

void Register(Engine::Registry& registry) {
    registry.AddComponent<DEMO_ObjectPool>();
    registry.AddComponent<DEMO_ParticlePool>();
    registry.AddComponent<PoolGauge>();
    registry.AddMethod("Take", &DEMO_ParticlePool::Take);
}

}  // namespace Kestrune::Pooling::Demo
