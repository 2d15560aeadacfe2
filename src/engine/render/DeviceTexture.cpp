/*
 * Queues blocks of pixels in memory and uploads them when the device handle is next asked for,
 * after which the copies are released. The opacity map is updated at once and stays.
 */
#include "engine/render/DeviceTexture.h"

#include "engine/core/Errors.h"
#include "engine/render/Gl.h"

namespace Engine {

DeviceTexture::DeviceTexture(Vec2i size) {
    m_Size = size;
    m_Opacity = OpacityMap(size);
}

DeviceTexture::DeviceTexture(Bitmap picture) : DeviceTexture(picture.size) {
    // The opacity has to be taken before the picture is moved into the queue.
    m_Opacity.Set({0, 0, m_Size.x, m_Size.y}, picture.pixels);
    m_Waiting.emplace_back(Vec2i(), std::move(picture));
}

const Bitmap& DeviceTexture::Pixels() {
    throw InvalidOperationError("This texture keeps no pixels to read.");
}

void DeviceTexture::SetPixels(PixelRect block, std::span<const Color32> pixels) {
    if (!block.FitsIn(m_Size)) throw OutOfRangeError("The block does not lie inside the texture.");
    Bitmap picture(block.Size());
    // The upload comes later, in `DeviceHandle`, so the caller's pixels are copied.
    picture.Paste({0, 0, block.width, block.height}, pixels);
    m_Opacity.Set(block, picture.pixels);
    m_Waiting.emplace_back(block.Min(), std::move(picture));
    MarkChanged();
}

std::uint32_t DeviceTexture::DeviceHandle() {
    if (BindOrCreate()) glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, m_Size.x, m_Size.y);
    // The exchange empties the queue, so each block is uploaded once. They go in the order they
    // were set, and where two overlap the later one wins.
    for (const auto& [corner, picture] : std::exchange(m_Waiting, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        picture.pixels.data());
    }
    return m_Handle;
}

}  // namespace Engine
