#include "procedural/metaballs/MetaballBlur.h"

#include "engine/render/Graphics.h"

namespace Kestrune::Metaballs {

using namespace Engine;

void MetaballBlur::Describe(Fields<MetaballBlur>& fields) {
    fields.Add("iterations", &MetaballBlur::iterations);
    fields.Add("blurSpread", &MetaballBlur::blurSpread);
    fields.Add("blurShader", &MetaballBlur::blurShader);
}

Material& MetaballBlur::material() const {
    if (!s_Material) s_Material = std::make_unique<Material>(*blurShader);
    return *s_Material;
}

void MetaballBlur::OnStart() {
    if (!blurShader || !material().GetShader().IsSupported()) SetEnabled(false);
}

void MetaballBlur::BlitFourTaps(Texture& source, RenderTexture& destination, float offset) const {
    static const PropertyId OFFSET = "_Offset";
    material().SetFloat(OFFSET, offset);
    Graphics::Blit(source, destination, material());
}

void MetaballBlur::FourTapCone(Texture& source, RenderTexture& destination, int iteration) const {
    BlitFourTaps(source, destination, 0.5f + blurSpread * iteration);
}

void MetaballBlur::DownSample4x(Texture& source, RenderTexture& destination) const {
    BlitFourTaps(source, destination, 1.f);
}

void MetaballBlur::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    const Vec2i size = glm::max(source.Size() / 4, 1);
    RenderTexture::Temporary blurred(size);
    DownSample4x(source, *blurred);
    for (int i = 0; i < iterations; ++i) {
        RenderTexture::Temporary next(size);
        FourTapCone(*blurred, *next, i);
        blurred = std::move(next);
    }
    Graphics::Blit(*blurred, destination);
}

}  // namespace Kestrune::Metaballs
