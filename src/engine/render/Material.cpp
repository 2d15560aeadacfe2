/*
 * Holds the values for a shader's properties and loads them from a stored asset. After loading,
 * the file's named values are checked against the shader and copied by id into the block that the
 * getters read. Later changes go to that block and leave the named maps as they were.
 */
#include "engine/render/Material.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Engine {

void Material::Describe(Fields<Material>& fields) {
    fields.Add("shader", &Material::m_Shader);
    fields.Add("floats", &Material::m_Floats);
    fields.Add("colors", &Material::m_Colors);
    fields.Add("vectors", &Material::m_Vectors);
    fields.Add("textures", &Material::m_Textures);
    fields.AfterLoad(&Material::TakeStoredValues);
}

void Material::TakeStoredValues() {
    if (!m_Shader) throw FormatError("A material needs a \"shader\".");
    for (const auto& [name, value] : m_Floats) SetFloat(Listed(name, PropertyType::Float), value);
    for (const auto& [name, value] : m_Colors) SetColor(Listed(name, PropertyType::Color), value);
    for (const auto& [name, value] : m_Vectors) SetVector(Listed(name, PropertyType::Vector), value);
    for (const auto& [name, value] : m_Textures) SetTexture(Listed(name, PropertyType::Texture), value);
}

PropertyId Material::Listed(const std::string& name, PropertyType type) const {
    const ShaderProperty* property = m_Shader->FindProperty(name);
    if (!property || property->type != type) {
        throw FormatError(fmt::format("The shader {} has no property \"{}\" of that kind.", m_Shader->Name(), name));
    }
    return property->id;
}

Material& Material::Default() {
    static Ref<Material> material;
    if (!material) material = Assets::Load<Material>("materials/default");
    return *material;
}

std::unique_ptr<Material> Material::Clone() const {
    // The copy shares the shader and takes the current values; the maps from the file stay empty
    // in it.
    auto copy = std::make_unique<Material>(m_Shader);
    copy->SetName(Name());
    copy->m_Values = m_Values;
    return copy;
}

Color Material::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.r, value.g, value.b, value.a};
}

Vec4 Material::GetVector(PropertyId id) const {
    // A value that was set wins, even one the shader does not list. The shader is consulted only
    // when there is none, and must then be present.
    if (const PropertyBlock::Value* value = m_Values.Find(id)) return value->numbers;
    const ShaderProperty* property = m_Shader->FindProperty(id);
    return property ? property->defaultValue : Vec4();
}

}  // namespace Engine
