#pragma once

#include <map>
#include <string>

#include "engine/text/Alignment.h"
#include "engine/text/RasterScale.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"

namespace Engine {

class Sprite;

/// A label, plain or rich. Sizes are canvas units; glyphs are rasterized for the pixels they cover, at any scale.
///
///     "Text": {"text": "Level <color=#ffc53d>3</color>", "size": 64, "color": "$ink", "alignment": "Left",
///              "font": "fonts/Quicksand-Medium", "minSize": 32, "outlineWidth": 4, "outlineColor": "$white"}
///
/// By default it is bold, centred, wrapped, rich and no raycast target. With a "minSize" it shrinks from "size" until
/// it fits its rectangle. Also stored: "wrap", "richText", "lineSpacing" (a factor), "letterSpacing" (in ems) and
/// "sprites", which maps the names in sprite tags to assets; any other name is taken as an asset's.
/// engine/text/RichText.h lists the tags. A line is 1.25 times the size high.
class Text : public Graphic, public LayoutSource {
public:
    Text() : Graphic(false) {}

    static void Describe(Fields<Text>& fields);

    /// UTF-8, tags included.
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);

    Ref<Font> GetFont() const;
    float FontSize() const { return m_Size; }
    void SetFontSize(float size);
    /// The least size that it shrinks to; 0 for no shrinking.
    void SetMinFontSize(float size);
    void SetAlignment(Alignment alignment);
    void SetWrap(bool wrap);
    void SetRichText(bool rich);

    Color OutlineColor() const { return m_OutlineColor; }
    void SetOutlineColor(Color color);

    /// At full size, without wrapping.
    float PreferredWidth();
    /// At full size, wrapped to the rectangle's width.
    float PreferredHeight();
    /// The size after shrinking.
    float FittedFontSize() { return Arranged().FontSize(); }
    int LineCount() { return static_cast<int>(Arranged().Lines().size()); }
    /// Whether, even shrunk, it sticks out of its rectangle or had to be broken inside a word.
    bool Overflows();
    /// Whether it holds a character that neither its font nor the fallback has, or an unknown sprite.
    bool HasMissingGlyphs();

    /// The glyphs as they lie in the rectangle now.
    const TextLayout& Arranged();

    LayoutSize Measure(Axis axis) override;
    bool SnapsToPixels() const override { return m_RasterScale.IsExact(); }

protected:
    void PrepareMesh(float pixelsPerUnit) override;
    void PopulateMesh(UIMesh& mesh) override;

private:
    TextLayout& Shaped();
    void Reshape();
    void Rearrange();
    Ref<Sprite> FindSprite(const std::string& name) const;
    void AddGlyphs(UIMesh& mesh, bool outlines);
    void AddSprites(UIMesh& mesh);

    std::string m_Text;
    Ref<Font> m_Font;
    float m_Size = 48.f;
    float m_MinSize = 0.f;
    Alignment m_Alignment = Alignment::Center;
    bool m_Wrap = true;
    bool m_RichText = true;
    float m_LineSpacing = 1.f;
    float m_LetterSpacing = 0.f;
    float m_OutlineWidth = 0.f;
    Color m_OutlineColor = Color::Black();
    std::map<std::string, Ref<Sprite>> m_Sprites;

    TextLayout m_Layout;
    bool m_IsShaped = false;
    bool m_IsArranged = false;
    Rect m_ArrangedRect;

    RasterScale m_RasterScale;
    std::uint32_t m_AtlasVersion = 0;
};

}  // namespace Engine
