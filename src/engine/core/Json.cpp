#include "engine/core/Json.h"

#include <unordered_map>
#include <vector>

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

/// The library's message without its code: "parse error at line 1, column 5: ...".
FormatError Fault(const std::exception& error) {
    const std::string_view message = error.what();
    return FormatError(std::string(message.substr(message.find("] ") + 2)));
}

/// Builds a document as the library's own parser does, but keeps an index of the keys of each open object. Members
/// are kept in a list, for their order, and without the index each new key was looked for in all the keys before it,
/// so that an object cost the square of its size to read.
class Builder {
public:
    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) {
        m_Open.push_back({&Place(Json::object()), {}});
        return true;
    }
    bool key(Json::string_t& key) {
        auto& [object, index] = m_Open.back();
        auto& members = object->get_ref<Json::object_t&>();
        // A repeated key keeps its first place and takes the last value, as with the library's parser.
        const auto [found, added] = index.try_emplace(key, members.size());
        if (added) members.emplace_back(std::move(key), nullptr);
        m_Member = &(members.begin() + static_cast<std::ptrdiff_t>(found->second))->second;
        return true;
    }
    bool start_array(std::size_t) {
        m_Open.push_back({&Place(Json::array()), {}});
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) { throw Fault(error); }

    Json& Document() { return m_Document; }

private:
    struct Open {
        Json* value;
        std::unordered_map<std::string, std::size_t> index;  ///< Of an object's members.
    };

    /// The containers that hold a value are not added to while it is open, so the pointers stay good.
    Json& Place(Json value) {
        if (m_Open.empty()) return m_Document = std::move(value);
        Json& container = *m_Open.back().value;
        if (container.is_array()) return container.emplace_back(std::move(value));
        return *m_Member = std::move(value);
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Close() {
        m_Open.pop_back();
        return true;
    }

    Json m_Document;
    std::vector<Open> m_Open;
    Json* m_Member = nullptr;  ///< Where the value of the key just read goes.
};

}  // namespace

Json ParseJson(std::string_view text) {
    CheckDepth(text);
    Builder builder;
    try {
        Json::sax_parse(text, &builder, Json::input_format_t::json, true, true);
    } catch (const Json::exception& error) {
        throw Fault(error);
    }
    return std::move(builder.Document());
}

std::string FormatJson(const Json& document, bool indented) {
    return document.dump(indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine
