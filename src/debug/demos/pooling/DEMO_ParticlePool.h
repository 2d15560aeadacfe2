#pragma once

#include "engine/input/InputEvent.h"
#include "foundation/data/ObjectPool.h"

namespace Kestrune::Pooling::Demo {

/// Takes a copy from its pool at each press of a key, and puts it somewhere. The copy finds its own way back.
class DEMO_ParticlePool : public Engine::Component {
public:
    /// Half the side of the square in which the copies appear.
    static constexpr float POSITION_DELTA = 5.f;

    static void Describe(Engine::Fields<DEMO_ParticlePool>& fields);

    static Engine::Vec3 GetRandomPosition();

    /// What the key does.
    void Take();

protected:
    virtual void OnTaken(Engine::Ref<Engine::SceneObject> /*object*/) {}

    Engine::Ref<ObjectPool> m_Pool;

private:
    void OnUpdate() override;

    Engine::Key m_PoolTakeKeyCode = Engine::Key::Space;
};

}  // namespace Kestrune::Pooling::Demo
