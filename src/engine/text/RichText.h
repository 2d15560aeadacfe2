#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

/// A text with its tags taken out and turned into spans. The tags nest:
///
///     <b>bold</b>   <color=#ff8800>colour</color>   <color=red>   <size=150%>larger</size>   <br>
///     <sprite name="Coins">
///
/// A value may stand in straight or typographic quotation marks. Anything else in angle brackets is ordinary text.
struct RichText {
    struct Span {
        std::size_t begin = 0, end = 0;  ///< Bytes of `text`.
        bool bold = false;
        float scale = 1.f;
        std::optional<Color> color;
        std::string sprite;  ///< When not empty, the span is one placeholder character that stands for this sprite.
    };

    static RichText Parse(std::string_view markup);
    /// The text as it is, in one span.
    static RichText Plain(std::string_view text);

    std::string text;
    std::vector<Span> spans;  ///< In order, covering all of the text.
};

}  // namespace Engine
