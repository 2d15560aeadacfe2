#include <cstdlib>

#include <fmt/format.h>

#include "game/play/ErrorDisplayer.h"
#include "journeys/screens/ScreensTest.h"
#include "presentation/localization/LocalizationEngine.h"
#include "support/Pixels.h"

namespace {

using namespace Engine;
using namespace tarnwick::ZUB;
using Kestrune::Localization::LocalizationEngine;
using testing::IsEmpty;

struct Device {
    std::string language;
    Vec2i size;
};

std::string NameOf(const Device& device) {
    return fmt::format("{}_{}x{}", device.language, device.size.x, device.size.y);
}

class Looks : public Testing::ScreensTest, public testing::WithParamInterface<Device> {
protected:
    /// With ZUB_SCREENSHOTS naming a folder, each screen is also saved there for a person to look at.
    void Check(const std::string& screen) {
        EXPECT_THAT(Testing::TextFaults(), IsEmpty()) << screen;
        if (const char* folder = std::getenv("ZUB_SCREENSHOTS")) {
            Testing::Screenshot(fmt::format("{}/{}-{:02}-{}.png", folder, NameOf(GetParam()), ++m_Count, screen));
        }
    }

private:
    int m_Count = 0;
};

TEST_P(Looks, EveryScreenIsReachedAndItsTextsFit) {
    m_Options.language = GetParam().language;
    m_Options.size = GetParam().size;
    Launch(PlayerData{.Level = 20, .Keys = 1, .UnlockedPalettes = {"10_Neon"}, .LastCompletedChallengeLevel = 7});
    Push("Column/Retry");
    if (Testing::IsAdOnScreen()) CloseAd();
    Check("play");
    Push("Column/Skins");
    Check("skins");
    Push("Sheet/Close");
    Push("Column/Settings");
    Push("Content/Vibration");
    Check("settings");
    Push("SettingsCanvas/Menu/Content/Close");
    Win();
    Check("gift");
    Push("WinCanvas/Challenges");
    Check("challenges");
    Push("Row2/Fourth/Locked");
    TapUI("UpperRow/KeyHole");
    ErrorDisplayer::DisplayAdNotWatchedError();
    RunFor(0.3);
    Check("lock");
    RunFor(2.0);
    Push("HugeLock/Content/Close");
    Push("Row1/First/Completed");
    Check("challenge");
    Lose();
    Check("lose");
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Game, Looks,
                         testing::Values(Device{"en", {540, 960}}, Device{"de", {1080, 2340}},
                                         Device{"zh", {1280, 720}}, Device{"zh", {540, 960}}, Device{"fr", {540, 960}},
                                         Device{"it", {540, 960}}, Device{"es", {540, 960}}),
                         [](const auto& info) { return NameOf(info.param); });

using Texts = Testing::ScreensTest;

TEST_F(Texts, EveryIdHasEveryLanguageAndEveryGlyph) {
    Launch(PlayerData{});
    Text& label = Get<Text>("Column/Title");
    ASSERT_THAT(LocalizationEngine::GetAllIDs(), testing::Contains("Generic/LevelX"));
    for (const EnumMember& language : EnumMembers(typeid(LocalizationEngine::Language))) {
        for (const std::string& id : LocalizationEngine::GetAllIDs()) {
            label.SetText(
                LocalizationEngine::GetRawText(id, static_cast<LocalizationEngine::Language>(language.value)));
            EXPECT_FALSE(label.HasMissingGlyphs()) << id << " in " << language.name;
        }
    }
    // The engine warns of every empty cell and missing column.
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

}  // namespace
