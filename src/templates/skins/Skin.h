#pragma once

#include "templates/skins/BaseSkin.h"

namespace Kestrune::Skins {

/// A skin for games that dress their player by listening to `SkinManager::OnSkinChanged`.
class Skin : public BaseSkin {
public:
    void Equip() override {}
};

}  // namespace Kestrune::Skins
