#pragma once

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

/// Draws the mesh of the object's `MeshFilter`, each submesh with the material of its index.
/// Stored, beside the fields of `Renderer`: "shadows".
class MeshRenderer final : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    /// Only opaque materials cast shadows.
    ShadowCastingMode ShadowCasting() const { return m_Shadows; }
    void SetShadowCasting(ShadowCastingMode mode) { m_Shadows = mode; }

    /// The filter's mesh, or null.
    Mesh* GetMesh() const;

    Bounds WorldBounds() const override;
    std::optional<DrawOrder> OrderIn(const Camera* camera) override;
    void Draw(Painter& painter) override;

private:
    ShadowCastingMode m_Shadows = ShadowCastingMode::On;
    mutable Ref<MeshFilter> m_Filter;
};

}  // namespace Engine
