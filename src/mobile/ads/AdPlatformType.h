#pragma once

#include <memory>
#include <string>

#include "engine/core/TypeName.h"
#include "mobile/ads/AdPlatform.h"
#include "mobile/ads/AdSettings.h"

namespace Kestrune::MobileToolkit::Ads {

/// A platform that the ad settings can name: `registry.Add(AdPlatformType::Of<MyPlatform>())`.
struct AdPlatformType {
    template <class T>
    static AdPlatformType Of() {
        return {Engine::FullTypeName(typeid(T)), &Create<T>};
    }

    std::string name;  ///< With its namespaces, joined by dots.
    std::unique_ptr<AdPlatform> (*create)();

private:
    template <class T>
    static std::unique_ptr<AdPlatform> Create() {
        std::unique_ptr<AdPlatform> platform = std::make_unique<T>();
        platform->m_LoadSettings = [](AdPlatform& self) { AdSettings::LoadSettingsIntoObject(static_cast<T&>(self)); };
        return platform;
    }
};

}  // namespace Kestrune::MobileToolkit::Ads
