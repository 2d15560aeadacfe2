/*
 * The shop demo's saved data, which adds only a typed Instance to the base.
 */
#pragma once

#include "templates/core/BaseData.h"

namespace Kestrune::Shop::Demo {

class DEMO_ShopData final : public Templates::Core::BaseData {
public:
    static DEMO_ShopData& Instance() { return InstanceAs<DEMO_ShopData>(); }
};

}  // namespace Kestrune::Shop::Demo
