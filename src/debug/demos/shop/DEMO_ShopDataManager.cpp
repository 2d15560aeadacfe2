#include "debug/demos/shop/DEMO_ShopDataManager.h"

#include "mobile/core/MobileToolkitProfile.h"
#include "templates/core/Save.h"

namespace Kestrune::Shop::Demo {

void DEMO_ShopDataManager::LoadData() {
    m_Data = Templates::Core::Save::Load<DEMO_ShopData>();

    // A demo should open on itself, not on the consent screen, so it starts with everything refused.
    auto& profile = MobileToolkit::Common::MobileToolkitProfile::Instance();
    if (!profile.HasAskedConsent()) profile.SetConsent(false, false);
}

}  // namespace Kestrune::Shop::Demo
