/*
 * Shapes a text into glyphs measured in ems and places them as lines in a box. `Shape` comes
 * first: it picks a font for each run, gathers the glyphs and marks where lines may break.
 * `Arrange` then settles the font size, breaks the lines and sets each glyph's pen, and can be
 * repeated for other boxes without shaping again. Measuring, fitting and arranging all go through
 * `BreakLines`, so they agree on where lines end. Glyphs keep plain pointers to their fonts, which
 * must outlive them.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include "engine/core/Errors.h"
#include "engine/text/Utf8.h"

namespace Engine {

namespace {

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
/// In ems. It lets a text fit the very width that it asked for, whatever the rounding.
constexpr float TOLERANCE = 0.002f;
constexpr int SHRINK_STEPS = 10;

// Built on first use and then shared by all layouts, so a caller must set its own text before
// asking for boundaries.
icu::BreakIterator& LineBreaker() {
    static const std::unique_ptr<icu::BreakIterator> BREAKER = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    }();
    if (!BREAKER) throw Error("The rules for breaking lines are missing.");
    return *BREAKER;
}

// A character that neither font has stays with the preferred one and shows up there as a missing
// glyph. Blanks stay too, as they need no glyph.
const Font& FontFor(char32_t character, const Font& preferred) {
    const bool stays = preferred.Has(character) || Utf8::IsBlank(character) || !Font::Fallback().Has(character);
    return stays ? preferred : Font::Fallback();
}

}  // namespace

void TextLayout::Shape(RichText text, const Font& font, Style style,
                       FunctionRef<float(const std::string&)> spriteAspect) {
    m_Text = std::move(text);
    m_Ascent = font.Ascent();
    m_LineHeight = font.Ascent() + font.Descent();
    m_LineSpacing = style.lineSpacing;
    m_HasMissingGlyphs = false;
    m_Glyphs.clear();
    // The old lines index glyphs that are gone; `Arrange` has to fill them again.
    m_Lines.clear();

    for (std::uint32_t index = 0; index < m_Text.spans.size(); ++index) {
        const RichText::Span& span = m_Text.spans[index];
        if (span.sprite.empty()) {
            ShapeSpan(index, span.bold && !font.IsBold() ? Font::Bold() : font, style.letterSpacing);
            continue;
        }
        Glyph& glyph = m_Glyphs.emplace_back();
        glyph.offset = span.begin;
        glyph.span = index;
        // A sprite twice as wide as high, in a span of scale 1.5, advances 3 ems. An unknown
        // sprite has aspect 0 and so counts as missing.
        glyph.advance = spriteAspect(span.sprite) * SPRITE_HEIGHT * span.scale;
        m_HasMissingGlyphs |= glyph.advance == 0.f;
    }
    MarkBreaks();
}

void TextLayout::ShapeSpan(std::uint32_t index, const Font& font, float letterSpacing) {
    const RichText::Span& span = m_Text.spans[index];
    // Cut only at the end, so that offsets into this view are also offsets into `m_Text`.
    const std::string_view text = std::string_view(m_Text.text).substr(0, span.end);
    for (std::size_t begin = span.begin, end = begin; begin < span.end; begin = end) {
        // The run grows while the same font is chosen. Its first character matches by definition,
        // so each round moves on.
        const Font& runFont = FontFor(Utf8::At(text, begin), font);
        while (end < span.end && &FontFor(Utf8::At(text, end), font) == &runFont) end = Utf8::Next(text, end);

        for (const ShapedGlyph& shaped : runFont.Shape(text, begin, end)) {
            const char32_t character = Utf8::At(text, shaped.offset);
            Glyph glyph{shaped, &runFont, index};
            glyph.blank = Utf8::IsBlank(character);
            glyph.thicken = font.IsBold() && !runFont.IsBold();
            glyph.endsLine = character == '\n';
            // Line ends take no width. Letter spacing grows with the span: (0.5 + 0.1) at scale 2
            // gives 1.2 ems.
            glyph.advance = character == '\n' || character == '\r' ? 0.f : (glyph.advance + letterSpacing) * span.scale;
            glyph.shift *= span.scale;
            // Glyph 0 is what a font gives for a character it lacks.
            m_HasMissingGlyphs |= glyph.id == 0 && !glyph.blank;
            m_Glyphs.push_back(glyph);
        }
    }
}

void TextLayout::MarkBreaks() {
    if (m_Glyphs.size() < 2) return;
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer text(utext_openUTF8(nullptr, m_Text.text.data(), m_Text.text.size(), &status));
    icu::BreakIterator& breaker = LineBreaker();
    breaker.setText(text.getAlias(), status);
    for (std::size_t i = 1; i < m_Glyphs.size(); ++i) {
        // ICU counts UTF-8 text in bytes, as the glyphs do. Glyphs with the same offset belong
        // together and must not be parted, even at a boundary.
        const std::uint32_t offset = m_Glyphs[i].offset;
        m_Glyphs[i - 1].mayEndLine = offset != m_Glyphs[i - 1].offset && breaker.isBoundary(offset);
    }
}

// Adds glyphs until one passes the limit, then goes back to the last permitted break. With glyphs
// of 1 em and a limit of 5, "aaa bbb" passes it at the second b and yields "aaa " with width 3.
// Blanks move the pen but not the width, so trailing ones may hang over the limit.
TextLayout::Line TextLayout::NextLine(std::size_t begin, float maxEms, bool& splitsWord) const {
    Line line{.begin = begin, .end = begin, .scale = 0.f};
    std::optional<Line> toLastBreak;
    float pen = 0.f;
    while (line.end < m_Glyphs.size()) {
        const Glyph& glyph = m_Glyphs[line.end];
        pen += glyph.advance;
        if (!glyph.blank) {
            // A line takes at least one glyph however narrow the box is, or `BreakLines` would
            // never advance.
            if (pen > maxEms + TOLERANCE && line.end > begin) {
                splitsWord |= !toLastBreak;
                return toLastBreak.value_or(line);
            }
            line.width = pen;
        }
        line.scale = std::max(line.scale, SpanOf(glyph).scale);
        ++line.end;
        if (glyph.endsLine) break;
        if (glyph.mayEndLine) toLastBreak = line;
    }
    return line;
}

TextLayout::Extent TextLayout::BreakLines(float maxEms, std::vector<Line>* lines) const {
    Extent extent;
    for (std::size_t begin = 0; begin < m_Glyphs.size();) {
        const Line line = NextLine(begin, maxEms, extent.splitsWord);
        if (lines) lines->push_back(line);
        begin = line.end;
        extent.ems.x = std::max(extent.ems.x, line.width);
        // Line spacing counts between lines, not below the last: two lines of height 1.2 at
        // spacing 1.5 take 1.8 + 1.2 = 3 ems.
        extent.ems.y += m_LineHeight * line.scale * (begin < m_Glyphs.size() ? m_LineSpacing : 1.f);
    }
    return extent;
}

Vec2 TextLayout::Measure(float size, float width) const {
    return size > 0.f ? BreakLines(width / size, nullptr).ems * size : Vec2();
}

bool TextLayout::Fits(const Box& box, float size) const {
    const Vec2 room = box.rect.Size() / size;
    const Extent extent = BreakLines(box.wrap ? room.x : UNLIMITED, nullptr);
    // The blank margins of the first and last lines may stick out.
    const float inkHeight = extent.ems.y - std::max(m_LineHeight - 1.f, 0.f);
    return !extent.splitsWord && extent.ems.x <= room.x + TOLERANCE && inkHeight <= room.y + TOLERANCE;
}

// Halves the range between a size taken as fitting and one known to be too large. Ten steps narrow
// 20..40 to about 0.02. The smallest size is returned even if it does not fit, which `Arrange`
// then reports as overflow.
float TextLayout::FittingSize(const Box& box) const {
    if (box.minSize <= 0.f || box.minSize >= box.size || Fits(box, box.size)) return box.size;
    float fitting = box.minSize;
    float tooLarge = box.size;
    for (int step = 0; step < SHRINK_STEPS; ++step) {
        const float size = (fitting + tooLarge) / 2.f;
        (Fits(box, size) ? fitting : tooLarge) = size;
    }
    return fitting;
}

void TextLayout::Arrange(const Box& box) {
    // Kept above zero because the size is divided by below and in `Fits`.
    m_FontSize = std::max(FittingSize(box), std::numeric_limits<float>::epsilon());
    m_Overflows = !m_Glyphs.empty() && !Fits(box, m_FontSize);
    m_Lines.clear();
    const float height = BreakLines(box.wrap ? box.rect.width / m_FontSize : UNLIMITED, &m_Lines).ems.y * m_FontSize;

    const Vec2 share = SpareShare(box.alignment);
    // The y axis points up. A text 60 high in a box of 100 with a share of 0.5 starts 20 below the
    // upper edge. If the text is too high, the spare room is negative and it sticks out.
    float top = box.rect.Max().y - (box.rect.height - height) * share.y;
    Vec2 pen(box.rect.x + box.rect.width * share.x, top);
    for (const Line& line : m_Lines) {
        pen.x = box.rect.x + (box.rect.width - line.width * m_FontSize) * share.x;
        // All glyphs of a line stand on one baseline, placed by the largest scale among them.
        pen.y = top - m_Ascent * line.scale * m_FontSize;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            m_Glyphs[i].pen = pen + m_Glyphs[i].shift * m_FontSize;
            pen.x += m_Glyphs[i].advance * m_FontSize;
        }
        top -= m_LineHeight * line.scale * m_LineSpacing * m_FontSize;
    }
    // The end of the last line, or the aligned position in an empty box, where the caret of an
    // empty text goes.
    m_EndX = pen.x;
}

// The view points into `m_Text` and lasts until the next `Shape`. It ends where the first dropped
// blank begins.
std::string_view TextLayout::LineText(std::size_t index) const {
    const Line& line = m_Lines.at(index);
    std::size_t end = line.end;
    while (end > line.begin && m_Glyphs[end - 1].blank) --end;
    const std::size_t first = m_Glyphs[line.begin].offset;
    const std::size_t last = end < m_Glyphs.size() ? m_Glyphs[end].offset : m_Text.text.size();
    return std::string_view(m_Text.text).substr(first, last - first);
}

// An offset inside a glyph's bytes goes to the glyph after it.
float TextLayout::CaretX(std::size_t offset) const {
    const auto next = std::ranges::find_if(m_Glyphs, [&](const Glyph& glyph) { return glyph.offset >= offset; });
    return next == m_Glyphs.end() ? m_EndX : next->pen.x;
}

std::size_t TextLayout::OffsetAt(float x) const {
    // The middle of a glyph decides: with the pen at 10 and an advance of 8, x = 13 gives this
    // glyph and x = 15 the next.
    const auto next = std::ranges::find_if(
        m_Glyphs, [&](const Glyph& glyph) { return x < glyph.pen.x + glyph.advance * m_FontSize / 2.f; });
    return next == m_Glyphs.end() ? m_Text.text.size() : next->offset;
}

}  // namespace Engine
