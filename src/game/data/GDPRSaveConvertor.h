#pragma once

#include "engine/scene/Component.h"

namespace tarnwick::ZUB::Data {

/// Carries the consent answers of the earlier release's save into the toolkit's profile, until the game first saves.
class GDPRSaveConvertor final : public Engine::Component {
private:
    void OnCreate() override;
};

}  // namespace tarnwick::ZUB::Data
