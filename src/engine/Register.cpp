#include "engine/Register.h"

#include "engine/app/Registry.h"

namespace Engine {

void Register(Registry& registry) {
    registry.AddLoader<TextAsset>({".txt", ".csv", ".json"},
                                  [](const AssetFile& file) { return std::make_unique<TextAsset>(file.Read()); });
}

}  // namespace Engine
