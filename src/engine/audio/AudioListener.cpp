/*
 * Keeps the enabled listeners in the order of enabling and turns world points into the space of
 * the last one. When that one is disabled, the one enabled before it takes over again.
 */
#include "engine/audio/AudioListener.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

std::vector<AudioListener*> s_Enabled;

}  // namespace

Vec3 AudioListener::ToListenerSpace(Vec3 world) {
    const Component* listener = Camera::Main().Get();
    if (!s_Enabled.empty()) listener = s_Enabled.back();
    if (!listener) return world;
    const Transform& ears = listener->GetTransform();
    return ears.InverseTransformDirection(world - ears.Position());
}

void AudioListener::OnEnable() {
    s_Enabled.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(s_Enabled, this);
}

}  // namespace Engine
