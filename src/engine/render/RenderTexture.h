#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

enum class TextureFormat {
    Rgba8,
    RgbaHalf,
    RFloat,  ///< The smallest one-channel float format that compute shaders can write. It is never filtered.
    Depth,   ///< No colour; sampled through a `sampler2DShadow`.
};

/// A texture that cameras, blits and compute shaders draw into. It starts transparent black, and takes device memory
/// only from its first use. As a data asset: {"type": "RenderTexture", "size": [512, 512], "format": "Rgba8"}.
class RenderTexture final : public Texture {
public:
    /// A pooled texture of undefined content, which goes back to the pool with this variable.
    class Temporary {
    public:
        explicit Temporary(Vec2i size, TextureFormat format = TextureFormat::Rgba8);
        Temporary(Temporary&& other) noexcept;
        Temporary& operator=(Temporary&& other) noexcept;
        ~Temporary();

        RenderTexture& operator*() const { return *m_Texture; }
        RenderTexture* operator->() const { return m_Texture.get(); }

    private:
        std::unique_ptr<RenderTexture> m_Texture;
    };

    static void Describe(Fields<RenderTexture>& fields);

    RenderTexture() = default;
    /// Raises `ArgumentError` for a size below 1 by 1.
    explicit RenderTexture(Vec2i size, TextureFormat format = TextureFormat::Rgba8);
    ~RenderTexture() override;

    TextureFormat Format() const { return m_Format; }

    /// Reads back from the device, which waits for all drawing: not for every frame. Float channels are clamped.
    const Bitmap& Pixels() override;
    /// The same with the channels as they are.
    std::vector<Vec4> ReadValues();

    std::uint32_t DeviceHandle() override;
    std::uint32_t DeviceFormat() const;
    /// For the drawing code: makes this the GL draw target, and so changes its `Version`. The depth buffer is made when
    /// first asked for.
    void BindAsTarget(bool withDepth = false);
    /// The same for drawing that the caller knows to give the texture the pixels that it holds, so that what shows it
    /// need not be drawn again.
    void BindToDrawAgain(bool withDepth);

    /// For the runtime: frees the pooled textures that have lain unused for a while, or all of them.
    static void TrimPool(bool all);

private:
    /// What is drawn into it is not known.
    const OpacityMap* Opacity() override { return nullptr; }
    void Configure();
    void CreateStorage();

    TextureFormat m_Format = TextureFormat::Rgba8;
    std::uint32_t m_Framebuffer = 0;
    std::uint32_t m_DepthBuffer = 0;
};

}  // namespace Engine
