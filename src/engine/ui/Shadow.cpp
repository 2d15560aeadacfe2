/*
 * Doubles a graphic's mesh so that a recoloured, offset set of quads is drawn before the untouched
 * ones.
 */
#include "engine/ui/Shadow.h"

namespace Engine {

void Shadow::Describe(Fields<Shadow>& fields) {
    fields.Add("color", &Shadow::m_Color);
    fields.Add("distance", &Shadow::m_Distance);
}

void Shadow::SetEffectColor(Color color) {
    m_Color = color;
    SetMeshDirty();
}

void Shadow::ModifyMesh(UIMesh& mesh) {
    const std::size_t count = mesh.quads.size();
    mesh.quads.resize(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        // Later quads lie on top, so the originals are copied behind the first half before that
        // half becomes the shadow.
        mesh.quads[count + i] = mesh.quads[i];
        for (UIVertex& corner : mesh.quads[i].corners) {
            corner.position += m_Distance;
            corner.color = m_Color.WithAlpha(m_Color.a * corner.color.ToColor().a);
        }
    }
}

}  // namespace Engine
