#include "engine/render/Shader.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/render/ShaderPass.h"
#include "engine/render/ShaderText.h"

namespace Engine {

namespace {

using Words = std::span<const std::string>;

/// The second word as the index of one of the options.
template <class Choice>
Choice Choose(Words words, std::initializer_list<std::string_view> options) {
    // With no second word the search counts as failed, so a bare "blend" gets the same error that
    // lists the options.
    const auto option = words.size() < 2 ? options.end() : std::ranges::find(options, words[1]);
    if (option == options.end())
        throw FormatError(fmt::format("{} is one of: {}.", words[0], fmt::join(options, ", ")));
    // The position becomes the value, so the options must stand in the order of the enumerators.
    // For cull, "off" is 0 and thus false, "back" is 1 and thus true.
    return static_cast<Choice>(option - options.begin());
}

ShaderProperty ReadProperty(Words words) {
    const auto type = Choose<PropertyType>(words, {"float", "vector", "color", "texture"});
    // The words are "property", type, name and at most four numbers, which is seven. This limit
    // also keeps the index below within the four channels.
    if (words.size() < 3 || words.size() > 7) throw FormatError("A property has a name and up to four numbers.");
    // Numbers left out keep these values: "color _Tint 0.5" gives (0.5, 1, 1, 1), while a vector
    // is filled up with zeros.
    ShaderProperty property{words[2], type, Vec4(type == PropertyType::Color ? 1.f : 0.f)};
    int index = 0;
    for (const std::string& word : words.subspan(3)) {
        const char* end = word.data() + word.size();
        // The whole word must be used up, so "0.1x" is refused and not read as 0.1.
        if (std::from_chars(word.data(), end, property.defaultValue[index++]).ptr != end) {
            throw FormatError(fmt::format("\"{}\" is not a number.", word));
        }
    }
    return property;
}

}  // namespace

Shader::Shader(const AssetFile& file) {
    using Source = ShaderPass::Source;
    std::vector<Source> sources(1);  // The first is also what precedes the first "pass", which every pass starts from.
    // Which text of the current Source the code goes to. As a pointer to member it names a field
    // and not an object, so it stays valid when the vector grows.
    std::string Source::*section = &Source::shared;

    const auto onPragma = [&](Words words) {
        const std::string& name = words[0];
        Source& source = sources.back();
        if (name == "property") {
            m_Properties.push_back(ReadProperty(words));
        } else if (name == "pass") {
            // The first Source is copied before push_back, and the copy takes along its state and
            // code. Code after "pass" is added to the shared text until a stage starts.
            sources.push_back(Source(sources.front()));
            section = &Source::shared;
        } else if (name == "vertex" || name == "fragment") {
            // Starting a stage drops the code that the pass had for it, so a pass can replace an
            // inherited fragment stage or keep it by not naming one.
            section = name == "vertex" ? &Source::vertex : &Source::fragment;
            (source.*section).clear();
        } else if (name == "blend") {
            source.blend = Choose<ShaderPass::Blend>(words, {"alpha", "premultiplied", "additive", "off"});
        } else if (name == "depth") {
            source.depth = Choose<ShaderPass::Depth>(words, {"test", "write", "off"});
        } else if (name == "cull") {
            source.cullsBack = Choose<bool>(words, {"off", "back"});
        } else if (name == "opaque-where") {
            if (words.size() < 2) throw FormatError("opaque-where names at least one property.");
            // Replaces the whole list, including one inherited from before the first "pass".
            source.opaqueWhere.assign(words.begin() + 1, words.end());
        } else {
            throw FormatError(fmt::format("Unknown pragma \"{}\".", name));
        }
    };
    ReadShaderText(file.Read(), onPragma, [&](std::string_view code) { sources.back().*section += code; });

    // With explicit passes, the first Source was only their common start, and index 0 becomes the
    // first "pass" of the file. Otherwise it is itself the single pass.
    if (sources.size() > 1) sources.erase(sources.begin());
    for (const Source& source : sources) {
        for (const std::string& name : source.opaqueWhere) {
            const ShaderProperty* property = FindProperty(PropertyId(name));
            if (!property || property->type == PropertyType::Float || property->type == PropertyType::Vector) {
                throw FormatError(fmt::format("opaque-where: \"{}\" is no colour or texture property.", name));
            }
        }
    }
    // A fragment stage inherited from before the first "pass" counts too.
    if (std::ranges::any_of(sources, [](const Source& source) { return source.fragment.empty(); })) {
        throw FormatError("A pass has no fragment stage: \"#pragma fragment\" and its code.");
    }
    for (Source& source : sources)
        m_Passes.push_back(std::make_unique<ShaderPass>(*this, file.name, std::move(source)));
}

// Defined here because destroying the passes needs the complete ShaderPass, which the header only
// declares.
Shader::~Shader() = default;

// The pointer leads into m_Properties, which is filled only in the constructor, so it lasts as
// long as the shader.
const ShaderProperty* Shader::FindProperty(PropertyId id) const {
    const auto property = std::ranges::find(m_Properties, id, &ShaderProperty::id);
    return property == m_Properties.end() ? nullptr : &*property;
}

ShaderPass& Shader::Pass(int index) const {
    if (index < 0 || index >= PassCount()) throw OutOfRangeError(fmt::format("{} has no pass {}.", Name(), index));
    return *m_Passes[index];
}

bool Shader::IsSupported() const {
    return std::ranges::all_of(m_Passes, [](const auto& pass) { return pass->IsUsable(); });
}

}  // namespace Engine
