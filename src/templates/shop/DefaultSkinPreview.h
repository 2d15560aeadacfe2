#pragma once

#include "templates/shop/BaseSkinPreview.h"

namespace Kestrune::Shop {

/// Makes a copy of the skin's preview object the only child of its place. It also follows every skin that is equipped.
class DefaultSkinPreview : public BaseSkinPreview {
public:
    void UpdateVisual(const Skins::BaseSkin& skin) override;
    void HideVisual() override;

protected:
    void OnStart() override;
};

}  // namespace Kestrune::Shop
