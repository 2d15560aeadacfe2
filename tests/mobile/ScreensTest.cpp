/*
 * Brings up the screens one at a time, in six languages and three window sizes, and checks that
 * each text can be read. A screen is given time to settle, is measured, and is destroyed before
 * the next one is created. Failures are collected instead of ending the run, so one pass shows all
 * texts that don't fit.
 */
#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "mobile/MobileTest.h"
#include "mobile/consent/ToggleInitFlow.h"
#include "support/Pixels.h"

namespace {

using namespace Engine;

class ScreensTest : public Testing::MobileTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The language has to be chosen before the runtime starts.
        m_Options.language = GetParam();
        Start();
    }

    // Checks each text on its own and names its path when it fails. No text may be empty or hold a
    // percent sign, so a screen that has to show a percentage would need an exception here.
    static void ExpectLegible(const SceneObject& screen) {
        const Vec2 size = Screen::Size();
        for (const auto text : screen.GetComponentsInChildren<Text>()) {
            SCOPED_TRACE(text->Object().Path());
            EXPECT_THAT(text->GetText(), testing::AllOf(Not(testing::IsEmpty()), Not(testing::HasSubstr("%"))));
            EXPECT_FALSE(text->Overflows());
            EXPECT_FALSE(text->HasMissingGlyphs());
            // Text in a scrolling area may lie outside the screen until it is scrolled to, so it
            // is spared the position check but not the ones above.
            if (text->GetComponentInParent<ScrollRect>()) continue;
            const Rect box = RectUtility::ScreenRect(text->GetRectTransform());
            EXPECT_TRUE(box.x >= 0.f && box.y >= 0.f && box.x + box.width <= size.x && box.y + box.height <= size.y);
        }
    }
};

TEST_P(ScreensTest, EveryTextIsThereFitsAndIsOnScreen) {
    // A small upright window, a tall narrow one and one lying on its side: 14 screens in 3 sizes
    // make 42 for each language.
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1080, 2340), Vec2i(1280, 720)}) {
        Resize(size);
        for (const char* name : {"consent/Welcome", "consent/Choices", "consent/Partners", "GDPRPanel_PROD",
                                 "GDPRPanel_V0", "GDPRManageSettings_PROD", "GDPRManageSettings_V0", "MediationBanner",
                                 "MediationInterstitial", "MediationRewarded", "EditorFakeAds_Banner",
                                 "EditorFakeAds_Interstitial", "EditorFakeAds_Rewarded", "native/RateDialog"}) {
            const auto screen = Instantiate(Assets::LoadTemplate(name));
            // The arrows of the consent rows are pressed before the wait, so their texts are
            // measured in the state that this leads to.
            for (const auto row : screen->GetComponentsInChildren<Kestrune::MobileToolkit::GDPR::ToggleInitFlow>()) {
                row->Arrow();
            }
            RunFor(1.5);
            ExpectLegible(*screen);
            // With ZUB_SCREENSHOTS naming a folder, each screen is also saved there for a person to look at.
            if (const char* folder = std::getenv("ZUB_SCREENSHOTS")) {
                std::string file = fmt::format("{}_{}x{}-{}", GetParam(), size.x, size.y, name);
                // Template names contain slashes, which would point to folders that may not exist.
                // "consent/Welcome" in English becomes "en_540x960-consent-Welcome.png".
                std::ranges::replace(file, '/', '-');
                Testing::Screenshot(fmt::format("{}/{}.png", folder, file));
            }
            DestroyImmediate(screen);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ScreensTest, testing::Values("en", "fr", "zh", "de", "it", "es"),
                         [](const auto& info) { return info.param; });

}  // namespace
