#pragma once

#include "engine/core/JsonReader.h"

namespace Engine {

/// Reads the fields of assets: unknown fields are errors, "$name" is a constant, and references load the assets and
/// templates ("@name") that they name.
class AssetReader : public JsonReader {
protected:
    void OnUnknownField(std::string_view name) override;
    const Json& Substitute(const Json& text) override;
    Ref<Referable> Resolve(const ValueType& type, const std::string& reference) override;
};

class SceneObject;

/// The object itself or its first component, whichever the field can hold. Raises an error when it is neither.
Ref<Referable> ObjectOrComponentFor(const ValueType& field, SceneObject& object);

}  // namespace Engine
