#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace Engine {

/// assets/project.json.
struct Project {
    static void Describe(Fields<Project>& fields);

    /// Reads the file and names the layers. Raises `AssetError`.
    static void Load();
    static const Project& Current();

    std::string name;
    std::string version;
    std::vector<std::string> scenes;  ///< By build index.
    std::vector<std::string> layers;
};

}  // namespace Engine
