#pragma once

#include "procedural/fluid/NSFluids.h"

namespace Kestrune::NavierStokesFluids {

/// Steps a fluid every frame, and stirs it where the held pointer meets a collider, whose x-z footprint is the tank.
class NSFluidsControls final : public Engine::Component {
public:
    static void Describe(Engine::Fields<NSFluidsControls>& fields);

private:
    void OnUpdate() override;
    void StirAtPointer();

    Engine::Ref<NSFluids> m_NsFluids;
    Engine::LayerMask m_HitMask = Engine::LayerMask::Everything();
    Engine::Ref<Engine::Camera> m_Camera;
};

}  // namespace Kestrune::NavierStokesFluids
