/*
 * Checks how settings and the toolkit's manifest are read from JSON assets, filled into objects
 * and converted to and from text. Tests that bring their own asset write it before the first
 * access, because what has been loaded is kept. The conversion tests go through a small record
 * that has one field for each kind of value.
 */
#include "engine/core/Records.h"
#include "mobile/MobileTest.h"
#include "mobile/ads/AdSettings.h"
#include "mobile/ads/AdSettingsAttribute.h"
#include "mobile/core/BuildSettings.h"
#include "mobile/core/ToolkitConfig.h"

namespace {

using namespace Kestrune::MobileToolkit;
using Ads::AdSettings;
using testing::ElementsAre;

using SettingsTest = Testing::MobileTest;

TEST_F(SettingsTest, PlacementsOfTheEarlierFormatAreMovedAndUnknownNamesFallBack) {
    WriteAsset("KestruneConfig/Resources/MTAdSettings.json",
               R"({"type": "AdSettings", "m_RewardedPlacements_Android": {"default": "r0", "shop": "r1"}})");
    AdSettings& settings = *AdSettings::GetSettings();

    // The earlier format had a plain text per placement. "shop" with "r1" becomes a pair with
    // "default" as its second part, and the earlier dictionary is emptied so that the move isn't
    // made twice.
    EXPECT_EQ(settings.GetPlacementDictionary(AdType::RewardedVideo)["shop"], (Ads::Placement{"r1", "default"}));
    EXPECT_EQ(settings.GetOldPlacementDictionary(AdType::RewardedVideo).Count(), 0);
    // An unknown name gets the ID of "default", here "r0". An ad type without placements throws
    // instead, as the last line checks.
    EXPECT_EQ(settings.GetPlacementID(AdType::RewardedVideo, "unknown"), "r0");
    EXPECT_EQ(settings.GetPlacementID(AdType::Interstitial, "default_lq"), "default_lq");
    EXPECT_THROW(settings.GetPlacementID(AdType::FloatingSpace, "default"), Engine::Error);
}

// The fields begin with values that loading would not give them, which tells a field that was set
// from one that was left alone.
struct Tuning {
    enum class Side { Left, Right };

    static void Describe(Engine::Fields<Tuning>& fields) {
        const Ads::AdSettingsAttribute mark;
        fields.Add("count", &Tuning::count).Mark(mark);
        fields.Add("share", &Tuning::share).Mark(mark);
        fields.Add("loud", &Tuning::loud).Mark(mark);
        fields.Add("quiet", &Tuning::quiet).Mark(mark);
        fields.Add("side", &Tuning::side).Mark(mark);
        fields.Add("tint", &Tuning::tint).Mark(mark);
        // Described but not marked, so loading has to pass it over even though a setting of the
        // same name exists.
        fields.Add("unmarked", &Tuning::unmarked);
    }

    int count = 9;
    float share = 9.f;
    bool loud = false;
    bool quiet = true;
    Side side = Side::Left;
    Engine::Color tint;
    int unmarked = 9;
};

TEST_F(SettingsTest, MarkedFieldsAreFilledFromTheirTexts) {
    AdSettings& settings = *AdSettings::GetSettings();
    settings.SetSettings("share", "0.5");
    settings.SetSettings("loud", true);
    // A text "true" is not read as a yes: `quiet` starts as true and ends as false, while `loud`,
    // set from a bool, becomes true.
    settings.SetSettings("quiet", "true");
    settings.SetSettings("side", Tuning::Side::Right);
    // Three digits for each channel, alpha last: 255, 000, 000 and 128 give 1, 0, 0 and 128/255.
    settings.SetSettings("tint", "255000000128");
    settings.SetSettings("unmarked", 1);

    Tuning tuning;
    AdSettings::LoadSettingsIntoObject(tuning);
    // `count` is marked but has no setting, so it falls from 9 to 0, while `unmarked` keeps its 9.
    // The values are matched in the order of declaration, so a new field needs its matcher here.
    EXPECT_THAT(tuning, testing::FieldsAre(0, 0.5f, true, false, Tuning::Side::Right,
                                           Engine::Color{1.f, 0.f, 0.f, 128 / 255.f}, 9));
    EXPECT_EQ(AdSettings::ToString(tuning.tint), "255000000128");
    EXPECT_THROW(AdSettings::ToColor("255"), Engine::FormatError);
}

TEST_F(SettingsTest, AnAssetOfTheWrongKindIsAnErrorAndAMissingOneIsFalse) {
    WriteAsset("KestruneConfig/Resources/MTBuildSettings.json", R"({"type": "AdSettings"})");

    EXPECT_THROW(BuildSystem::BuildSettings::GetSettings(), Engine::InvalidCastError);
    // A missing asset gives an empty handle, so callers have to test it before use.
    EXPECT_FALSE(Common::MTSettingsFile::GetSettings<AdSettings>("NoSuchSettings", ""));
}

TEST_F(SettingsTest, TheManifestListsEachFeatureOnceAndIsKeptUntilReloaded) {
    WriteAsset(ToolkitConfig::CONFIG_PATH, R"({"Ads": {"MainPlatform": "", "MediationPlatforms": ["b", "a"]},
                                               "Analytics": {"EnabledFeatures": ["a", "c"]}})");
    // The empty main platform is left out, and "a", which is in both sections, keeps its first
    // place only.
    EXPECT_THAT(ToolkitConfig::Get()->GetEnabledFeatures(), ElementsAre("b", "a", "c"));

    ToolkitConfig::Get()->Ads.SetMainPlatform("main");
    ToolkitConfig::Get()->Analytics.RemoveFeature("c");
    // The edits above live in memory, and the trip through JSON shows that they would survive
    // being stored. The main platform comes first in the list.
    const auto stored = Engine::FromJson<ToolkitConfig::Manifest>(Engine::ToJson(*ToolkitConfig::Get()));
    EXPECT_THAT(stored.GetEnabledFeatures(), ElementsAre("main", "b", "a"));
    EXPECT_FALSE(ToolkitConfig::Get(true)->IsFeatureEnabled("main"));

    ToolkitConfig::Reload();
    EXPECT_TRUE(ToolkitConfig::Get()->Attribution.IsEnabled()) << "The project's own file";
}

}  // namespace
