#include "engine/audio/AudioListener.h"

#include <vector>

#include "engine/scene/Transform.h"

namespace Engine {

namespace {

std::vector<AudioListener*> s_Enabled;

}  // namespace

Vec3 AudioListener::ToListenerSpace(Vec3 world) {
    if (s_Enabled.empty()) return world;
    const Transform& ears = s_Enabled.back()->GetTransform();
    return ears.InverseTransformDirection(world - ears.Position());
}

void AudioListener::OnEnable() {
    s_Enabled.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(s_Enabled, this);
}

}  // namespace Engine
