#pragma once

#include "engine/scene/Component.h"

namespace Kestrune::Audio {

/// The `AudioManager` puts it on each object that hosts positional sounds, to hear of that object's end.
class AudioTransformLinker final : public Engine::Component {
private:
    void OnDestroy() override;
};

}  // namespace Kestrune::Audio
