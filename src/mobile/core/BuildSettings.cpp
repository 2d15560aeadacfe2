/*
 * Binds the packaging and playtest options to their asset names and looks the asset up through the
 * shared settings base.
 */
#include "mobile/core/BuildSettings.h"

namespace Kestrune::MobileToolkit::BuildSystem {

void BuildSettings::Describe(Engine::Fields<BuildSettings>& fields) {
    fields.Add("AutomaticallyGenerateManifest", &BuildSettings::AutomaticallyGenerateManifest);
    fields.Add("AutomaticallyGenerateLink", &BuildSettings::AutomaticallyGenerateLink);
    fields.Add("ChineseProductName", &BuildSettings::ChineseProductName);
    fields.Add("InternationalBundleID", &BuildSettings::InternationalBundleID);
    fields.Add("ChineseEngineServicesProjectID", &BuildSettings::ChineseEngineServicesProjectID);
    fields.Add("IsPlaytestBuild", &BuildSettings::IsPlaytestBuild);
}

// The result is empty when no asset has this name. The lookup uses RESOURCES_PATH alone;
// ASSETS_PATH is passed along but not read.
Engine::Ref<BuildSettings> BuildSettings::GetSettings() {
    return MTSettingsFile::GetSettings<BuildSettings>(RESOURCES_PATH, ASSETS_PATH);
}

}  // namespace Kestrune::MobileToolkit::BuildSystem
