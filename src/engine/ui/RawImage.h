#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// A texture or render texture stretched over the rectangle. Stored: "texture", "uvRect".
class RawImage : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);

    Ref<Texture> GetTexture() const { return m_Texture; }
    void SetTexture(Ref<Texture> texture);

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    Ref<Texture> m_Texture;
    Rect m_UvRect{0.f, 0.f, 1.f, 1.f};
};

}  // namespace Engine
