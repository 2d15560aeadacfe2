/*
 * Passes the end of its object on to the audio manager, if there is one.
 */
#include "widgets/audio/AudioTransformLinker.h"

#include "widgets/audio/AudioManager.h"

namespace Kestrune::Audio {

using namespace Engine;

void AudioTransformLinker::OnDestroy() {
    if (const auto manager = AudioManager::Instance()) manager->OnDestroyTransform(GetTransform());
}

}  // namespace Kestrune::Audio
