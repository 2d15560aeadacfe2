/*
 * Overwrites the vertex colours of a quad to draw a gradient. The setters fill the four corner
 * colours, `RefreshColorArray` packs them and marks the mesh dirty, and `ModifyMesh` applies them
 * when the mesh is rebuilt.
 */
#include "game/tools/ArtPalettePreviewMeshEffect.h"

namespace tarnwick::ZUB {

using namespace Engine;

void ArtPalettePreviewMeshEffect::Describe(Fields<ArtPalettePreviewMeshEffect>& fields) {
    fields.Add("m_BottomLeftColor", &ArtPalettePreviewMeshEffect::m_BottomLeftColor);
    fields.Add("m_BottomRightColor", &ArtPalettePreviewMeshEffect::m_BottomRightColor);
    fields.Add("m_TopLeftColor", &ArtPalettePreviewMeshEffect::m_TopLeftColor);
    fields.Add("m_TopRightColor", &ArtPalettePreviewMeshEffect::m_TopRightColor);
}

void ArtPalettePreviewMeshEffect::SetVerticalGradient(Color topColor, Color bottomColor) {
    m_TopLeftColor = m_TopRightColor = topColor;
    m_BottomLeftColor = m_BottomRightColor = bottomColor;
    RefreshColorArray();
}

void ArtPalettePreviewMeshEffect::SetHorizontalGradient(Color leftColor, Color rightColor) {
    m_TopLeftColor = m_BottomLeftColor = leftColor;
    m_TopRightColor = m_BottomRightColor = rightColor;
    RefreshColorArray();
}

void ArtPalettePreviewMeshEffect::RefreshColorArray() {
    // `ModifyMesh` pairs these with the quad's corners by index, so the order counts: up the left
    // side, then down the right. Another order would twist the gradient.
    m_Colors = {m_BottomLeftColor, m_TopLeftColor, m_TopRightColor, m_BottomRightColor};
    SetMeshDirty();
}

void ArtPalettePreviewMeshEffect::ModifyMesh(UIMesh& mesh) {
    // An image may have nothing to draw, and then there is no first quad.
    if (mesh.quads.empty()) return;
    for (std::size_t corner = 0; corner < m_Colors.size(); ++corner)
        mesh.quads[0].corners[corner].color = m_Colors[corner];
}

}  // namespace tarnwick::ZUB
