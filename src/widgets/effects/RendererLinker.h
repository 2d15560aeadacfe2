#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Kestrune::Widgets {

/// Swaps the materials of the renderer on its object, and remembers the first ones.
class RendererLinker : public Engine::Component {
public:
    /// Into every slot.
    void SwitchMaterial(Engine::Ref<Engine::Material> material);
    void ResetMaterial();

private:
    void OnCreate() override { Link(); }
    void Link();

    Engine::Ref<Engine::Renderer> m_Renderer;
    std::vector<Engine::Ref<Engine::Material>> m_DefaultMaterials;
};

}  // namespace Kestrune::Widgets
