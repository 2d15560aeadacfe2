#pragma once

#include "debug/demos/audio/DEMO_AudioTrigger2D.h"
#include "widgets/audio/AudioManager.h"

namespace Kestrune::Audio::Demo {

/// A trigger whose sound comes from its own object.
class DEMO_AudioTrigger3D : public DEMO_AudioTrigger2D {
protected:
    void Play() override {
        m_UsedSource = AudioManager::Play(m_AudioEnum, GetTransform(), m_IsLooping, 1.f, Volume(), m_TimeToFadeInSound,
                                          m_DelayToStart);
    }
};

}  // namespace Kestrune::Audio::Demo
