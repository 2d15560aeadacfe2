#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace Kestrune::Metaballs {

/// Blurs its camera's picture at a quarter of the resolution, so that blobs merge once a threshold material shows it.
/// Without a usable shader it disables itself at start.
class MetaballBlur final : public Engine::Component, public Engine::ImageEffect {
public:
    static void Describe(Engine::Fields<MetaballBlur>& fields);

    /// One for all blurs, made from the shader of the first that asks and dropped whenever one is disabled.
    Engine::Material& material() const;

    /// One pass of the blur; each further iteration reaches further.
    void FourTapCone(Engine::Texture& source, Engine::RenderTexture& destination, int iteration) const;
    void DownSample4x(Engine::Texture& source, Engine::RenderTexture& destination) const;
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

private:
    void OnStart() override;
    void OnDisable() override { s_Material.reset(); }
    /// Averages the four points that lie `offset` texels of the source away along both axes.
    void BlitFourTaps(Engine::Texture& source, Engine::RenderTexture& destination, float offset) const;

    static inline std::unique_ptr<Engine::Material> s_Material;

    int iterations = 3;
    float blurSpread = 0.6f;                 ///< In texels per iteration.
    Engine::Ref<Engine::Shader> blurShader;  ///< Reads "_MainTex" and the float "_Offset".
};

}  // namespace Kestrune::Metaballs
