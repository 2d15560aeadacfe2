#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/FunctionRef.h"
#include "engine/core/Geometry.h"
#include "engine/text/Alignment.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace Engine {

/// A text as glyphs in lines. `Shape` does the costly work, which holds for any size; `Arrange` then fits the glyphs to
/// a box. Neither needs a drawing context. Lines break where Unicode allows: between words, and between Chinese
/// characters but never before closing punctuation.
class TextLayout {
public:
    /// How high an inline sprite is, and how far it hangs below the baseline, in ems.
    static constexpr float SPRITE_HEIGHT = 1.f;
    static constexpr float SPRITE_DROP = 0.15f;

    struct Style {
        float lineSpacing = 1.f;
        float letterSpacing = 0.f;  ///< In ems.
    };

    struct Box {
        Rect rect;
        float size = 0.f;
        float minSize = 0.f;  ///< 0 for no shrinking.
        bool wrap = true;
        Alignment alignment = Alignment::Center;
    };

    struct Glyph : ShapedGlyph {
        const Font* font = nullptr;  ///< Null for a sprite.
        std::uint32_t span = 0;
        bool blank = false;
        bool thicken = false;  ///< From the fallback font, amid bold text.
        bool mayEndLine = false;
        bool endsLine = false;
        Vec2 pen;  ///< On the baseline, in the box's space.
    };

    struct Line {
        std::size_t begin = 0, end = 0;  ///< Glyphs.
        float width = 0.f;               ///< In ems, without trailing blanks.
        float scale = 1.f;               ///< Of its largest span.
    };

    /// `spriteAspect` gives the width over height of a named sprite, or 0 when there is no such sprite.
    void Shape(RichText text, const Font& font, Style style, FunctionRef<float(const std::string&)> spriteAspect);
    void Arrange(const Box& box);

    /// The size of the text when it is wrapped to `width`. The arrangement stays as it is.
    Vec2 Measure(float size, float width) const;
    bool HasMissingGlyphs() const { return m_HasMissingGlyphs; }

    std::span<const Glyph> Glyphs() const { return m_Glyphs; }
    const RichText::Span& SpanOf(const Glyph& glyph) const { return m_Text.spans[glyph.span]; }
    std::span<const Line> Lines() const { return m_Lines; }
    /// The text of a line, without tags and trailing blanks.
    std::string_view LineText(std::size_t line) const;
    float FontSize() const { return m_FontSize; }
    bool Overflows() const { return m_Overflows; }

    /// For a single line: the x of a caret before that byte, and the byte whose caret is nearest to an x.
    float CaretX(std::size_t offset) const;
    std::size_t OffsetAt(float x) const;

private:
    struct Extent {
        Vec2 ems;
        bool splitsWord = false;
    };

    void ShapeSpan(std::uint32_t index, const Font& font, float letterSpacing);
    void MarkBreaks();
    /// The line that starts at glyph `begin`.
    Line NextLine(std::size_t begin, float maxEms, bool& splitsWord) const;
    Extent BreakLines(float maxEms, std::vector<Line>* lines) const;
    bool Fits(const Box& box, float size) const;
    float FittingSize(const Box& box) const;

    RichText m_Text;
    std::vector<Glyph> m_Glyphs;
    float m_Ascent = 0.f;
    float m_LineHeight = 0.f;
    float m_LineSpacing = 1.f;
    bool m_HasMissingGlyphs = false;

    std::vector<Line> m_Lines;
    float m_FontSize = 0.f;
    float m_EndX = 0.f;
    bool m_Overflows = false;
};

}  // namespace Engine
