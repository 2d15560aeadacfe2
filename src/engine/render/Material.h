#pragma once

#include <map>
#include <memory>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A shader with values for its properties. A change shows on everything that shares the material.
///
///     {"type": "Material", "shader": "shaders/unlit", "colors": {"_Color": "$mint"},
///      "floats": {}, "vectors": {}, "textures": {"_MainTex": "art/dots"}}
class Material final : public Asset {
public:
    static void Describe(Fields<Material>& fields);

    Material() = default;
    explicit Material(Ref<Shader> shader) : m_Shader(shader) {}

    /// "materials/default": the texture times the vertex colour, blended. What draws where no material is given.
    static Material& Default();

    /// A copy with the same name.
    std::unique_ptr<Material> Clone() const;

    Shader& GetShader() const { return *m_Shader; }

    /// A value that the shader does not list is kept, and has no effect.
    void SetFloat(PropertyId id, float value) { m_Values.SetFloat(id, value); }
    void SetColor(PropertyId id, Color color) { m_Values.SetColor(id, color); }
    void SetVector(PropertyId id, Vec4 value) { m_Values.SetVector(id, value); }
    void SetTexture(PropertyId id, Ref<Texture> texture) { m_Values.SetTexture(id, texture); }

    /// The value set, or else the shader's default, or else zeros.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const { return m_Values.GetTexture(id); }

    /// "_Color" and "_MainTex".
    Color GetColor() const { return GetColor(PropertyId::MainColor()); }
    void SetColor(Color color) { SetColor(PropertyId::MainColor(), color); }
    Ref<Texture> MainTexture() const { return GetTexture(PropertyId::MainTexture()); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture(PropertyId::MainTexture(), texture); }

    const PropertyBlock& Values() const { return m_Values; }

private:
    void TakeStoredValues();
    PropertyId Listed(const std::string& name, PropertyType type) const;

    Ref<Shader> m_Shader;
    PropertyBlock m_Values;

    // As the file gives them.
    std::map<std::string, float> m_Floats;
    std::map<std::string, Color> m_Colors;
    std::map<std::string, Vec4> m_Vectors;
    std::map<std::string, Ref<Texture>> m_Textures;
};

}  // namespace Engine
