/*
 * Checks how the player's record travels between memory and the XML text kept in Preferences under
 * "SAVE". Loading happens when the scene opens, so a test that needs an older or broken record
 * writes it first. Changes stay in memory until a pause or an explicit store, and the tests
 * compare the two sides. The last test adds skins, whose unlocking ends up in the same record.
 */
#include <limits>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "presentation/feedback/HapticsManager.h"
#include "templates/core/RunnerTest.h"
#include "templates/skins/SkinChestRoomReward.h"
#include "templates/skins/SkinManager.h"
#include "widgets/audio/AudioManager.h"

namespace Testing::RunnerScene {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

using TemplateSave = RunnerTest;

namespace {

std::string Stored() {
    return Preferences::GetString("SAVE");
}

/// The stored text without its white space.
std::string Packed() {
    std::string text = Stored();
    // Makes the comparison independent of indentation and line breaks in the stored XML.
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
    return text;
}

}  // namespace

TEST_F(TemplateSave, ANewRecordIsStoredAtOnceAndThenAtEachPause) {
    Open();
    // Inherited fields come first and Metres last, in the order in which RunnerData describes
    // them.
    EXPECT_THAT(Packed(),
                HasSubstr("<Version>" + Application::Version() +
                          "</Version><Coins>0</Coins><SoftCurrency>0</SoftCurrency><HardCurrency>0</HardCurrency>"
                          "<FirstConnection>false</FirstConnection><Haptics>true</Haptics><Sounds>true</Sounds>"
                          "<Music>true</Music><CurrentSkinId>0</CurrentSkinId><UnlockedSkins/><Level>0</Level>"
                          "<Metres>0</Metres></RunnerData>"));

    Data().WinCoins(7);
    Step();
    // The seven coins exist only in memory so far; a frame alone stores nothing.
    EXPECT_THAT(Stored(), HasSubstr("<Coins>0<"));
    Input::Inject(InputEvents::Pause{true});
    Step();
    Data().WinCoins(1);
    Input::Inject(InputEvents::Pause{false});
    Step();
    // The pause stored 7. The coin won while paused makes 8 in memory, and resuming does not write
    // it.
    EXPECT_THAT(Stored(), HasSubstr("<Coins>7<"));
}

TEST_F(TemplateSave, AnOlderRecordIsReadAndApplied) {
    // Fields such as Coins and Level are absent here, and the load must accept that. The old
    // version number is replaced at the next store.
    Preferences::SetString("SAVE",
                           "<RunnerData><Version>0.1</Version><Haptics>false</Haptics><Sounds>false</Sounds>"
                           "<UnlockedSkins><int>103</int><int>0</int></UnlockedSkins><Metres>12</Metres></RunnerData>");
    Open();
    EXPECT_EQ(RunnerData::Instance().Metres, 12);
    // The order of unlocking is kept, not sorted.
    EXPECT_THAT(RunnerData::Instance().UnlockedSkins, ElementsAre(103, 0));
    EXPECT_FALSE(Kestrune::Haptics::HapticsManager::HapticsEnabled());
    EXPECT_FALSE(Kestrune::Audio::AudioManager::IsAudioEnable());
    Data().PrepareSaveAndStore();
    EXPECT_THAT(Stored(), HasSubstr("<Version>" + Application::Version()));
}

TEST_F(TemplateSave, AnUnreadableRecordIsKeptAndNoneOfItIsUsed) {
    const std::string broken = "<RunnerData><Coins>5</Coins><Level>many</Level></RunnerData>";
    Preferences::SetString("SAVE", broken);
    Open();
    // Coins could be read as 5, but the bad Level rejects the record as a whole, so the game
    // starts from a new one.
    EXPECT_EQ(Data().Coins(), 0);
    EXPECT_THAT(Stored(), HasSubstr("<Level>0<"));

    const auto warnings = TakeWarnings();
    ASSERT_THAT(warnings, ElementsAre(HasSubstr("kept as SAVE")));
    // The warning names the key under which the broken text was kept. The key runs from "SAVE" up
    // to the next colon, and the text found there must be unchanged.
    const std::string rest = warnings[0].substr(warnings[0].find("SAVE"));
    EXPECT_EQ(Preferences::GetString(rest.substr(0, rest.find(':'))), broken);
}

TEST_F(TemplateSave, CoinsStayBetweenZeroAndTheLargestInt) {
    constexpr int MOST = std::numeric_limits<int>::max();
    Open();
    int spent = 0;
    Data().OnCoinsSpent.Subscribe(Data(), [&](int value) { spent = value; });
    Data().WinCoins(100);
    Data().SpendCoins(150);
    EXPECT_EQ(Data().Coins(), 0);
    // The balance stops at 0 although 100 - 150 is -50, yet listeners hear the 150 that was asked
    // for and not the 100 that was there.
    EXPECT_EQ(spent, 150);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Did you spend too many?")));

    Data().WinCoins(MOST);
    // A plain sum would overflow the int here; the balance must stay at the largest value instead.
    Data().WinCoins(MOST);
    EXPECT_EQ(Data().Coins(), MOST);
}

TEST_F(TemplateSave, ASecondManagerDestroysItselfAndLoadsNothing) {
    Open();
    Data().WinCoins(9);
    // The reference is empty because the new manager has destroyed itself. The nine coins were
    // never stored, so a second load would have brought the balance back to 0.
    EXPECT_FALSE(Spawn<RunnerDataManager>());
    EXPECT_EQ(Data().Coins(), 9);
}

TEST_F(TemplateSave, AChestRewardUnlocksItsSkinOnce) {
    using namespace Kestrune::Skins;
    // Both skins have m_ID 3 and differ in how they are unlocked. The crown's method turns its id
    // into 203, which keeps the two apart.
    WriteAsset("Crown.json", R"({"type": "Skin", "m_ID": 3, "m_UnlockMethod": "ChestRoom"})");
    WriteAsset("Plain.json", R"({"type": "Skin", "m_ID": 3})");
    WriteAsset("Prize.json", R"({"type": "SkinChestRoomReward", "m_Skin": "Crown"})");
    Open();
    const auto crown = Assets::Load<BaseSkin>("Crown");
    const auto plain = Assets::Load<BaseSkin>("Plain");
    const auto skins = Spawn<SkinManager>();
    // The list must be set before the reward is claimed, since the manager picks and reports skins
    // from it.
    skins->SetSkinList({plain, crown});
    std::vector<int> unlocked;
    skins->OnSkinUnlocked.Subscribe(skins, [&](int id) { unlocked.push_back(id); });
    EXPECT_EQ(skins->GetRandomLockedSkin(SkinUnlockMethod::ChestRoom), crown);

    Assets::Load<BaseChestRoomReward>("Prize")->Claim();
    // The crown is already unlocked by the reward, so this must neither raise the event again nor
    // add a second 203 to the record.
    crown->Unlock();
    EXPECT_THAT(unlocked, ElementsAre(203));
    EXPECT_EQ(RunnerData::Instance().UnlockedSkins, unlocked);
    EXPECT_THAT(skins->GetLockedSkins(), ElementsAre(plain));
    // The plain skin is still locked but has another unlock method, so there is nothing left to
    // pick. An id that no listed skin has gives an empty result as well.
    EXPECT_FALSE(skins->GetRandomLockedSkin(SkinUnlockMethod::ChestRoom));
    EXPECT_FALSE(skins->GetSkin(103));
}

}  // namespace Testing::RunnerScene
