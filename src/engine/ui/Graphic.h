#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/ui/UIMesh.h"

namespace Engine {

class Canvas;
class Material;

/// Anything that a canvas draws and pointers can hit. It needs a rectangle transform.
/// Stored: "color", "material", "raycastTarget", and "raycastPadding", which widens the area that pointers hit by left,
/// bottom, right and top.
///
/// The mesh is built only when the graphic is drawn, and again only after its rectangle changed or `SetMeshDirty`.
/// A derived class that overrides `OnEnable` or `OnDisable` calls the base's.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }
    /// A second colour that multiplies the finished mesh and is not stored: how controls show their state.
    Color Tint() const { return m_Tint; }
    void SetTint(Color tint) { m_Tint = tint; }

    /// False for the standard one.
    Ref<Material> GetMaterial() const { return m_Material; }
    void SetMaterial(Ref<Material> material);

    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }
    Vec4 RaycastPadding() const { return m_RaycastPadding; }

    /// The nearest canvas at or above it.
    Ref<Canvas> GetCanvas() const;

    void SetMeshDirty() { m_MeshDirty = true; }

    /// For the canvas: the mesh after its modifiers, for drawing at that many pixels per local unit.
    const UIMesh& CurrentMesh(float pixelsPerUnit);
    /// Whether the mesh is meant to be drawn with its origin on a pixel's corner.
    virtual bool SnapsToPixels() const { return false; }

protected:
    explicit Graphic(bool raycastTarget = true) : m_RaycastTarget(raycastTarget) {}

    /// Fills the empty mesh. This version draws the rectangle in plain colour.
    virtual void PopulateMesh(UIMesh& mesh);
    /// Called before each drawing, for a graphic whose mesh depends on more than its own fields.
    virtual void PrepareMesh(float /*pixelsPerUnit*/) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    Color m_Color = Color::White();
    Color m_Tint = Color::White();
    Ref<Material> m_Material;
    Vec4 m_RaycastPadding;
    bool m_RaycastTarget;

    bool m_MeshDirty = true;
    std::uint32_t m_MeshRectVersion = 0;
    UIMesh m_Mesh;
};

}  // namespace Engine
