#pragma once

#include <string>

#include <fmt/format.h>

#include "mobile/ads/AdType.h"
#include "mobile/ads/Placement.h"
#include "mobile/core/MTSettingsFile.h"

namespace Kestrune::MobileToolkit::Ads {

/// Which ad platform and formats the program uses, their placements, and the platform's own settings.
class AdSettings : public Common::MTSettingsFile {
public:
    static constexpr const char* RESOURCES_PATH = "MTAdSettings";
    static constexpr const char* ASSETS_PATH = "Assets/KestruneConfig/Resources/MTAdSettings.asset";
    static constexpr const char* DEFAULT_PLACEMENT = "default";
    static constexpr const char* LQ_PLACEMENT_SUFFIX = "_lq";
    static inline const std::string DEFAULT_PLACEMENT_LQ = std::string(DEFAULT_PLACEMENT) + LQ_PLACEMENT_SUFFIX;

    /// The running program reads the Android tables only.
    enum class TargetPlatform { iOS, Android };
    using SettingsDictionary = StringStringDictionary;

    AdSettings();

    static void Describe(Engine::Fields<AdSettings>& fields);
    static Engine::Ref<AdSettings> GetSettings();

    std::string GetDefaultPlacementName(AdType type) const;
    /// A name that the table lacks stands for the default one. Raises `KeyNotFoundError` when it lacks that too.
    std::string GetPlacementID(AdType type, const std::string& placementName);

    /// These raise an error for `FloatingSpace`. The old tables are those of the earlier format, name to id, which
    /// loading moves into the present ones.
    PlacementDictionary& GetPlacementDictionary(AdType type);
    PlacementDictionary& GetPlacementDictionary(TargetPlatform target, AdType type);
    StringStringDictionary& GetOldPlacementDictionary(AdType type);
    StringStringDictionary& GetOldPlacementDictionary(TargetPlatform target, AdType type);

    static bool IsSupportedLQPlacementType(AdType type) { return type == AdType::Interstitial; }
    bool ShouldUseLQPlacement(AdType type) const;
    /// True when the connection is *not* of high quality.
    bool CheckInternetConnection() const;

    /// Fills each int, text, bool, float, enum and colour field that `AdSettingsAttribute` marks from the setting of
    /// the field's name, or with zero when there is none.
    template <class T>
    static void LoadSettingsIntoObject(T& target) {
        GetSettings()->FillMarkedFields(Engine::RecordTypeOf<T>(), &target);
    }

    /// Numbers are read the same in every language; a malformed one raises `FormatError`.
    int GetSettingsAsInt(const std::string& key, int fallback) const;
    float GetSettingsAsFloat(const std::string& key, float fallback) const;
    std::string GetSettingsAsString(const std::string& key, const std::string& fallback) const;
    /// True only for the text "True".
    bool GetSettingsAsBool(const std::string& key, bool fallback) const;
    Engine::Color GetSettingsAsColor(const std::string& key, Engine::Color fallback) const;

    /// Stores the value in the form that its getter reads.
    template <class T>
    void SetSettings(const std::string& key, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            m_Settings.Set(key, value ? "True" : "False");
        } else if constexpr (std::is_same_v<T, Engine::Color>) {
            m_Settings.Set(key, ToString(value));
        } else if constexpr (std::is_enum_v<T>) {
            SetSettings(key, static_cast<int>(value));
        } else {
            m_Settings.Set(key, fmt::to_string(value));
        }
    }

    /// A colour's text is three digits, 0 to 255, for each of red, green, blue and alpha. Raises `FormatError`.
    static Engine::Color ToColor(const std::string& text);
    static std::string ToString(Engine::Color color);

    /// The name under which the platform was registered (see `AdPlatformType`); empty for a program without ads.
    std::string MainAdPlatformClassName;
    bool EnableBanners = false;
    bool EnableInterstitials = false;
    bool EnableRewardedVideos = false;
    bool ShowBannerOnLoad = false;
    /// The first limits of `AdManager`'s capping rule: requests, and seconds.
    int MaxTriesBetweenInterstitials = 0;
    int MaxTimeBetweenFullScreenAd = 0;
    bool FakeInterstitialsAvailable = true;
    bool FakeRewardedVideosAvailable = true;
    /// Interstitials use `DEFAULT_PLACEMENT_LQ` while the connection is poor.
    bool EnableConnectionPlacements = false;

private:
    void MigratePlacements();
    void FillMarkedFields(const Engine::RecordType& type, void* target) const;
    std::optional<std::string> FindSetting(const std::string& key) const;

    StringStringDictionary m_BannerPlacements_iOS;
    StringStringDictionary m_InterstitialPlacements_iOS;
    StringStringDictionary m_RewardedPlacements_iOS;
    StringStringDictionary m_BannerPlacements_Android;
    StringStringDictionary m_InterstitialPlacements_Android;
    StringStringDictionary m_RewardedPlacements_Android;
    PlacementDictionary m_NewBannerPlacements_iOS;
    PlacementDictionary m_NewInterstitialPlacements_iOS;
    PlacementDictionary m_NewRewardedPlacements_iOS;
    PlacementDictionary m_NewBannerPlacements_Android;
    PlacementDictionary m_NewInterstitialPlacements_Android;
    PlacementDictionary m_NewRewardedPlacements_Android;
    SettingsDictionary m_Settings;
};

}  // namespace Kestrune::MobileToolkit::Ads
