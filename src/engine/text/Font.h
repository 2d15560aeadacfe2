#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

/// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t id = 0;      ///< 0 for a character that the font lacks.
    std::uint32_t offset = 0;  ///< Of its first byte in the text.
    float advance = 0.f;
    Vec2 shift;
};

/// How to turn a glyph into pixels. Lengths are in pixels.
struct GlyphStyle {
    float size = 0.f;
    float shift = 0.f;    ///< To the right, less than a pixel.
    float thicken = 0.f;  ///< Added to the width of each stroke.
    float outline = 0.f;  ///< How far the shape is widened on every side, with round corners.
    bool hinted = false;  ///< Fits horizontal edges to the pixel grid.
};

struct GlyphBitmap {
    Vec2i size;
    Vec2i bearing;                       ///< From the pen to the bottom-left corner.
    std::vector<std::uint8_t> coverage;  ///< Rows from the bottom.
};

/// A typeface from a ".ttf", ".otf" or ".ttc" file.
class Font final : public Asset {
public:
    /// Raises `FormatError` when the file is no scalable font.
    explicit Font(const std::filesystem::path& file);
    ~Font() override;

    /// The default face, which is also that of bold tags.
    static Font& Bold();
    /// For what other fonts lack, Chinese above all. It is large, and opened at the first call.
    static Font& Fallback();

    bool Has(char32_t character) const;
    /// Whether the UTF-8 text holds a visible character that neither this font nor the fallback has.
    bool HasMissingGlyphs(std::string_view text) const;

    bool IsBold() const;
    /// In ems from the baseline, both positive.
    float Ascent() const;
    float Descent() const;

    /// The kerned glyphs of the bytes `begin` to `end`, left to right and without ligatures.
    std::vector<ShapedGlyph> Shape(std::string_view text, std::size_t begin, std::size_t end) const;
    GlyphBitmap Rasterize(std::uint32_t glyph, const GlyphStyle& style) const;

private:
    struct Face;

    std::unique_ptr<Face> m_Face;
};

}  // namespace Engine
