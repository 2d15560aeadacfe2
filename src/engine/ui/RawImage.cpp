/*
 * Draws a texture as a single quad over the object's rectangle, and marks the mesh dirty on a new
 * texture because the quad is built with it.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"

namespace Engine {

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("texture", &RawImage::m_Texture);
    fields.Add("uvRect", &RawImage::m_UvRect);
}

void RawImage::SetTexture(Ref<Texture> texture) {
    m_Texture = texture;
    SetMeshDirty();
}

void RawImage::PopulateMesh(UIMesh& mesh) {
    mesh.AddQuad(GetRectTransform().GetRect(), GetColor(), m_Texture, m_UvRect);
}

}  // namespace Engine
