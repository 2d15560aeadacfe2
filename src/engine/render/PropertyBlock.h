#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Texture;

/// The name of a shader property as a number. Making one looks the name up, so keep those used every frame.
class PropertyId {
public:
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    /// "_MainTex" and "_Color".
    static PropertyId MainTexture();
    static PropertyId MainColor();

    const std::string& Name() const;
    friend bool operator==(PropertyId, PropertyId) = default;

private:
    int m_Index = 0;
};

/// Values for shader properties. On a renderer it overrides the materials' values for that renderer alone.
class PropertyBlock {
public:
    struct Value {
        PropertyId id;
        Vec4 numbers;  ///< A float is x.
        Ref<Texture> texture;

        friend bool operator==(const Value&, const Value&) = default;
    };

    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0.f, 0.f, 0.f}); }
    void SetColor(PropertyId id, Color color) { SetVector(id, {color.r, color.g, color.b, color.a}); }
    void SetVector(PropertyId id, Vec4 value) { Slot(id).numbers = value; }
    void SetTexture(PropertyId id, Ref<Texture> texture) { Slot(id).texture = texture; }
    void Clear() { m_Values.clear(); }

    /// A property that is not set reads as zeros or as no texture.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const;
    /// Null when it is not set.
    const Value* Find(PropertyId id) const;
    bool IsEmpty() const { return m_Values.empty(); }
    std::span<const Value> Values() const { return m_Values; }

    friend bool operator==(const PropertyBlock&, const PropertyBlock&) = default;

private:
    Value& Slot(PropertyId id);

    std::vector<Value> m_Values;
};

}  // namespace Engine
