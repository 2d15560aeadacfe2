#pragma once

#include <string>

#include "mobile/core/MTSettingsFile.h"

namespace Kestrune::MobileToolkit::BuildSystem {

/// Only `IsPlaytestBuild` matters to the running program; the rest is for packaging.
class BuildSettings : public Common::MTSettingsFile {
public:
    static constexpr const char* RESOURCES_PATH = "MTBuildSettings";
    static constexpr const char* ASSETS_PATH = "Assets/KestruneConfig/Resources/MTBuildSettings.asset";

    static void Describe(Engine::Fields<BuildSettings>& fields);
    static Engine::Ref<BuildSettings> GetSettings();

    std::string GetChineseBundleID() const { return InternationalBundleID + "cn"; }

    bool AutomaticallyGenerateManifest = true;
    bool AutomaticallyGenerateLink = true;
    std::string ChineseProductName;
    std::string InternationalBundleID;
    std::string ChineseEngineServicesProjectID;
    /// A playtest build grants consent, shows no ads and never asks for a rating.
    bool IsPlaytestBuild = false;
};

}  // namespace Kestrune::MobileToolkit::BuildSystem
