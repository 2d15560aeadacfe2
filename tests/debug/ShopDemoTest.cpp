/*
 * Plays the shop demo from earning coins to wearing a skin. EnterShop can pay coins in and opens
 * the shop, BuyButton starts a roulette that locks input while it hops over locked skins, and
 * AwaitRoulette waits for the lock to go. The tests read the result from the save data through
 * Owned and Worn, and from the screen through Selected and Previewed. Some run an earlier launch
 * first, to see that the next one finds what was saved.
 */
#include <algorithm>
#include <set>

#include "debug/TemplateDemoTest.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "presentation/feedback/HapticsManager.h"
#include "templates/core/BaseCanvas.h"
#include "templates/core/SettingsSliderButton.h"
#include "templates/shop/BaseShopCurrencyTab.h"
#include "templates/shop/CanvasShop.h"
#include "templates/skins/SkinManager.h"
#include "widgets/audio/AudioManager.h"

using namespace Engine;
using namespace Kestrune;
using namespace Testing;
using Templates::Core::BaseCanvas;
using Templates::Core::BaseData;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ShopDemo : public TemplateDemoTest {
protected:
    void EnterShop(int coins = 0) {
        if (coins > 0) Bank().WinCoins(coins);
        TapUI("ShopButton");
        RunFor(1.5);
    }

    // The lock must already be there, so call this straight after the purchase. A failed ASSERT
    // ends this helper, not the test that calls it.
    void AwaitRoulette() {
        ASSERT_TRUE(InputIsLocked());
        ASSERT_TRUE(RunUntil([] { return !InputIsLocked(); }, 3.2));
    }

    static std::vector<std::string> ShownScreens() {
        std::vector<std::string> names;
        for (const auto screen : Scene::FindComponents<BaseCanvas>()) {
            if (screen->Shown()) names.push_back(screen->Object().Name());
        }
        return names;
    }

    /// The skin id of the highlighted cell.
    static int Selected() {
        // Looks at inactive cells too and at each marker's own flag, so it also works when the
        // cells are hidden. Anything but one marked cell fails the test, and with none at(0)
        // throws.
        std::vector<int> ids;
        for (const auto cell : Scene::FindComponents<Shop::SkinButton>(Inactive::Include)) {
            if (cell->GetTransform().Find("Selected")->Object().ActiveSelf()) ids.push_back(cell->SkinId());
        }
        EXPECT_THAT(ids, SizeIs(1));
        return ids.at(0);
    }

    /// "Chick", or "Chick?" for its silhouette.
    static std::string Previewed() {
        const Transform& place = Object("Place").GetTransform();
        EXPECT_EQ(place.ChildCount(), 1);
        // A skin counts as hidden only when all its parts have the silhouette material; one part
        // in another material drops the question mark.
        const bool hidden = std::ranges::all_of(place.GetComponentsInChildren<Renderer>(), [](Ref<Renderer> part) {
            return part->SharedMaterial()->Name() == "silhouette";
        });
        return place.Child(0).Object().Name() + (hidden ? "?" : "");
    }

    static std::string NameOf(int skinId) { return Skins::SkinManager::Instance()->GetSkin(skinId)->Name(); }
    // A reference into the live save data, so a test can also give a skin by adding its id.
    static std::vector<int>& Owned() { return BaseData::Instance().UnlockedSkins; }
    static int Worn() { return BaseData::Instance().CurrentSkinId; }
    static bool PriceIsAffordable() { return Get<Text>("Price").GetColor() == Color::White(); }
};

TEST_F(ShopDemo, AVideoPaysForASkinThatIsStillWornAfterARestart) {
    RunEarlierLaunch([this] {
        AnswerConsent();
        Open("shop");
        EXPECT_THAT(Owned(), ElementsAre(100));
        EXPECT_FALSE(Object("ShopButton/Dot").ActiveSelf());
        EnterShop();
        EXPECT_FALSE(PriceIsAffordable());
        TapUI("BuyButton");
        EXPECT_EQ(TextOf("Toast/Banner/Message"), "Not enough currency");

        StartVideo();
        WatchAd();
        RunFor(2.0);
        EXPECT_EQ(TextOf("Balance"), "1000");
        EXPECT_TRUE(PriceIsAffordable());
        EXPECT_THAT(TextOf("Price"), EndsWith("> 250"));

        TapUI("BuyButton");
        // A second tap on the same spot while the roulette runs must not buy again: two skins
        // owned and 1000 - 250 = 750 coins show that it was ignored.
        Tap(ScreenPointOf(Object("BuyButton")));
        AwaitRoulette();
        ASSERT_THAT(Owned(), SizeIs(2));
        EXPECT_EQ(TextOf("Balance"), "750");
        EXPECT_THAT(TextOf("Price"), EndsWith("> 500"));
        const std::string id = std::to_string(Owned()[1]);
        const auto events = LoggedEvents();
        EXPECT_THAT(std::vector(events.end() - 2, events.end()),
                    ElementsAre("Skin_equipped_id_" + id, "Skin_unlocked_id_" + id));
    });

    Launch("shop");
    ASSERT_THAT(Owned(), SizeIs(2));
    EXPECT_EQ(Worn(), Owned()[1]);
    EXPECT_EQ(Previewed(), NameOf(Worn()));
    EXPECT_EQ(TextOf("Balance"), "750");
    EXPECT_TRUE(Object("ShopButton/Dot").ActiveSelf());
    EnterShop();
    EXPECT_EQ(Selected(), Worn());
}

TEST_F(ShopDemo, OnlyAFinishedVideoPaysAndOnlyOnce) {
    Launch("shop");
    EnterShop();
    StartVideo();
    CloseAd();
    // Raising OnClick skips the touch handling, so the handler itself has to cope with repeated
    // clicks.
    for (int i = 0; i < 3; ++i) Get<Button>("VideoButton").OnClick.Raise();
    RunFor(0.5);
    EXPECT_EQ(Bank().Coins(), 0);

    // One of the raised clicks may already have opened an ad, and then there is nothing left to
    // start.
    if (!IsAdOnScreen()) StartVideo();
    WatchAd();
    RunFor(0.5);
    EXPECT_EQ(Bank().Coins(), 1000);
}

TEST_F(ShopDemo, TheRouletteHopsOverLockedCellsEverMoreSlowly) {
    Launch("shop");
    EnterShop(250);
    TapUI("BuyButton");
    std::set<int> visited;
    std::vector<int> gaps;
    // The comma makes Step run before the lock is read, and continue still reaches ++frames. A hop
    // resets frames to 0 and the increment makes it 1, so hops in consecutive frames give a gap of
    // 1.
    for (int last = Selected(), frames = 1; Step(), InputIsLocked(); ++frames) {
        if (Selected() == last) continue;
        last = Selected();
        visited.insert(last);
        gaps.push_back(std::exchange(frames, 0));
        EXPECT_EQ(Previewed(), NameOf(last) + "?");
    }
    // A set is sorted, so the order of the hops does not matter here; 100 is absent because that
    // skin is owned.
    EXPECT_THAT(visited, ElementsAre(101, 102, 103, 104, 105, 106, 107, 108));
    // gaps[1] is the first gap between two hops; gaps[0] counts from the purchase.
    EXPECT_GT(gaps.back(), 3 * gaps[1]);
    EXPECT_EQ(Worn(), Selected());
    EXPECT_EQ(Previewed(), NameOf(Worn()));
}

TEST_F(ShopDemo, TheLastSkinNeedsNoRouletteAndThenNothingIsSold) {
    Launch("shop");
    EnterShop(10000);
    for (int bought = 1; bought <= 7; ++bought) {
        TapUI("BuyButton");
        AwaitRoulette();
    }
    // With one skin left there is nothing to choose between, so the eighth purchase must not lock
    // input.
    TapUI("BuyButton");
    EXPECT_FALSE(InputIsLocked());
    EXPECT_THAT(Owned(), SizeIs(9));
    EXPECT_TRUE(Object("SoldOut").ActiveSelf());

    Bank().WinCoins(5000);
    TapUI("BuyButton");
    EXPECT_EQ(TextOf("Toast/Banner/Message"), "Every skin unlocked!");
    // The eight skins cost 9000 together, which leaves 1000 of the first 10000; the 5000 paid in
    // since are untouched.
    EXPECT_EQ(Bank().Coins(), 6000);
    EXPECT_FALSE(Object("ShopButton/Dot").ActiveSelf());
}

TEST_F(ShopDemo, ARouletteCutShortGivesItsCandidateAndFreesInput) {
    // Five ways to stop the tab in the middle of a roulette, from switching its object off to
    // loading an empty list of objects.
    const std::function<void()> interruptions[] = {
        [] { Object("CrittersTab").SetActive(false); },
        [] { Get<Shop::BaseShopTab>("CrittersTab").SetEnabled(false); },
        [] { DestroyImmediate(Object("CrittersTab").GetComponent<Shop::BaseShopTab>()); },
        [] { DestroyImmediate(Object("Shop")); },
        [this] { LoadObjects("[]"); },
    };
    Start();
    for (const auto& interrupt : interruptions) {
        Open("shop");
        EnterShop(250);
        TapUI("BuyButton");
        RunFor(1.0);
        const int candidate = Selected();
        interrupt();
        Step();
        EXPECT_FALSE(InputIsLocked());
        // Long enough for the roulette to have ended by itself, so a second award would show up in
        // the list.
        RunFor(3.0);
        EXPECT_THAT(Owned(), ElementsAre(100, candidate));
    }
}

TEST_F(ShopDemo, QuittingOrPausingInARouletteSavesTheSkin) {
    RunEarlierLaunch([this] {
        Open("shop");
        EnterShop(750);
        TapUI("BuyButton");
        RunFor(1.0);
    });
    Launch("shop");
    EXPECT_THAT(Owned(), SizeIs(2));
    EXPECT_EQ(Bank().Coins(), 500);

    EnterShop();
    TapUI("BuyButton");
    Input::Inject(InputEvents::Pause{true});
    Step();
    ASSERT_THAT(Owned(), SizeIs(3));
    EXPECT_THAT(Preferences::GetString("SAVE"), HasSubstr(fmt::format("<int>{}</int>", Owned()[2])));
}

TEST_F(ShopDemo, APriceTableThatIsTooShortIsReportedAndTakesNoCoins) {
    Start();
    // Two skins but one price. The price of 10 is well below the 500 coins given later, so the
    // refused purchase cannot be put down to a lack of coins.
    WriteAsset("demos/short.json", R"({"objects": [
        {"template": "demo-assets/shop/Managers",
         "components": {"SkinManager": {"m_SkinList": ["demo-assets/shop/skins/Chick", "demo-assets/shop/skins/Piglet"]}}},
        {"template": "ui/Canvas", "components": {"CoreInterfaceManager": {}}, "children": [{"template": "demo-assets/shop/Shop",
         "overrides": {"Sheet/CrittersTab": {"components": {"SoftShopCurrencyTab": {"m_SkinPrices": [10]}}}}}]}]})");
    Open("short");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no price for skin number 2")));
    BaseData::Instance().Coins = 500;
    Get<BaseCanvas>("Shop").Show();
    RunFor(0.5);
    TapUI("BuyButton");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no price")));
    EXPECT_EQ(Bank().Coins(), 500);
    EXPECT_THAT(Owned(), ElementsAre(100));
}

TEST_F(ShopDemo, ALockedCellShowsASilhouetteAndAnOwnedOneIsWorn) {
    Launch("shop");
    // The id is 100 plus the cell's number, so 102 belongs to Cell2.
    Owned().push_back(102);
    EnterShop();
    TapUI("Cell2");
    EXPECT_EQ(Worn(), 102);
    TapUI("Cell4");
    EXPECT_EQ(Previewed(), "Bunny?");
    EXPECT_EQ(Worn(), 102);

    TapUI("HatsTab");
    EXPECT_EQ(TextOf("Toast/Banner/Message"), "Coming Soon!");
    EXPECT_FALSE(Object("BuyButton").ActiveInHierarchy());
    EXPECT_THAT(TextFaults(), IsEmpty());
    TapUI("CrittersTab");
    // Coming back to the tab marks the worn skin, not Cell4, which was only previewed.
    EXPECT_EQ(Selected(), 102);
    EXPECT_THAT(TextFaults(), IsEmpty());

    TapUI("Cell4");
    TapUI("Shop/CloseButton");
    EXPECT_THAT(ShownScreens(), ElementsAre("Menu", "Coins"));
    // Closing the shop drops the preview of the locked skin and shows the worn one again.
    EXPECT_EQ(Previewed(), "Frog");
}

TEST_F(ShopDemo, AChestRoomTabEquipsItsSkinOnlyOnceThatIsWon) {
    WriteAsset("Crown.json", R"({"type": "Skin", "m_ID": 0, "m_UnlockMethod": "ChestRoom",
                                 "m_PreviewObject": "@demo-assets/shop/critters/Fox"})");
    WriteAsset("ChestPage.json",
               R"({"template": "ui/Canvas", "components": {"Canvas": {"sortingOrder": 100}}, "children": [
        {"name": "ChestTab", "template": "demo-assets/shop/Tab",
         "components": {"ChestRoomShopTab": {"m_UnlockMethod": "ChestRoom", "m_VisualOn": "On", "m_VisualOff": "Off",
                                             "m_TabButton": ".", "m_Content": "Chests"}}},
        {"name": "Chests", "children": [{"name": "CrownCell", "template": "demo-assets/shop/Cell"}]}]})");
    Launch("shop");
    const auto crown = Assets::Load<Skins::BaseSkin>("Crown");
    Skins::SkinManager::Instance()->SetSkinList({Skins::SkinManager::Instance()->GetSkin(Worn()), crown});
    Instantiate(Assets::LoadTemplate("ChestPage"));
    auto& tab = Get<Shop::BaseShopTab>("ChestTab");
    tab.Initialize(Scene::FindComponent<Shop::CanvasShop>());

    tab.ShowVisuals(true);
    TapUI("CrownCell");
    EXPECT_EQ(Worn(), 100);

    crown->Unlock();
    tab.ShowVisuals(true);
    TapUI("CrownCell");
    // The crown's m_ID of 0 is worn as 200, while the shop's own skins start at 100, so the ids of
    // the two unlock methods stay apart.
    EXPECT_EQ(Worn(), 200);
}

TEST_F(ShopDemo, RandomInputGetsASkinForEveryPurchase) {
    Launch("shop");
    std::size_t purchases = 0;
    Bank().OnCoinsSpent.Subscribe(Bank(), [&](int) { ++purchases; });
    // Exactly the price of all eight locked skins, so random taps can buy every one of them.
    EnterShop(9000);
    Abuse();
    EXPECT_GT(purchases, 0u);
    EXPECT_THAT(Owned(), SizeIs(1 + purchases));
    EXPECT_THAT(Owned(), testing::Contains(Worn()));
}

TEST_F(ShopDemo, TheMenuLeadsToPlayAndToSettingsThatAreSaved) {
    RunEarlierLaunch([this] {
        Open("shop");
        TapUI("PlayButton");
        EXPECT_THAT(ShownScreens(), ElementsAre("InGame", "Coins"));
        EXPECT_THAT(TextFaults(), IsEmpty());
        TapUI("BackButton");
        TapUI("SettingsButton");
        RunFor(0.5);
        EXPECT_THAT(TextFaults(), IsEmpty());
        TapUI("Sound/Switch");
        // The second tap comes while the switch still moves and must be ignored; if both counted,
        // sound would be on again.
        TapUI("Sound/Switch");
        EXPECT_FALSE(Audio::AudioManager::IsAudioEnable()) << "the switch took a tap while it moved";
        // An odd number of taps, each given 0.4 seconds to finish, ends with vibration off.
        for (int i = 0; i < 3; ++i) {
            TapUI("Vibration/Switch");
            RunFor(0.4);
        }
        EXPECT_FALSE(Kestrune::Haptics::HapticsManager::HapticsEnabled());
        PressKey(Key::Escape);
        RunFor(0.5);
        EXPECT_THAT(ShownScreens(), ElementsAre("Menu", "Coins"));
    });

    Launch("shop");
    TapUI("SettingsButton");
    RunFor(0.5);
    for (const std::string row : {"Sound", "Vibration"}) {
        // A knob left of its centre means off, so both settings survived the restart.
        EXPECT_LT(Object(row + "/Switch/Knob").GetTransform().LocalPosition().x, 0.f) << row;
    }
    TapUI("PrivacyButton");
    Step();
    EXPECT_TRUE(Scene::FindObject("GDPRManageSettings_PROD"));
}

}  // namespace
