/*
 * Caches a graphic's mesh and rebuilds it only on demand, when the dirty flag is set or the
 * rectangle's version has moved on; the enabled modifiers then work on the fresh quads in
 * component order.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/Layout.h"
#include "engine/ui/MeshModifier.h"

namespace Engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::m_Color);
    fields.Add("material", &Graphic::m_Material);
    fields.Add("raycastTarget", &Graphic::m_RaycastTarget);
    fields.Add("raycastPadding", &Graphic::m_RaycastPadding);
}

void Graphic::SetColor(Color color) {
    if (std::exchange(m_Color, color) != color) SetMeshDirty();
}

void Graphic::SetMaterial(Ref<Material> material) {
    m_Material = material;
}

Ref<Canvas> Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

const UIMesh& Graphic::CurrentMesh(float pixelsPerUnit) {
    // Comes before the check, because an override may call SetMeshDirty and needs it to count for
    // this same drawing, as Image does when its texture region changes.
    PrepareMesh(pixelsPerUnit);
    const std::uint32_t rectVersion = GetRectTransform().RectVersion();
    if (!m_MeshDirty && m_MeshRectVersion == rectVersion) return m_Mesh;

    // Reset before building, so that a SetMeshDirty made while the mesh is being filled survives
    // and leads to another build.
    m_MeshDirty = false;
    m_MeshRectVersion = rectVersion;
    m_Mesh.quads.clear();
    PopulateMesh(m_Mesh);
    ForEachEnabled<MeshModifier>(Object(), [&](MeshModifier& modifier) { modifier.ModifyMesh(m_Mesh); });
    return m_Mesh;
}

void Graphic::PopulateMesh(UIMesh& mesh) {
    mesh.AddQuad(GetRectTransform().GetRect(), m_Color);
}

void Graphic::OnEnable() {
    Layout::MarkDirty(GetTransform());
}

void Graphic::OnDisable() {
    Layout::MarkDirty(GetTransform());
}

}  // namespace Engine
