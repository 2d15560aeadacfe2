#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/assets/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/OpacityMap.h"
#include "engine/render/PictureFile.h"

namespace Engine {

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Clamp, Repeat };

/// A picture that shaders sample and code may read and write; (0, 0) is its bottom-left corner.
///
/// It loads from a ".png", ".jpg" or ".svg" file. A JSON file of the same stem may add
/// {"type": "Texture", "wrap": "Repeat", "filter": "Nearest", "scale": 2}, where "scale" enlarges an SVG.
/// Decoding waits for the first use of the pixels and uploading for the first draw, so a run that never draws pays for
/// neither.
class Texture : public Asset {
public:
    /// Raises `ArgumentError` for a size below 1 by 1.
    explicit Texture(Vec2i size, Color32 fill = Color::Clear());
    explicit Texture(Bitmap pixels);
    /// Drawn with mipmaps.
    explicit Texture(PictureFile file, float scale = 1.f);
    ~Texture() override;

    /// One pixel of that colour.
    static Texture& White();
    static Texture& Clear();

    Vec2i Size() const { return m_Size; }
    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }

    TextureFilter Filter() const { return m_Filter; }
    void SetFilter(TextureFilter filter);
    void SetWrap(TextureWrap wrap);

    /// Includes the changes that are not applied yet. The reference lasts until the next change.
    virtual const Bitmap& Pixels();
    /// Raises `OutOfRangeError`.
    Color GetPixel(int x, int y) { return Pixels().At(x, y).ToColor(); }

    /// These change the pixels in memory; what has been drawn stays as it is until `Apply`.
    /// Errors are those of `Bitmap::Paste`.
    void SetPixel(int x, int y, Color32 color) { SetPixels({x, y, 1, 1}, {&color, 1}); }
    void SetPixels(std::span<const Color32> pixels) { SetPixels({0, 0, m_Size.x, m_Size.y}, pixels); }
    virtual void SetPixels(PixelRect block, std::span<const Color32> pixels);
    void Fill(Color32 color);
    /// Lets the changes so far be drawn. Only the rectangle around them is uploaded, and not before the next draw.
    void Apply();

    /// For the drawing code: the GL texture, brought up to date and bound to the active unit.
    virtual std::uint32_t DeviceHandle();

    /// For the drawing code: whether everything that drawing samples from the texture at coordinates inside the box,
    /// as the device holds it, is opaque. False when it cannot tell, as for mipmaps, pixels not yet decoded or
    /// changes not yet applied.
    bool IsOpaqueWhereSampled(Vec2 uvMin, Vec2 uvMax);

    /// Changes whenever what a draw takes from the texture may change: when changes are applied, or set on the device,
    /// when its sampling changes, and when something draws into it other than a camera that draws the same again.
    std::uint32_t Version() const { return m_Version; }
    /// For the drawing code, which writes to the texture on the device.
    void MarkChanged() { ++m_Version; }

protected:
    Texture() = default;

    /// Binds the GL texture, making it first if need be, and returns whether it is new and so has no storage.
    bool BindOrCreate();
    /// Uploads to the bound texture what has been applied since the last time.
    void UploadApplied();
    /// Which texels the device holds opaque, or null when that is not known.
    virtual const OpacityMap* Opacity();

    Vec2i m_Size{1};
    Bitmap m_Pixels;
    OpacityMap m_Opacity;
    std::uint32_t m_Handle = 0;

private:
    void UploadWithMipmaps();

    std::optional<PictureFile> m_File;  ///< Until it is decoded.
    PixelRect m_Changed;                ///< Since the last `Apply`.
    PixelRect m_Stale;                  ///< Applied but not uploaded.
    TextureFilter m_Filter = TextureFilter::Linear;
    TextureWrap m_Wrap = TextureWrap::Clamp;
    bool m_FromFile = false;
    bool m_SamplingStale = true;
    std::uint32_t m_Version = 0;
    std::optional<std::uint32_t> m_OpacityVersion;  ///< Of the pixels that `m_Opacity` was made from.
};

}  // namespace Engine
