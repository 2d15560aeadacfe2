/*
 * Lays out a string and turns it into textured quads, with the layout cached in two stages.
 * Shaped() parses the text and shapes it with the font and spacing; Arranged() then fits the
 * result into the rectangle. Reshape() drops both stages, Rearrange() only the second, and a new
 * outline colour just the mesh. PrepareMesh() updates the raster scale that PopulateMesh() uses to
 * pick glyph images.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/Layout.h"

namespace Engine {

namespace {

/// Up to this many pixels, glyphs are hinted and placed to a quarter of a pixel. Larger ones gain nothing from either.
constexpr float SMALL_SIZE = 40.f;
/// In ems: what makes the fallback font's strokes as heavy as the bold font's beside them.
constexpr float THICKENING = 0.03f;

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("text", &Text::m_Text);
    fields.Add("font", &Text::m_Font);
    fields.Add("size", &Text::m_Size);
    fields.Add("minSize", &Text::m_MinSize);
    fields.Add("alignment", &Text::m_Alignment);
    fields.Add("wrap", &Text::m_Wrap);
    fields.Add("richText", &Text::m_RichText);
    fields.Add("lineSpacing", &Text::m_LineSpacing);
    fields.Add("letterSpacing", &Text::m_LetterSpacing);
    fields.Add("outlineWidth", &Text::m_OutlineWidth);
    fields.Add("outlineColor", &Text::m_OutlineColor);
    fields.Add("sprites", &Text::m_Sprites);
}

void Text::SetText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    Reshape();
}

Ref<Font> Text::GetFont() const {
    return m_Font ? m_Font : Font::Bold();
}

void Text::SetFontSize(float size) {
    if (std::exchange(m_Size, size) != size) Rearrange();
}

void Text::SetMinFontSize(float size) {
    if (std::exchange(m_MinSize, size) != size) Rearrange();
}

void Text::SetAlignment(Alignment alignment) {
    if (std::exchange(m_Alignment, alignment) != alignment) Rearrange();
}

void Text::SetWrap(bool wrap) {
    if (std::exchange(m_Wrap, wrap) != wrap) Rearrange();
}

void Text::SetRichText(bool rich) {
    if (std::exchange(m_RichText, rich) != rich) Reshape();
}

void Text::SetOutlineColor(Color color) {
    if (std::exchange(m_OutlineColor, color) != color) SetMeshDirty();
}

// Both flags must fall together: Arranged() tests only its own, and would otherwise return the
// layout of the old text.
void Text::Reshape() {
    m_IsShaped = false;
    Rearrange();
}

void Text::Rearrange() {
    m_IsArranged = false;
    SetMeshDirty();
    Layout::MarkDirty(GetTransform());
}

// Names listed in "sprites" win over assets of the same name.
Ref<Sprite> Text::FindSprite(const std::string& name) const {
    const auto listed = m_Sprites.find(name);
    return listed != m_Sprites.end() ? listed->second : Assets::Find<Sprite>(name);
}

TextLayout& Text::Shaped() {
    if (m_IsShaped) return m_Layout;
    m_Layout.Shape(m_RichText ? RichText::Parse(m_Text) : RichText::Plain(m_Text), *GetFont(),
                   {.lineSpacing = m_LineSpacing, .letterSpacing = m_LetterSpacing}, [this](const std::string& name) {
                       const Ref<Sprite> sprite = FindSprite(name);
                       // The width for each unit of height: a sprite of 64 by 32 gives 2. An
                       // unknown name gives 0.
                       return sprite ? sprite->Size().x / sprite->Size().y : 0.f;
                   });
    m_IsShaped = true;
    return m_Layout;
}

const TextLayout& Text::Arranged() {
    const Rect& rect = GetRectTransform().GetRect();
    // The rectangle is compared as well, because it can change without any setter of this class
    // being called.
    if (m_IsArranged && rect == m_ArrangedRect) return m_Layout;
    Shaped().Arrange({.rect = rect, .size = m_Size, .minSize = m_MinSize, .wrap = m_Wrap, .alignment = m_Alignment});
    m_IsArranged = true;
    m_ArrangedRect = rect;
    return m_Layout;
}

float Text::PreferredWidth() {
    // An infinite width leaves no line a reason to wrap.
    return Shaped().Measure(m_Size, std::numeric_limits<float>::infinity()).x;
}

float Text::PreferredHeight() {
    // A wrapped height depends on the rectangle's present width, so one measured before the width
    // is settled goes out of date.
    const float width = m_Wrap ? GetRectTransform().GetRect().width : std::numeric_limits<float>::infinity();
    return Shaped().Measure(m_Size, width).y;
}

bool Text::Overflows() {
    return Arranged().Overflows();
}

bool Text::HasMissingGlyphs() {
    return Shaped().HasMissingGlyphs();
}

LayoutSize Text::Measure(Axis axis) {
    return {.preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::PrepareMesh(float pixelsPerUnit) {
    if (m_RasterScale.Follow(pixelsPerUnit, Time::FrameCount())) SetMeshDirty();
    // The quads hold textures and uv rectangles taken from the glyph cache, so a new cache version
    // means fetching them again.
    if (std::exchange(m_AtlasVersion, GlyphCache::Version()) != GlyphCache::Version()) SetMeshDirty();
}

void Text::PopulateMesh(UIMesh& mesh) {
    // All outlines go in before any ink, so that a glyph's outline never covers its neighbour's
    // ink.
    if (m_OutlineWidth > 0.f) AddGlyphs(mesh, true);
    AddGlyphs(mesh, false);
    AddSprites(mesh);
}

void Text::AddGlyphs(UIMesh& mesh, bool outlines) {
    const TextLayout& layout = Arranged();
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        // A glyph without a font is a sprite, which AddSprites() draws.
        if (!glyph.font || glyph.blank) continue;
        const RichText::Span& span = layout.SpanOf(glyph);
        const float size = layout.FontSize() * span.scale;
        // Limits the scale so that the glyph with its outline on both sides fits MAX_SIZE. At size
        // 100 with an outline of 4 the scale is at most MAX_SIZE / 108. The quad is divided by
        // this same scale below, so a capped glyph gets coarser but keeps its size on the canvas.
        const float scale = std::min(m_RasterScale.Value(), GlyphCache::MAX_SIZE / (size + 2.f * m_OutlineWidth));
        const bool small = size * scale <= SMALL_SIZE;

        const Vec2 exact = glyph.pen * scale;
        // Splits the position into a whole pixel and a shift for the cache. A small glyph at 10.3
        // snaps to 10.25, giving pen 10 and shift 0.25; at 10.9 it snaps to 11 with shift 0. Large
        // glyphs always get shift 0, and y is always whole, which limits how many variants of a
        // glyph are requested.
        const float x = small ? std::round(exact.x * 4.f) / 4.f : std::round(exact.x);
        const Vec2 pen(std::floor(x), std::round(exact.y));
        // The cache works in pixels, hence the factor `scale` on each length. For a glyph of 32
        // pixels the thickening is 0.03 * 32 = 0.96 pixels.
        const GlyphCache::Entry& entry = GlyphCache::Get(*glyph.font, glyph.id,
                                                         {.size = size * scale,
                                                          .shift = x - pen.x,
                                                          .thicken = glyph.thicken ? THICKENING * size * scale : 0.f,
                                                          .outline = outlines ? m_OutlineWidth * scale : 0.f,
                                                          .hinted = small});
        if (!entry.region.texture) continue;

        // The label's own alpha is set to 1 here because Alpha() is multiplied in below. A tag's
        // or outline's alpha stays, so 0.5 there and an Alpha() of 0.5 give 0.25.
        const Color ink = outlines ? m_OutlineColor : span.color.value_or(GetColor().WithAlpha(1.f));
        mesh.AddQuad(Rect::FromMinMax((pen + entry.pixels.Min()) / scale, (pen + entry.pixels.Max()) / scale),
                     ink.WithAlpha(ink.a * Alpha()), entry.region.texture, entry.region.uv);
    }
}

void Text::AddSprites(UIMesh& mesh) {
    const TextLayout& layout = Arranged();
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        const RichText::Span& span = layout.SpanOf(glyph);
        const Ref<Sprite> sprite = glyph.font ? nullptr : FindSprite(span.sprite);
        if (!sprite) continue;
        const float size = layout.FontSize() * span.scale;
        // The lower edge lies SPRITE_DROP ems below the pen, measured at the span's size.
        const Rect rect{glyph.pen.x, glyph.pen.y - TextLayout::SPRITE_DROP * size, glyph.advance * layout.FontSize(),
                        TextLayout::SPRITE_HEIGHT * size};
        // The argument is screen pixels for each unit of the sprite: at a raster scale of 2, a
        // sprite 60 high drawn 30 high needs 2 * 30 / 60 = 1.
        const TextureRegion region = sprite->Region(m_RasterScale.Value() * rect.height / sprite->Size().y);
        // The label's colour does not tint sprites, only a tag's does; they still fade with
        // Alpha().
        const Color tint = span.color.value_or(Color::White());
        mesh.AddQuad(rect, tint.WithAlpha(tint.a * Alpha()), region.texture, region.uv);
    }
}

}  // namespace Engine
