/*
 * Keeps one parsed manifest in a static optional and answers which features it enables. `Get`
 * fills it from the assets, `Reload` replaces it from the project's file, and `Save` writes it
 * back to that same file. `Get` hands out a pointer to the kept manifest itself, so edits made
 * through it stay in memory until `Save`, and a later load overwrites them.
 */
#include "mobile/core/ToolkitConfig.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "foundation/core/QOBPath.h"
#include "foundation/data/JSONUtils.h"

namespace Kestrune::MobileToolkit {
namespace {

using Features = std::vector<std::string>;

bool Contains(const Features& features, const std::string& feature) {
    return std::ranges::find(features, feature) != features.end();
}

// Erasing `end()` would be undefined, so an absent name leaves the list as it is. Removing "A"
// from {"A", "B", "A"} leaves {"B", "A"}.
void RemoveFirst(Features& features, const std::string& feature) {
    if (const auto found = std::ranges::find(features, feature); found != features.end()) features.erase(found);
}

std::string ProjectFile() {
    return Core::Commons::ShortPath(ToolkitConfig::CONFIG_PATH).ToFullPath().ToString();
}

}  // namespace

std::optional<ToolkitConfig::Manifest> ToolkitConfig::s_LoadedManifest;

void ToolkitConfig::FeatureGroup::Describe(Engine::Fields<FeatureGroup>& fields) {
    fields.Add("EnabledFeatures", &FeatureGroup::EnabledFeatures);
}

void ToolkitConfig::FeatureGroup::RemoveFeature(const std::string& feature) {
    RemoveFirst(EnabledFeatures, feature);
}

void ToolkitConfig::AdsFeatureGroup::Describe(Engine::Fields<AdsFeatureGroup>& fields) {
    fields.Add("MainPlatform", &AdsFeatureGroup::MainPlatform);
    fields.Add("MediationPlatforms", &AdsFeatureGroup::MediationPlatforms);
}

Features ToolkitConfig::AdsFeatureGroup::GetEnabledFeatures() const {
    Features features = MediationPlatforms;
    // An empty name means no main platform. Leaving it out keeps `IsEnabled` false for a group
    // that has no mediation platforms either.
    if (!MainPlatform.empty()) features.insert(features.begin(), MainPlatform);
    return features;
}

void ToolkitConfig::AdsFeatureGroup::RemoveMediationPlatform(const std::string& platform) {
    RemoveFirst(MediationPlatforms, platform);
}

void ToolkitConfig::Manifest::Describe(Engine::Fields<Manifest>& fields) {
    fields.Add("Ads", &Manifest::Ads);
    fields.Add("SpecialAds", &Manifest::SpecialAds);
    fields.Add("Analytics", &Manifest::Analytics);
    fields.Add("Attribution", &Manifest::Attribution);
    fields.Add("PlatformFeatures", &Manifest::PlatformFeatures);
}

Features ToolkitConfig::Manifest::GetEnabledFeatures() const {
    // This order decides the order of the result.
    const BaseFeatureGroup* const groups[] = {&Ads, &SpecialAds, &Analytics, &Attribution, &PlatformFeatures};
    Features features;
    for (const BaseFeatureGroup* group : groups) {
        // The list is the group's own copy, returned by value, so moving strings out of it leaves
        // the group intact.
        for (std::string& feature : group->GetEnabledFeatures()) {
            // The first appearance wins: {"A", "B"} from one group and {"B", "C"} from a later one
            // give {"A", "B", "C"}.
            if (!Contains(features, feature)) features.push_back(std::move(feature));
        }
    }
    return features;
}

bool ToolkitConfig::Manifest::IsFeatureEnabled(const std::string& featureID) const {
    return Contains(GetEnabledFeatures(), featureID);
}

ToolkitConfig::Manifest* ToolkitConfig::Get(bool forceReload) {
    // A load that finds nothing leaves the optional empty, so the next call tries again.
    if (!s_LoadedManifest || forceReload) {
        const std::string name = Core::Commons::ShortPath(CONFIG_PATH).ResourcePath();
        s_LoadedManifest = JSONEngine::JSONUtils::ParseAsset<Manifest>(name, true);
    }
    return s_LoadedManifest ? &*s_LoadedManifest : nullptr;
}

void ToolkitConfig::Reload() {
    const auto text = Engine::Files::Read(ProjectFile());
    // Thrown before the assignment, so a file that cannot be read leaves the kept manifest in
    // place.
    if (!text) throw Engine::FileError("Cannot read " + ProjectFile());
    s_LoadedManifest = JSONEngine::JSONUtils::ParseText<Manifest>(*text);
}

bool ToolkitConfig::Save() {
    if (!s_LoadedManifest) throw Engine::InvalidOperationError("[ToolkitConfig] No manifest is loaded");
    return JSONEngine::JSONUtils::Serialize(*s_LoadedManifest, ProjectFile(), true);
}

}  // namespace Kestrune::MobileToolkit
