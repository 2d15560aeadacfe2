#pragma once

#include "engine/scene/Component.h"
#include "game/data/ZUBSoundEvents.h"

namespace tarnwick::ZUB::UI {

/// Plays a sound when the ordinary button on its object is clicked.
class SoundButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<SoundButton>& fields);

private:
    void OnCreate() override;

    Audio::ZUBSoundEvents m_SoundToPlay = Audio::ZUBSoundEvents::ButtonBubble;
};

}  // namespace tarnwick::ZUB::UI
