/*
 * Turns the text of asset fields into values and references: "$name" stands for a theme constant,
 * "@name" for a template, and asset fields load by name. An unknown field is an error, so a
 * misspelt one is not silently dropped.
 */
#include "engine/assets/AssetReader.h"

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

namespace Engine {

void AssetReader::OnUnknownField(std::string_view name) {
    throw FormatError(fmt::format("there is no field \"{}\"", name));
}

const Json& AssetReader::Substitute(const Json& text) {
    const auto& name = text.get_ref<const std::string&>();
    // "$accent" looks up "accent"; other text comes back as the same object, without a copy.
    return name.starts_with('$') ? AssetStore::Constant(name.substr(1)) : text;
}

Ref<Referable> AssetReader::Resolve(const ValueType& type, const std::string& reference) {
    if (type.kind == ValueType::Kind::AssetReference) return Assets::Load({*type.type, type.accepts}, reference);
    if (!reference.starts_with('@')) throw FormatError(fmt::format("a template is named as \"@{}\"", reference));
    return ObjectOrComponentFor(type, *Assets::LoadTemplate(reference.substr(1)));
}

Ref<Referable> ObjectOrComponentFor(const ValueType& field, SceneObject& object) {
    // The object itself is tried first, then its components in order, so the first of several
    // matching components wins.
    if (field.accepts(object)) return object;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (field.accepts(object.ComponentAt(i))) return object.ComponentAt(i);
    }
    throw FormatError(fmt::format("{} has no {}", object.Path(), ShortTypeName(*field.type)));
}

}  // namespace Engine
