/*
 * Walks through the game's screens once per device and checks on each that its labels have no text
 * faults and, outside scroll views, stay within the screen; it can also save a picture. The walk
 * is one long path in which each step starts from the state the last one left, so steps cannot be
 * moved or dropped on their own. A second test puts every localized text and ad phrase into one
 * label to find missing glyphs. Both tests draw on the same device table, which therefore decides
 * the languages and sizes covered.
 */
#include <cstdlib>
#include <set>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/ScrollRect.h"
#include "game/play/ErrorDisplayer.h"
#include "game/play/InGamePiece.h"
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

// Also names the test instances, as in en_540x960. GoogleTest wants these names unique and made of
// letters, digits and underscores, so a language code with a hyphen would not do.
std::string NameOf(const Device& device) {
    return fmt::format("{}_{}x{}", device.language, device.size.x, device.size.y);
}

/// The labels of shown screens that reach past an edge of the screen, but for those inside a scroll view.
std::vector<std::string> TextsOffScreen() {
    // Half a pixel of slack on each side forgives rounding: on a screen 540 wide, a label ending
    // at 540.4 passes and one ending at 540.6 is a fault.
    const Rect screen = Rect::FromMinMax(Vec2(-0.5f), Vec2(Screen::Size()) + Vec2(0.5f));
    std::vector<std::string> faults;
    for (Canvas* canvas : Canvas::All()) {
        if (!canvas->IsShownOnItsOwn()) continue;
        for (const CanvasContents::Item& item : canvas->Contents().Items()) {
            const Text* text = dynamic_cast<const Text*>(item.graphic);
            // The null test comes first because a graphic that is no text casts to null, and the
            // other conditions read through the pointer.
            if (!text || text->GetText().empty() || text->GetComponentInParent<ScrollRect>()) continue;
            const Rect box = RectUtility::ScreenRect(text->GetRectTransform());
            // Two opposite corners suffice, since an upright box lies inside another exactly when
            // both of them do.
            if (!screen.Contains(box.Min()) || !screen.Contains(box.Max())) faults.push_back(text->Object().Path());
        }
    }
    return faults;
}

class Looks : public Testing::ScreensTest, public testing::WithParamInterface<Device> {
protected:
    /// With ZUB_SCREENSHOTS naming a folder, each screen is also saved there for a person to look at.
    void Check(const std::string& screen) {
        // Expectations rather than assertions, so that a fault on one screen does not end the walk
        // before the later screens are seen.
        EXPECT_THAT(Testing::TextFaults(), IsEmpty()) << screen;
        EXPECT_THAT(TextsOffScreen(), IsEmpty()) << screen;
        if (const char* folder = std::getenv("ZUB_SCREENSHOTS")) {
            // The count rises only while pictures are saved and keeps them in the order of the
            // walk, as in en_540x960-01-consent.png.
            Testing::Screenshot(fmt::format("{}/{}-{:02}-{}.png", folder, NameOf(GetParam()), ++m_Count, screen));
        }
    }

    /// Pushes a button after which an interstitial may come, and closes it.
    void PushPastAd(std::string_view button) {
        WaitForAd(AdType::Interstitial);
        TapObject(button);
        // The ad is not certain to come, so it is closed only if it is there.
        if (Testing::IsAdOnScreen()) CloseAd();
        Settle();
    }

    // Slots alternate between the rows: 0 is the upper row's first hole, 1 the lower row's first,
    // and 5 the lower row's third, as 5 / 2 = 2.
    static SceneObject& Hole(int slot) {
        return Object(slot % 2 == 0 ? "UpperRow" : "LowerRow").GetTransform().Child(slot / 2).Object();
    }

private:
    int m_Count = 0;
};

TEST_P(Looks, EveryScreenIsReachedAndItsTextsFit) {
    // The options are filled in ahead of Start, so that the whole walk runs in this device's
    // language and size.
    m_Options.language = GetParam().language;
    m_Options.size = GetParam().size;

    // A first launch: the question, the loading bar and the two levels that hands teach.
    Start();
    Scene::Load("scenes/Loading");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scene::FindObject("AcceptButton")); }));
    RunFor(0.5);
    Check("consent");
    TapObject("AcceptButton");
    RunFor(0.2);
    Check("loading");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scene::FindObject("MovingHand")); }));
    RunFor(1.0);
    Check("tutorial-drop");
    Win();
    Check("win");
    PushPastAd("WinCanvas/Next");
    RunFor(1.5);
    Check("tutorial-turn");

    // A player who has come far.
    Engine::Preferences::SetString(
        PlayerData::PREFS_KEY,
        Engine::ToXml(
            PlayerData{.Level = 20, .Keys = 1, .UnlockedPalettes = {"10_Neon"}, .LastCompletedChallengeLevel = 7},
            "PlayerData"));
    Scene::Load("scenes/Game");
    Settle();
    PushPastAd("Column/Retry");
    Check("play");
    // A key is collected only after a first move, which has tucked the side buttons away.
    InGamePiece::OnFirstPlayerAction.Raise();
    // Given a place, the key flies to the counter. The picture is taken one second in, and the two
    // seconds after it let the counter leave before the level is lost.
    Player().GainKeys(1, Vec3());
    RunFor(1.0);
    Check("key");
    RunFor(2.0);
    Lose();
    Check("lose");
    PushPastAd("LoseCanvas/Retry");
    RunFor(1.0);
    Check("hints");

    Push("Column/Skins");
    Check("skins");
    const Vec2 cell = Testing::ScreenPointOf(Object("GiftPage/Grid").GetTransform().Child(4).Object());
    // Covering 120 pixels in four frames makes this a flick, which turns the page without having
    // to cross half of it.
    Drag(cell, cell - Vec2(120.f, 0.f), 4);
    RunFor(1.0);
    Check("skins-challenges");
    Push("Sheet/Close");
    Push("Column/Settings");
    // Switched off first, so that the settings are seen with switches in both states.
    Push("Content/Vibration");
    Check("settings");
    Push("Content/Privacy");
    Check("privacy");
    Push("ConfirmButton");
    Push("SettingsCanvas/Menu/Content/Close");
    Win();
    Check("gift");

    Push("WinCanvas/Challenges");
    Check("challenges");
    // Seven challenges are beaten, so the eighth is next, and with four to a row it stands fourth
    // in row 2.
    Push("Row2/Fourth/Locked");
    TapUI(Hole(0));
    RunFor(1.0);
    Check("lock");
    ErrorDisplayer::DisplayAdNotWatchedError();
    RunFor(0.3);
    Check("message");
    RunFor(2.0);
    // Starts at 1 because hole 0 took its key above. The last key opens the challenge.
    for (int slot = 1; slot < Data::DataManager::GetKeysForChallenge(8); ++slot) TapUI(Hole(slot));
    Settle();
    Check("challenge");
    Win();
    Check("challenge-gift");
    Push("WinCanvas/Next");
    Push("Row1/First/Completed");
    Lose();
    Check("challenge-lose");
    WaitForAd(AdType::RewardedVideo);
    TapUI("LoseCanvas/Skip");
    WatchAd();
    Settle();
    RunFor(1.0);
    Check("challenge-hints");
    // Covers the whole walk: a warning from any of the screens above fails the test here.
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

/// The screens are looked at on each of these. Every language of the game is among them.
const Device DEVICES[] = {Device{"en", {540, 960}}, Device{"en", {1080, 2340}}, Device{"en", {1280, 720}},
                          Device{"de", {540, 960}}, Device{"de", {1080, 2340}}, Device{"de", {1280, 720}},
                          Device{"zh", {540, 960}}, Device{"zh", {1080, 2340}}, Device{"zh", {1280, 720}},
                          Device{"fr", {540, 960}}, Device{"it", {540, 960}},   Device{"es", {540, 960}}};

INSTANTIATE_TEST_SUITE_P(Game, Looks, testing::ValuesIn(DEVICES), [](const auto& info) { return NameOf(info.param); });

using Texts = Testing::ScreensTest;

TEST_F(Texts, EveryIdHasEveryLanguageAndEveryGlyph) {
    Launch(PlayerData{});
    Text& label = Get<Text>("Column/Title");
    // Guards the loops below, which would pass without checking anything if the list of ids were
    // empty.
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

    // The stand-in services' ad cards and dialogs have words of their own, by the codes of --language.
    const Json phrases = ParseJson(Assets::Load<TextAsset>("mobile/phrases")->Text());
    // A set, because the devices repeat their languages: the twelve rows hold six codes. A code
    // that falls back to another language adds nothing new, so the count at the end comes out
    // short.
    std::set<std::string> languages;
    for (const Device& device : DEVICES) {
        Application::SetLanguage(device.language);
        languages.insert(EnumName(Scene::FindComponent<LocalizationEngine>()->GetSystemLanguageIfAvailable()));
        for (const auto& [phrase, texts] : phrases.items()) {
            // An assertion, since the lookup below needs the key to exist.
            ASSERT_TRUE(texts.contains(device.language)) << phrase << " has no text in " << device.language;
            label.SetText(texts.at(device.language).get<std::string>());
            EXPECT_FALSE(label.HasMissingGlyphs()) << phrase << " in " << device.language;
        }
    }
    EXPECT_EQ(languages.size(), EnumMembers(typeid(LocalizationEngine::Language)).size())
        << "A language of the game has no device here, and so its phrases are not checked";
}

}  // namespace
