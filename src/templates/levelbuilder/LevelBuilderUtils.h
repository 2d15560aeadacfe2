#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"

namespace Kestrune::LevelBuilder::LevelBuilderUtils {

/// Never 0, which would make every draw 0.
inline std::uint32_t GenerateRandomSeed() {
    return static_cast<std::uint32_t>(std::min<double>(Engine::Random().Range(1.f, 0x1p32f), UINT32_MAX));
}

/// Copies the template to that place in the world, and returns the copy's `T`.
template <class T>
Engine::Ref<T> Instantiate(Engine::Ref<Engine::SceneObject> original, Engine::Vec3 position, Engine::Quat rotation,
                           Engine::Ref<Engine::Transform> parent) {
    return Engine::Instantiate(original, position, rotation, parent)->GetComponent<T>();
}

}  // namespace Kestrune::LevelBuilder::LevelBuilderUtils
