/*
 * Holds the ad configuration as placement tables for each target and format, plus one dictionary
 * of platform settings kept as text. Construction and loading both run the migration, which
 * empties the old tables into the present ones, so that id lookups need to read only the latter. A
 * lookup with an unknown name falls back to a default that can depend on the connection. Platform
 * settings are parsed anew on each read, either by a typed getter or while filling the marked
 * fields of an object.
 */
#include "mobile/ads/AdSettings.h"

#include "foundation/core/StringExtensions.h"
#include "mobile/ads/AdSettingsAttribute.h"
#include "mobile/network/InternetChecker.h"

namespace Kestrune::MobileToolkit::Ads {
namespace {

// Serves the old and the new tables alike, which differ only in type. The result refers to the
// caller's own member, so changes made through it change the settings.
template <class Table>
Table& TableFor(AdType type, Table& banner, Table& interstitial, Table& rewarded) {
    switch (type) {
        case AdType::Banner: return banner;
        case AdType::Interstitial: return interstitial;
        case AdType::RewardedVideo: return rewarded;
        default: throw Engine::Error("[AdSettings] Unexpected AdType");
    }
}

// With old entries present, each overwrites the new entry of the same name: "shop" with id "abc"
// becomes "shop" with {"abc", "default"}. With none, the two default names are added where they
// are missing, each using its own name for both values, and existing entries stay as they are.
void Migrate(StringStringDictionary& earlier, PlacementDictionary& table) {
    if (earlier.Count() == 0) {
        for (const std::string& name : {std::string(AdSettings::DEFAULT_PLACEMENT), AdSettings::DEFAULT_PLACEMENT_LQ}) {
            if (!table.ContainsKey(name)) table.Set(name, {name, name});
        }
    }
    for (const auto& [name, id] : earlier) table.Set(name, {id, AdSettings::DEFAULT_PLACEMENT});
    // Without this, the next migration would write the old ids over any later edits to the new
    // table.
    earlier.Clear();
}

}  // namespace

// The old tables are still empty here, so this gives each new table its two default placements
// even if no file is ever loaded.
AdSettings::AdSettings() {
    MigratePlacements();
}

void AdSettings::Describe(Engine::Fields<AdSettings>& fields) {
    fields.Add("MainAdPlatformClassName", &AdSettings::MainAdPlatformClassName);
    fields.Add("EnableBanners", &AdSettings::EnableBanners);
    fields.Add("EnableInterstitials", &AdSettings::EnableInterstitials);
    fields.Add("EnableRewardedVideos", &AdSettings::EnableRewardedVideos);
    // The old tables stay described so that data in the earlier format can still be read into
    // them; the `AfterLoad` step then moves it on.
    fields.Add("m_BannerPlacements_iOS", &AdSettings::m_BannerPlacements_iOS);
    fields.Add("m_InterstitialPlacements_iOS", &AdSettings::m_InterstitialPlacements_iOS);
    fields.Add("m_RewardedPlacements_iOS", &AdSettings::m_RewardedPlacements_iOS);
    fields.Add("m_BannerPlacements_Android", &AdSettings::m_BannerPlacements_Android);
    fields.Add("m_InterstitialPlacements_Android", &AdSettings::m_InterstitialPlacements_Android);
    fields.Add("m_RewardedPlacements_Android", &AdSettings::m_RewardedPlacements_Android);
    fields.Add("m_NewBannerPlacements_iOS", &AdSettings::m_NewBannerPlacements_iOS);
    fields.Add("m_NewInterstitialPlacements_iOS", &AdSettings::m_NewInterstitialPlacements_iOS);
    fields.Add("m_NewRewardedPlacements_iOS", &AdSettings::m_NewRewardedPlacements_iOS);
    fields.Add("m_NewBannerPlacements_Android", &AdSettings::m_NewBannerPlacements_Android);
    fields.Add("m_NewInterstitialPlacements_Android", &AdSettings::m_NewInterstitialPlacements_Android);
    fields.Add("m_NewRewardedPlacements_Android", &AdSettings::m_NewRewardedPlacements_Android);
    fields.Add("ShowBannerOnLoad", &AdSettings::ShowBannerOnLoad);
    fields.Add("MaxTriesBetweenInterstitials", &AdSettings::MaxTriesBetweenInterstitials);
    fields.Add("MaxTimeBetweenFullScreenAd", &AdSettings::MaxTimeBetweenFullScreenAd);
    fields.Add("FakeInterstitialsAvailable", &AdSettings::FakeInterstitialsAvailable);
    fields.Add("FakeRewardedVideosAvailable", &AdSettings::FakeRewardedVideosAvailable);
    fields.Add("EnableConnectionPlacements", &AdSettings::EnableConnectionPlacements);
    fields.Add("m_Settings", &AdSettings::m_Settings);
    fields.AfterLoad(&AdSettings::MigratePlacements);
}

Engine::Ref<AdSettings> AdSettings::GetSettings() {
    return MTSettingsFile::GetSettings<AdSettings>(RESOURCES_PATH, ASSETS_PATH);
}

// Both targets are handled, whichever one the program reads. Once the old tables are empty, a
// further run only adds default names that have gone missing.
void AdSettings::MigratePlacements() {
    for (const TargetPlatform target : {TargetPlatform::iOS, TargetPlatform::Android}) {
        // `FloatingSpace` is left out because `TableFor` throws for it.
        for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo}) {
            Migrate(GetOldPlacementDictionary(target, type), GetPlacementDictionary(target, type));
        }
    }
}

// Decided anew at each call, so the answer for interstitials can change with the connection,
// between "default" and "default_lq".
std::string AdSettings::GetDefaultPlacementName(AdType type) const {
    return ShouldUseLQPlacement(type) ? DEFAULT_PLACEMENT_LQ : DEFAULT_PLACEMENT;
}

// A name found in the table is used even on a poor connection; only the fallback considers it. An
// unknown "shop" for an interstitial thus reads "default_lq" when connection placements are
// enabled and the connection is poor, and "default" otherwise.
std::string AdSettings::GetPlacementID(AdType type, const std::string& placementName) {
    const PlacementDictionary& table = GetPlacementDictionary(type);
    return table[table.ContainsKey(placementName) ? placementName : GetDefaultPlacementName(type)]
        .InternationalPlacementID;
}

PlacementDictionary& AdSettings::GetPlacementDictionary(AdType type) {
    return GetPlacementDictionary(TargetPlatform::Android, type);
}

PlacementDictionary& AdSettings::GetPlacementDictionary(TargetPlatform target, AdType type) {
    if (target == TargetPlatform::Android) {
        return TableFor(type, m_NewBannerPlacements_Android, m_NewInterstitialPlacements_Android,
                        m_NewRewardedPlacements_Android);
    }
    return TableFor(type, m_NewBannerPlacements_iOS, m_NewInterstitialPlacements_iOS, m_NewRewardedPlacements_iOS);
}

StringStringDictionary& AdSettings::GetOldPlacementDictionary(AdType type) {
    return GetOldPlacementDictionary(TargetPlatform::Android, type);
}

StringStringDictionary& AdSettings::GetOldPlacementDictionary(TargetPlatform target, AdType type) {
    if (target == TargetPlatform::Android) {
        return TableFor(type, m_BannerPlacements_Android, m_InterstitialPlacements_Android,
                        m_RewardedPlacements_Android);
    }
    return TableFor(type, m_BannerPlacements_iOS, m_InterstitialPlacements_iOS, m_RewardedPlacements_iOS);
}

// The connection is tested last, so it is queried only for interstitials and only while the switch
// is on.
bool AdSettings::ShouldUseLQPlacement(AdType type) const {
    return IsSupportedLQPlacementType(type) && EnableConnectionPlacements && CheckInternetConnection();
}

bool AdSettings::CheckInternetConnection() const {
    return !InternetChecker::HasHQConnection();
}

// The target must really be an object of the described type, since values are written through
// untyped pointers cast according to the field's kind. A marked field without a setting loses its
// initial value to zero, and the mark's `DefaultValue` is not consulted. A marked field of a kind
// not handled here is left unchanged, without a message.
void AdSettings::FillMarkedFields(const Engine::RecordType& type, void* target) const {
    using Kind = Engine::ValueType::Kind;
    for (const Engine::Field& field : type.AllFields()) {
        if (!field.FindMark<AdSettingsAttribute>()) continue;
        const Engine::ValueType& valueType = field.Type();
        const std::string& key = field.Name();
        void* value = field.In(target);
        // Enums share the integer path because `SetSettings` stores them as their number.
        if (*valueType.type == typeid(int) || valueType.kind == Kind::Enum) {
            valueType.setInteger(value, GetSettingsAsInt(key, 0));
        } else if (valueType.kind == Kind::Text) {
            *static_cast<std::string*>(value) = GetSettingsAsString(key, {});
        } else if (valueType.kind == Kind::Bool) {
            *static_cast<bool*>(value) = GetSettingsAsBool(key, false);
        } else if (valueType.kind == Kind::Float) {
            *static_cast<float*>(value) = GetSettingsAsFloat(key, 0.f);
        } else if (valueType.kind == Kind::Color) {
            *static_cast<Engine::Color*>(value) = GetSettingsAsColor(key, Engine::Color::Clear());
        }
    }
}

// Keeps a missing key apart from a stored empty text. The getters' fallbacks apply only to the
// former; an empty text still goes through the parsing.
std::optional<std::string> AdSettings::FindSetting(const std::string& key) const {
    return m_Settings.ContainsKey(key) ? std::optional(m_Settings[key]) : std::nullopt;
}

int AdSettings::GetSettingsAsInt(const std::string& key, int fallback) const {
    const auto text = FindSetting(key);
    return text ? StringExtensions::ToInt(*text) : fallback;
}

float AdSettings::GetSettingsAsFloat(const std::string& key, float fallback) const {
    const auto text = FindSetting(key);
    return text ? StringExtensions::ToFloat(*text) : fallback;
}

std::string AdSettings::GetSettingsAsString(const std::string& key, const std::string& fallback) const {
    return FindSetting(key).value_or(fallback);
}

// The comparison is exact: a stored "true" or "1" gives false, not the fallback.
bool AdSettings::GetSettingsAsBool(const std::string& key, bool fallback) const {
    const auto text = FindSetting(key);
    return text ? *text == "True" : fallback;
}

Engine::Color AdSettings::GetSettingsAsColor(const std::string& key, Engine::Color fallback) const {
    const auto text = FindSetting(key);
    return text ? ToColor(*text) : fallback;
}

// Example: "255128000255" gives red 1, green 128 / 255 or about 0.502, blue 0 and alpha 1. Only a
// text that is too short is refused for its length; characters after the twelfth are ignored.
Engine::Color AdSettings::ToColor(const std::string& text) {
    constexpr std::size_t DIGITS = 3;
    if (text.size() < 4 * DIGITS) throw Engine::FormatError("[AdSettings] A colour needs twelve digits");
    // Channel 2, for instance, reads the three characters from offset 6.
    const auto channel = [&](std::size_t index) {
        return static_cast<float>(StringExtensions::ToInt(text.substr(index * DIGITS, DIGITS))) / 255.f;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

// The zero padding keeps each channel at the fixed offset where `ToColor` looks for it: a byte of
// 5 must become "005". Going through bytes limits the precision, so a colour read back may differ
// slightly from the one stored.
std::string AdSettings::ToString(Engine::Color color) {
    const Engine::Color32 bytes(color);
    return fmt::format("{:03}{:03}{:03}{:03}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace Kestrune::MobileToolkit::Ads
