/*
 * Checks how the player's record is loaded, repaired, converted and saved, and which skins and
 * challenges it opens. Most tests put a document into the preferences, or a legacy one into the
 * Mirrelbox store, then enter the game so that the record is read, and compare it with an expected
 * PlayerData. The document has to be in place before the game scene loads. Later changes go
 * through the record's own methods, and Stored() shows what has reached the preferences.
 */
#include <limits>
#include <regex>

#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "foundation/wendle/Mirrelbox.h"
#include "game/GameTest.h"
#include "game/data/PieceData.h"
#include "game/play/GameController.h"
#include "mobile/core/MobileToolkitProfile.h"
#include "presentation/feedback/SoundEngine.h"

namespace tarnwick::ZUB::Data {
namespace {

namespace Preferences = Engine::Preferences;
using Kestrune::MobileToolkit::Common::MobileToolkitProfile;
using testing::ElementsAre;
using testing::HasSubstr;
using Wendle::Factory::Mirrelbox::Mirrelbox;

// The header names utf-16, although the text is held here as a narrow string, so reading must not
// depend on that declaration.
constexpr const char* EARLIER_SAVE = R"(<?xml version="1.0" encoding="utf-16"?>
<PlayerData xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <Level>37</Level>
  <Keys>6</Keys>
  <IsEligibleToChallenge>true</IsEligibleToChallenge>
  <CanSpawnNewKey>false</CanSpawnNewKey>
  <UnlockedPalettes>
    <string>01_Base</string>
  </UnlockedPalettes>
  <EquippedPalette>01_Base</EquippedPalette>
  <ChallengesHints>
    <int>1</int>
    <int>3</int>
  </ChallengesHints>
  <LastCompletedChallengeLevel>2</LastCompletedChallengeLevel>
  <KeysSpentOnLastChallengeLevel>1</KeysSpentOnLastChallengeLevel>
  <SoundEnabled>true</SoundEnabled>
  <HapticsEnabled>false</HapticsEnabled>
  <HintsEnabled>true</HintsEnabled>
</PlayerData>)";

// The same values as a default PlayerData, with its empty lists written as self-closing elements.
constexpr const char* NEW_PLAYER_SAVE = R"(<?xml version="1.0" encoding="utf-16"?>
<PlayerData xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <Level>1</Level>
  <Keys>0</Keys>
  <IsEligibleToChallenge>false</IsEligibleToChallenge>
  <CanSpawnNewKey>true</CanSpawnNewKey>
  <UnlockedPalettes />
  <EquippedPalette>01_Base</EquippedPalette>
  <ChallengesHints />
  <LastCompletedChallengeLevel>0</LastCompletedChallengeLevel>
  <KeysSpentOnLastChallengeLevel>0</KeysSpentOnLastChallengeLevel>
  <SoundEnabled>true</SoundEnabled>
  <HapticsEnabled>true</HapticsEnabled>
  <HintsEnabled>true</HintsEnabled>
</PlayerData>)";

class SaveTest : public Testing::GameTest {
protected:
    static std::string Stored() { return Preferences::GetString(PlayerData::PREFS_KEY); }

    // Elements left out take their default values, so a test names only the ones it is about.
    void EnterWith(const std::string& elements) {
        Preferences::SetString(PlayerData::PREFS_KEY, "<PlayerData>" + elements + "</PlayerData>");
        EnterGame();
    }

    // The names come in catalogue order, not in the order in which they were unlocked.
    static std::vector<std::string> UnlockedSkins() {
        std::vector<std::string> names;
        for (int index = 0; index < DataManager::SkinCount(); ++index) {
            if (DataManager::GetSkinByIndex(index)->Unlocked)
                names.push_back(DataManager::GetSkinByIndex(index)->Name());
        }
        return names;
    }
};

/// From the first field on, without white space.
std::string Elements(const std::string& document) {
    // Cuts off the header, whose attributes are not compared, and drops the indentation. A
    // document without a Level element makes substr throw, so an empty save fails the test as
    // well.
    return std::regex_replace(document.substr(document.find("<Level>")), std::regex("\\s"), "");
}

TEST_F(SaveTest, AnEarlierInstallsSaveLoadsAndIsWrittenBackElementForElement) {
    Preferences::SetString(PlayerData::PREFS_KEY, EARLIER_SAVE);
    EnterGame();
    EXPECT_EQ(Player(), (PlayerData{37, 6, true, false, {"01_Base"}, "01_Base", {1, 3}, 2, 1, true, false, true}));

    // Without this, a Save that wrote nothing would leave the original text in place and the
    // comparison would still hold.
    Preferences::DeleteKey(PlayerData::PREFS_KEY);
    Player().Save();
    EXPECT_EQ(Elements(Stored()), Elements(EARLIER_SAVE));

    Preferences::SetString(PlayerData::PREFS_KEY, NEW_PLAYER_SAVE);
    EnterGame();
    EXPECT_EQ(Player(), PlayerData());
    Player().Save();
    EXPECT_EQ(Elements(Stored()), Elements(NEW_PLAYER_SAVE));
}

TEST_F(SaveTest, AnUnreadableSaveIsSetAsideAndValuesAreBroughtIntoRange) {
    Preferences::SetString(PlayerData::PREFS_KEY, "<PlayerData><Level>");
    EnterGame();
    EXPECT_EQ(Player(), PlayerData());
    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    std::smatch key;
    // The warning names the key under which the unreadable text was kept. The group picks it out,
    // and the text found there must be the original one, unchanged.
    ASSERT_TRUE(std::regex_search(warnings[0], key, std::regex("kept as (\\S+):")));
    EXPECT_EQ(Preferences::GetString(key.str(1)), "<PlayerData><Level>");

    // Each value is below its range and is raised to the lowest allowed: level 1, no keys and no
    // completed challenge, which is just a new player's record.
    EnterWith("<Level>-4</Level><Keys>-1</Keys><LastCompletedChallengeLevel>-2</LastCompletedChallengeLevel>");
    EXPECT_EQ(Player(), PlayerData());

    // The level is already the largest int and the keys are one below it. Both additions would
    // overflow, and must stop at the limit instead.
    EnterWith("<Level>2147483647</Level><Keys>2147483646</Keys>");
    Player().NextLevel();
    Player().GainKeys(5);
    EXPECT_EQ(Player().Level, std::numeric_limits<int>::max());
    EXPECT_EQ(Player().Keys, std::numeric_limits<int>::max());
}

TEST_F(SaveTest, NumbersReadAsXmlWritesThemWithASignOrWhiteSpaceAround) {
    // A single plus sign, leading zeros and surrounding white space are accepted without a
    // warning, and -0 reads as 0.
    for (const char* level : {"+7", " 7 ", "\n\t+7\r\n", "+007"}) {
        EnterWith(std::string("<Level>") + level +
                  "</Level><Keys>-0</Keys><ChallengesHints><int> +3</int></ChallengesHints>");
        EXPECT_EQ(Player(), (PlayerData{.Level = 7, .ChallengesHints = {3}})) << level;
        EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << level;
    }
    // White space or a second sign between the sign and the digits is refused, as is a sign after
    // them. The level then falls back to 1, with a single warning.
    for (const char* level : {"+", "++7", "+-7", "+ 7", "7+"}) {
        EnterWith(std::string("<Level>") + level + "</Level>");
        EXPECT_EQ(Player().Level, 1) << level;
        EXPECT_EQ(TakeWarnings().size(), 1u) << level;
    }
}

TEST_F(SaveTest, ALegacyDocumentAndItsConsentAreConvertedUntilTheFirstSave) {
    Mirrelbox::WriteDocument("config.json", R"({"level": 12, "nbKeys": 2, "currentChallenge": 3, "currentSkin": 2,
        "challengesKeys": {"3": [1, 1]}, "skins": {"1": 1, "2": 1}, "challengesHintViewed": [2], "allowAds": true})");
    EnterGame();
    // The legacy document names the current challenge, 3, so the last completed one is 2. The two
    // entries paid for challenge 3 become 2 keys spent, and the skin numbers become names.
    EXPECT_EQ(Player(),
              (PlayerData{12, 2, true, true, {"01_Base", "02_Meadow"}, "02_Meadow", {2}, 2, 2, true, false, false}));
    // Conversion alone writes nothing to the preferences, so until a save is made the legacy
    // document is what gets read.
    EXPECT_FALSE(Preferences::HasKey(PlayerData::PREFS_KEY));
    MobileToolkitProfile& profile = MobileToolkitProfile::Instance();
    EXPECT_TRUE(profile.HasAskedConsent() && profile.AdsConsent() && !profile.AnalyticsConsent());

    // This stores level 13. When the game is entered again, the legacy document still says level
    // 12 and ads allowed, and neither may come back.
    Player().NextLevel();
    profile.SetConsent(false, false);
    EnterGame();
    EXPECT_EQ(Player().Level, 13);
    EXPECT_FALSE(profile.AdsConsent());
}

TEST_F(SaveTest, ALegacyDocumentsSkinsKeepTheirNamesWhateverSkinsAreAddedToTheCatalogue) {
    WriteAsset("game/skins/16_Dusk.json",
               R"({"type": "ArtPalette", "include": "14_Royal", "UnlockMethod": "Challenge"})");
    const std::string catalogue = Engine::Files::Read(Engine::Application::AssetFolder() / "game/Data.json").value();
    // Puts the new skin ahead of 15_Ink, which shifts every later position by one. The legacy
    // number 15 must still lead to the name 15_Ink and not to the fifteenth entry.
    WriteAsset("game/Data.json", std::regex_replace(catalogue, std::regex(R"("game/skins/15_Ink")"),
                                                    R"("game/skins/16_Dusk", "game/skins/15_Ink")"));
    Mirrelbox::WriteDocument("config.json", R"({"level": 3, "currentSkin": 15, "skins": {"14": 1, "15": 1}})");
    EnterGame();
    // The earlier release's fifteenth skin is no longer fifteenth, whatever else the catalogue holds.
    ASSERT_NE(DataManager::GetSkinByIndex(14)->Name(), "15_Ink");
    EXPECT_EQ(Player().EquippedPalette, "15_Ink");
    EXPECT_THAT(Player().UnlockedPalettes, ElementsAre("14_Royal", "15_Ink"));
}

TEST_F(SaveTest, ABrokenLegacyDocumentStillGivesAPlayableRecord) {
    // Only what cannot be read as JSON is damage, and it is reported once, though it is read twice.
    for (const auto& [notADocument, warnings] :
         {std::pair("", 0u), std::pair("level: 12", 1u), std::pair("[12]", 0u)}) {
        Mirrelbox::WriteDocument("config.json", notADocument);
        EnterGame();
        // An array is valid JSON without any of the expected fields, so it yields the default
        // record and no warning, just as the empty text does.
        EXPECT_EQ(Player(), PlayerData()) << notADocument;
        EXPECT_EQ(TakeWarnings().size(), warnings) << notADocument;
    }
    EXPECT_FALSE(MobileToolkitProfile::Instance().HasAskedConsent());

    // This one parses, but its fields have the wrong type or lie out of range. Each falls back by
    // itself to a new player's value.
    Mirrelbox::WriteDocument("config.json", R"({"level": {}, "nbKeys": -3, "currentSkin": 99, "skins": 7,
        "challengesKeys": {"0": 1}, "vibration": true, "displayHint": 1})");
    EnterGame();
    EXPECT_EQ(Player(), PlayerData());
}

TEST_F(SaveTest, KeysAreAnnouncedBeforeTheSaveAndSkinsAfterIt) {
    EnterWith("<Keys>2</Keys>");
    std::vector<std::string> seen;
    // Both handlers note the stored text at the moment of the announcement, which is how the order
    // of event and save becomes visible.
    const auto keys = PlayerData::OnKeysChanged.SubscribeScoped([&](int, auto) { seen.push_back(Stored()); });
    const auto skins = PlayerData::OnSkinUnlocked.SubscribeScoped([&](const auto&) { seen.push_back(Stored()); });
    Player().GainKeys(5);
    Player().UnlockPalette("10_Neon");
    Player().UnlockPalette("10_Neon");
    // When the keys are announced the store still holds the old 2, whereas the skin's announcement
    // already finds its name saved. The second unlock of the same skin adds no entry here, only
    // the warning below.
    EXPECT_THAT(seen, ElementsAre(HasSubstr("<Keys>2<"), HasSubstr("10_Neon")));
    EXPECT_THAT(TakeWarnings(), ElementsAre("[PlayerData] Trying to unlock already unlocked palette 10_Neon"));
}

TEST_F(SaveTest, SkinsUnlockByLevelOrByTheSaveButHiddenOnesNever) {
    EnterWith("<Level>20</Level>");
    EXPECT_THAT(UnlockedSkins(), ElementsAre("01_Base", "02_Meadow"));
    // One level more opens 03_Sunset, so it takes level 21 and not 20. 05_Candy and 11_Volcano are
    // open because the save lists them, while 15_Ink is listed too and stays closed because it is
    // hidden.
    EnterWith(
        "<Level>21</Level><SoundEnabled>false</SoundEnabled><UnlockedPalettes><string>05_Candy</string>"
        "<string>11_Volcano</string><string>15_Ink</string></UnlockedPalettes>");
    EXPECT_THAT(UnlockedSkins(), ElementsAre("01_Base", "02_Meadow", "03_Sunset", "05_Candy", "11_Volcano"));
    EXPECT_FALSE(Wendle::Sound::SoundEngine::SoundEnabled());

    GameController::UnlockAllPalettes();
    // The one skin left out is the hidden one.
    EXPECT_EQ(std::ssize(UnlockedSkins()), DataManager::SkinCount() - 1);
    EXPECT_EQ(Player().EquippedPalette, "09_Arctic");
}

TEST_F(SaveTest, AnUnknownEquippedSkinShowsTheDefaultAndIsLoggedOnce) {
    EnterWith("<EquippedPalette>Gone</EquippedPalette>");
    EXPECT_EQ(DataManager::EquippedArtPalette()->Name(), "01_Base");
    // Entering the game has already looked up the equipped skin, and the lookup above must not log
    // it again.
    EXPECT_THAT(TakeErrors(), ElementsAre("[DataManager] Trying to get unknown skin Gone"));
}

TEST_F(SaveTest, TheNextChallengeIsOpenOncePaidAndThereIsNoneAfterTheLast) {
    // Challenge 19 is done, so the next is 20, and it costs 8 keys. Before each of the eight
    // payments it must still be closed.
    EnterWith("<Keys>9</Keys><LastCompletedChallengeLevel>19</LastCompletedChallengeLevel>");
    for (int paid = 0; paid < 8; ++paid) {
        EXPECT_FALSE(DataManager::HasUnlockedLatestChallengeLevel());
        Player().SpendKey();
    }
    // Completing an earlier challenge again must not wipe out what has been paid for the next one.
    Player().CompleteChallengeLevel(19);
    EXPECT_TRUE(DataManager::HasUnlockedLatestChallengeLevel());
    // With the last one completed the payment is reset, and as no challenge follows there is none
    // to be open.
    Player().CompleteChallengeLevel(20);
    EXPECT_EQ(Player().KeysSpentOnLastChallengeLevel, 0);
    EXPECT_FALSE(DataManager::HasUnlockedLatestChallengeLevel());
}

TEST_F(SaveTest, TheFirstOverrideThatNamesAShapeExactlyColoursIt) {
    ArtPalette palette;
    // Names are split at commas and compared whole. "AB" is not A, and neither is "A " with its
    // trailing space, so A falls through to the second entry. B is in the second and the third,
    // and the earlier one wins. C is in none and stays white.
    palette.PieceOverrides = {
        {"AB,A ", Engine::Color::Red()}, {"A,B", Engine::Color::Green()}, {"B", Engine::Color::Blue()}};
    const auto colorOf = [&](const char* name) {
        PieceData shape;
        shape.SetName(name);
        return palette.GetPieceColor(shape);
    };
    EXPECT_EQ(colorOf("A"), Engine::Color::Green());
    EXPECT_EQ(colorOf("B"), Engine::Color::Green());
    EXPECT_EQ(colorOf("C"), Engine::Color::White());
}

}  // namespace
}  // namespace tarnwick::ZUB::Data
