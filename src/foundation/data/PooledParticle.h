#pragma once

#include "engine/scene/Component.h"

namespace Kestrune::Pooling {

/// Returns its object to the nearest `ObjectPool` above it when the object's particle system has finished.
class PooledParticle : public Engine::Component {
private:
    void OnCreate() override;
    void OnParticleSystemStopped();
};

}  // namespace Kestrune::Pooling
