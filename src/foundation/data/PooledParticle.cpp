/*
 * Asks the object's particle system at creation to report when it stops, and then hands the whole
 * object back to the pool, which deactivates and queues it.
 */
#include "foundation/data/PooledParticle.h"

#include "engine/render/ParticleSystem.h"
#include "foundation/data/ObjectPool.h"

namespace Kestrune::Pooling {

void PooledParticle::OnCreate() {
    const auto particles = GetComponent<Engine::ParticleSystem>();
    particles->SetStopAction(Engine::ParticleSystem::StopAction::Callback);
    particles->OnStopped.Subscribe(this, &PooledParticle::OnParticleSystemStopped);
}

void PooledParticle::OnParticleSystemStopped() {
    GetComponentInParent<ObjectPool>()->PoolReturn(Object());
}

}  // namespace Kestrune::Pooling
