/*
 * Collects the names of a shader's colour properties; both tests build that same list and check
 * whether it is empty.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/Shader.h"

namespace Shaders {

/// In the shader's own order.
inline std::vector<std::string> GetColorPropertiesNames(const Engine::Shader& shader) {
    std::vector<std::string> names;
    for (const Engine::ShaderProperty& property : shader.Properties()) {
        if (property.type == Engine::PropertyType::Color) names.push_back(property.Name());
    }
    return names;
}

inline bool ContainsColorPropertiesNames(const Engine::Shader& shader) {
    return !GetColorPropertiesNames(shader).empty();
}

// Replaces whatever `names` held, so it is empty after a false result.
inline bool TryGetColorPropertiesNames(const Engine::Shader& shader, std::vector<std::string>& names) {
    names = GetColorPropertiesNames(shader);
    return !names.empty();
}

}  // namespace Shaders
