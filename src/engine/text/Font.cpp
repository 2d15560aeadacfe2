/*
 * Opens a font file twice, with FreeType for outlines and metrics and with HarfBuzz for shaping.
 * Shape turns text into glyph ids and positions in ems, free of any pixel size, and Rasterize
 * turns one such id into a coverage bitmap at a given size. Both work on state held in Face (the
 * buffer, the glyph slot, the stroker), so each call sets up what it needs and copies its result
 * out.
 */
#include "engine/text/Font.h"

#include <cmath>

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"
#include "engine/text/Utf8.h"

namespace Engine {

namespace {

/// Pixels in FreeType's 26.6 fixed-point form.
FT_Pos Fixed(float pixels) {
    // 1.5 pixels become 96.
    return std::lround(pixels * 64.f);
}

Font& Shared(Ref<Font>& cache, std::string_view name) {
    if (!cache) cache = Assets::Load<Font>(name);
    return *cache;
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap result{.size = Vec2i(source.width, source.rows)};
    // FreeType measures up to the top row, so the height is taken off: a top of 10 with 12 rows
    // puts the bottom at -2.
    result.bearing = {glyph.left, glyph.top - result.size.y};
    // Walks from the last row up, to store the bottom row first. Only the width is copied, as the
    // pitch may include padding.
    for (int row = result.size.y - 1; row >= 0; --row) {
        const unsigned char* first = source.buffer + row * source.pitch;
        result.coverage.insert(result.coverage.end(), first, first + result.size.x);
    }
    return result;
}

}  // namespace

struct Font::Face {
    // Also runs when the Font constructor throws halfway; the pointers not yet set are null, which
    // these calls accept. The stroker goes before its library, and closing the library closes the
    // FreeType face too.
    ~Face() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    float Ems(int units) const { return static_cast<float>(units) / outlines->units_per_EM; }

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
};

Font::Font(const std::filesystem::path& file) : m_Face(std::make_unique<Face>()) {
    // FreeType returns nonzero on failure, so the chain stops at the first step that fails, and
    // each step relies on those before it. Index 0 takes the first face of a collection.
    if (FT_Init_FreeType(&m_Face->library) || FT_Stroker_New(m_Face->library, &m_Face->stroker) ||
        FT_New_Face(m_Face->library, file.c_str(), 0, &m_Face->outlines) || !FT_IS_SCALABLE(m_Face->outlines)) {
        throw FormatError("This is not a scalable font.");
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    // A new HarfBuzz font is scaled to the face's units per em, which is why Shape can convert its
    // positions with Ems.
    m_Face->shaper = hb_font_create(face);
    // Drops only this function's references; the font keeps the face, and the face keeps the blob.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

// Defined here because Face is incomplete in the header, where its unique_ptr could not be
// destroyed.
Font::~Font() = default;

Font& Font::Bold() {
    static Ref<Font> s_Bold;
    return Shared(s_Bold, "fonts/Quicksand-Bold");
}

Font& Font::Fallback() {
    static Ref<Font> s_Fallback;
    return Shared(s_Fallback, "fonts/wqy-microhei");
}

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(m_Face->outlines, character) != 0;
}

bool Font::HasMissingGlyphs(std::string_view text) const {
    for (std::size_t at = 0; at < text.size(); at = Utf8::Next(text, at)) {
        const char32_t character = Utf8::At(text, at);
        // The fallback is asked last, so it is not loaded for text that this font covers.
        if (!Utf8::IsBlank(character) && !Has(character) && !Fallback().Has(character)) return true;
    }
    return false;
}

bool Font::IsBold() const {
    return (m_Face->outlines->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

float Font::Ascent() const {
    return m_Face->Ems(m_Face->outlines->ascender);
}

float Font::Descent() const {
    // FreeType gives the descender as negative below the baseline, hence the minus.
    return m_Face->Ems(-m_Face->outlines->descender);
}

std::vector<ShapedGlyph> Font::Shape(std::string_view text, std::size_t begin, std::size_t end) const {
    // Ligatures would defeat letter spacing and leave no place for a caret.
    static constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};

    hb_buffer_t* buffer = m_Face->buffer;
    hb_buffer_clear_contents(buffer);
    // The whole text is passed with a range, so the neighbours serve as context and clusters count
    // bytes from the start of the text, not from `begin`.
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), begin, static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Fills in only what is unset: script and language are guessed, while the direction set above
    // stays.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_Face->shaper, buffer, &NO_LIGATURES, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {.id = infos[i].codepoint,
                     .offset = infos[i].cluster,
                     .advance = m_Face->Ems(places[i].x_advance),
                     .shift = {m_Face->Ems(places[i].x_offset), m_Face->Ems(places[i].y_offset)}};
    }
    return glyphs;
}

GlyphBitmap Font::Rasterize(std::uint32_t glyph, const GlyphStyle& style) const {
    FT_Face face = m_Face->outlines;
    const FT_Int32 hinting = style.hinted ? FT_LOAD_TARGET_LIGHT | FT_LOAD_FORCE_AUTOHINT : FT_LOAD_NO_HINTING;
    // At 72 dots per inch a point is a pixel, so the size can be given in pixels.
    if (FT_Set_Char_Size(face, 0, Fixed(style.size), 72, 72) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | hinting)) {
        return {};
    }

    // Small glyphs are thickened sideways only, which keeps their hinted edges on the grid.
    const FT_Pos wider = Fixed(style.thicken);
    const FT_Pos taller = style.hinted ? 0 : wider;
    if (wider > 0) FT_Outline_EmboldenXY(&face->glyph->outline, wider, taller);
    // Emboldening grows the outline to the right and up, so half is taken back to centre it: 0.5
    // pixels are 32 units, of which 16 go left.
    FT_Outline_Translate(&face->glyph->outline, Fixed(style.shift) - wider / 2, -taller / 2);

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape)) return {};
    if (style.outline > 0.f) {
        FT_Stroker_Set(m_Face->stroker, Fixed(style.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border only, which gives a widened solid shape, and frees the glyph it
        // replaces.
        FT_Glyph_StrokeBorder(&shape, m_Face->stroker, false, true);
    }
    GlyphBitmap bitmap;
    // On success the bitmap glyph replaces the outline in `shape`; on failure the outline stays
    // there. Either way one FT_Done_Glyph below frees it.
    if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return bitmap;
}

}  // namespace Engine
