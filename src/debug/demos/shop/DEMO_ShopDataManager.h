/*
 * Holds the shop demo's data and gives it out as its own type.
 */
#pragma once

#include <memory>

#include "debug/demos/shop/DEMO_ShopData.h"
#include "templates/core/BaseDataManager.h"

namespace Kestrune::Shop::Demo {

class DEMO_ShopDataManager final : public Templates::Core::BaseDataManager {
public:
    // Needs LoadData to have run, as the pointer is null until then.
    DEMO_ShopData& Data() const { return *m_Data; }

private:
    void LoadData() override;

    std::shared_ptr<DEMO_ShopData> m_Data;
};

}  // namespace Kestrune::Shop::Demo
