#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

/// A render texture with a recipe: how it starts, and a material that works out each next picture from the last.
///
///     {"type": "CustomRenderTexture", "target": "water/Ripples", "initialColor": "#808080", "material": "water/Step"}
class CustomRenderTexture final : public Asset {
public:
    static void Describe(Fields<CustomRenderTexture>& fields);

    RenderTexture& Target() const { return *m_Target; }

    /// Fills the target with the "initialTexture" if there is one, else with the "initialColor".
    void Initialize();
    /// Passes the target through the material once. The first call initializes it, unless that was done.
    void Update();

private:
    Ref<RenderTexture> m_Target;
    Color m_InitialColor = Color::Clear();
    Ref<Texture> m_InitialTexture;
    Ref<Material> m_Material;
    bool m_Initialized = false;
};

}  // namespace Engine
