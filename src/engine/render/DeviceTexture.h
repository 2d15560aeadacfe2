#pragma once

#include <utility>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

/// A texture that is only drawn, and so keeps no copy of its pixels once the device has them: for atlas pages and
/// rasterized sprites. A block that is set shows without `Apply`; what was never set is undefined.
class DeviceTexture final : public Texture {
public:
    explicit DeviceTexture(Vec2i size);
    explicit DeviceTexture(Bitmap picture);

    /// Raises `InvalidOperationError`. Blit to a `RenderTexture` to read it.
    const Bitmap& Pixels() override;
    void SetPixels(PixelRect block, std::span<const Color32> pixels) override;
    std::uint32_t DeviceHandle() override;

private:
    const OpacityMap* Opacity() override { return &m_Opacity; }

    std::vector<std::pair<Vec2i, Bitmap>> m_Waiting;  ///< Each with its lower-left corner.
};

}  // namespace Engine
