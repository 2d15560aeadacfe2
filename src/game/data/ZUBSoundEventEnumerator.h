#pragma once

#include "presentation/feedback/SoundEventEnumerator.h"

namespace tarnwick::ZUB::Audio {

/// The table of the sounds of `ZUBSoundEvents`.
class ZUBSoundEventEnumerator final : public Wendle::Sound::SoundEventEnumerator {};

}  // namespace tarnwick::ZUB::Audio
