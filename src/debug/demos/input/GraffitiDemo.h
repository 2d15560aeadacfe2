#pragma once

#include <optional>

#include "debug/demos/input/GraffitiControls.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Transform.h"

namespace Kestrune::Graffiti::Demo {

/// Spray painting: a camera of the scene draws the spray into a texture that it never clears.
class GraffitiDemo : public Engine::Component {
public:
    static void Describe(Engine::Fields<GraffitiDemo>& fields);

    void SetSprayColor(Engine::Color color);
    void ClearTexture();

private:
    void OnCreate() override;
    void OnUpdate() override;

    Engine::Ref<Engine::SceneObject> m_Spray;
    Engine::Ref<Engine::RenderTexture> m_GraffitiTexture;
    Engine::Ref<Engine::Transform> m_ColorPanel;  ///< Each child is a button whose image has the colour that it picks.

    std::optional<GraffitiControls> m_Controls;
};

}  // namespace Kestrune::Graffiti::Demo
