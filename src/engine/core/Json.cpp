#include "engine/core/Json.h"

#include "engine/core/Errors.h"

namespace Engine {

namespace {

/// Copying and printing a document recurse, so a hostile depth is refused before it is parsed.
void CheckDepth(std::string_view text) {
    constexpr int MAX_DEPTH = 200;
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (inText) {
            if (character == '\\') ++i;
            inText = character != '"';
        } else if (character == '"') {
            inText = true;
        } else if (text.substr(i, 2) == "//") {
            i = std::min(text.find_first_of("\r\n", i), text.size());
        } else if (text.substr(i, 2) == "/*") {
            i = std::min(text.find("*/", i + 2), text.size()) + 1;
        } else if (character == ']' || character == '}') {
            --depth;
        } else if ((character == '[' || character == '{') && ++depth > MAX_DEPTH) {
            throw FormatError("the document is nested too deeply");
        }
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    CheckDepth(text);
    try {
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        throw FormatError(std::string(message.substr(message.find("] ") + 2)));
    }
}

std::string FormatJson(const Json& document, bool indented) {
    return document.dump(indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine
