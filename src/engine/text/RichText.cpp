/*
 * Turns markup into plain text and spans that say how each stretch looks. The parser eats the
 * markup from the front: a known tag changes a stack of open styles or appends a sprite or line
 * break, and the rest is appended as it stands. `Append` alone makes spans and stamps the
 * innermost open styles on them, so each span begins where the one before it ended.
 */
#include "engine/text/RichText.h"

#include <charconv>

namespace Engine {

namespace {

constexpr std::string_view SPRITE_PLACEHOLDER = "\uFFFC";

/// What follows `prefix` in the tag, without quotation marks.
std::optional<std::string_view> ValueAfter(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    // The two ends are stripped independently, so the marks need not match. A value that is empty
    // afterwards counts as none.
    for (std::string_view mark : {"\"", "'", "“", "”"}) {
        if (tag.starts_with(mark)) tag.remove_prefix(mark.size());
        if (tag.ends_with(mark)) tag.remove_suffix(mark.size());
    }
    return tag.empty() ? std::nullopt : std::optional(tag);
}

std::optional<Color> ParseColor(std::string_view value) {
    static constexpr std::pair<std::string_view, Color> NAMED[] = {
        {"white", Color::White()}, {"black", Color::Black()}, {"red", Color::Red()},
        {"green", Color::Green()}, {"blue", Color::Blue()},   {"yellow", {1.f, 1.f, 0.f}}};
    for (const auto& [name, color] : NAMED) {
        if (name == value) return color;
    }
    return Color::FromHex(value);
}

std::optional<float> ParsePercentage(std::string_view value) {
    // Stays 0 when there is no number or it overflows, so these are refused together with zero and
    // negative values. "150%" gives 1.5, but "150" and "12.5%" fail, since exactly "%" must follow
    // the digits.
    int percent = 0;
    const char* end = value.data() + value.size();
    const char* rest = std::from_chars(value.data(), end, percent).ptr;
    return percent > 0 && std::string_view(rest, end) == "%" ? std::optional(percent / 100.f) : std::nullopt;
}

class Parser {
public:
    RichText Parse(std::string_view markup) {
        while (!markup.empty()) {
            const std::size_t close = markup.front() == '<' ? markup.find('>') : markup.npos;
            if (close != markup.npos && ApplyTag(markup.substr(1, close - 1))) {
                markup.remove_prefix(close + 1);
            } else {
                // The search skips the first character, which may be a '<' that opened no tag;
                // otherwise nothing would be consumed and the loop would not end. In "< b <b>c"
                // the part "< b " becomes text and <b> is then read as a tag.
                const std::string_view plain = markup.substr(0, markup.find('<', 1));
                Append(plain);
                markup.remove_prefix(plain.size());
            }
        }
        return std::move(m_Result);
    }

private:
    // An unreadable value leaves the stack alone and returns false, so the tag is kept as text.
    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    // True even with nothing open, so a stray closing tag vanishes from the text.
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    /// False when it is no tag of ours.
    bool ApplyTag(std::string_view tag) {
        if (tag == "b") return Push(m_Bold, {true});
        if (tag == "/b") return Pop(m_Bold);
        if (const auto value = ValueAfter(tag, "color=")) return Push(m_Colors, ParseColor(*value));
        if (tag == "/color") return Pop(m_Colors);
        if (const auto value = ValueAfter(tag, "size=")) return Push(m_Scales, ParsePercentage(*value));
        if (tag == "/size") return Pop(m_Scales);

        const auto sprite = ValueAfter(tag, "sprite name=");
        if (sprite) Append(SPRITE_PLACEHOLDER, *sprite);
        if (tag == "br") Append("\n");
        return sprite || tag == "br";
    }

    void Append(std::string_view text, std::string_view sprite = {}) {
        RichText::Span span{.begin = m_Result.text.size(), .bold = !m_Bold.empty(), .sprite = std::string(sprite)};
        // Nested sizes do not multiply: 50% inside 150% gives 0.5.
        if (!m_Scales.empty()) span.scale = m_Scales.back();
        if (!m_Colors.empty()) span.color = m_Colors.back();
        m_Result.text += text;
        span.end = m_Result.text.size();
        m_Result.spans.push_back(std::move(span));
    }

    RichText m_Result;
    std::vector<bool> m_Bold;
    std::vector<Color> m_Colors;
    std::vector<float> m_Scales;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    return Parser().Parse(markup);
}

RichText RichText::Plain(std::string_view text) {
    return {std::string(text), {{.end = text.size()}}};
}

}  // namespace Engine
