#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace Kestrune::MobileToolkit {

/// The manifest of the toolkit's features that a project has switched on. It is for tools; the game never reads it.
class ToolkitConfig {
public:
    /// From the asset folder.
    static constexpr const char* CONFIG_PATH = "KestruneConfig/Resources/Kestrune_LocalConfig.json";

    class BaseFeatureGroup {
    public:
        virtual ~BaseFeatureGroup() = default;

        bool IsEnabled() const { return !GetEnabledFeatures().empty(); }
        virtual std::vector<std::string> GetEnabledFeatures() const = 0;
    };

    class FeatureGroup : public BaseFeatureGroup {
    public:
        static void Describe(Engine::Fields<FeatureGroup>& fields);

        std::vector<std::string> GetEnabledFeatures() const override { return EnabledFeatures; }
        void AddFeature(std::string feature) { EnabledFeatures.push_back(std::move(feature)); }
        /// Removes its first occurrence.
        void RemoveFeature(const std::string& feature);

    private:
        std::vector<std::string> EnabledFeatures;
    };

    class AdsFeatureGroup : public BaseFeatureGroup {
    public:
        static void Describe(Engine::Fields<AdsFeatureGroup>& fields);

        /// The main platform, if there is one, and then the mediation platforms.
        std::vector<std::string> GetEnabledFeatures() const override;
        const std::string& GetMainPlatform() const { return MainPlatform; }
        void SetMainPlatform(std::string platform) { MainPlatform = std::move(platform); }
        const std::vector<std::string>& GetMediationPlatforms() const { return MediationPlatforms; }
        void AddMediationPlatform(std::string platform) { MediationPlatforms.push_back(std::move(platform)); }
        /// Removes its first occurrence.
        void RemoveMediationPlatform(const std::string& platform);
        void ClearAllMediation() { MediationPlatforms.clear(); }

    private:
        std::string MainPlatform;
        std::vector<std::string> MediationPlatforms;
    };

    struct Manifest {
        static void Describe(Engine::Fields<Manifest>& fields);

        /// Those of all groups in order, each once.
        std::vector<std::string> GetEnabledFeatures() const;
        bool IsFeatureEnabled(const std::string& featureID) const;

        AdsFeatureGroup Ads;
        FeatureGroup SpecialAds;
        FeatureGroup Analytics;
        FeatureGroup Attribution;
        FeatureGroup PlatformFeatures;
    };

    /// The kept manifest, loaded from the assets first when there is none or on request. Null when the assets have
    /// none.
    static Manifest* Get(bool forceReload = false);
    /// Reads the project's file, which may have changed since the assets were loaded.
    static void Reload();
    /// Writes the kept manifest to the project's file, and returns whether it could. Raises `InvalidOperationError`
    /// when none is loaded.
    static bool Save();

private:
    static std::optional<Manifest> s_LoadedManifest;
};

}  // namespace Kestrune::MobileToolkit
