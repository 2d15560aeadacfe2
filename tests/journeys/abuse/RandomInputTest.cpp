/*
 * Lets a monkey press at random while ads fail now and then, and checks that the player can still
 * get back to a level and win it. Each round is 300 random actions, after which the monkey lets go
 * and WinALevel finds its way with buttons and drags alone. The next round starts from wherever
 * that win has left the game, so the rounds build on each other.
 */
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "journeys/screens/ScreensTest.h"
#include "sdk/ads/Mediation.h"
#include "support/Monkey.h"

namespace {

using namespace Engine;
using namespace tarnwick::ZUB;
using Testing::IsTappable;

struct Stage {
    std::string name;
    Data::PlayerData save;
};

class RandomInput : public Testing::ScreensTest, public testing::WithParamInterface<Stage> {
protected:
    /// Presses whichever button leads back towards a level. False when none is on offer.
    bool TakeWayOut() {
        // An ad cannot be closed at once by its button, so it gets four seconds first.
        if (Testing::IsAdOnScreen()) RunFor(4.0);
        // The first path that is found and can be tapped wins, so the order of the list decides
        // which button is pressed when several screens are up.
        for (const char* path : {"Dialog/Sheet/Button0", "Card/Earned/RewardButton", "Card/CloseButton",
                                 "Partners/Sheet/CloseButton", "AcceptAllButton", "HugeLock/Content/Close",
                                 "ChallengeCanvas/Menu/Content/Close", "SettingsCanvas/Menu/Content/Close",
                                 "Sheet/Close", "WinCanvas/Next", "LoseCanvas/Retry", "Column/Home"}) {
            if (const auto button = Scene::FindObject(path); button && IsTappable(*button)) {
                Push(path);
                return true;
            }
        }
        return false;
    }

    /// From wherever the monkey has left the game, with nothing but the buttons on screen.
    void WinALevel() {
        RunFor(8.0);
        // Thirty presses may succeed; one more means that the screens lead in a circle, and the
        // assertion ends the loop.
        for (int screens = 0; TakeWayOut(); ++screens) ASSERT_LT(screens, 30);
        if (IsShown("Column/Retry")) {
            Push("Column/Retry");
            while (Testing::IsAdOnScreen()) CloseAd();
        } else {
            // Without a retry button the level has to be decided by play: the remaining pieces are
            // dropped, and ten seconds later a win or loss screen must offer a button.
            DropWhatIsLeft();
            RunFor(10.0);
            ASSERT_TRUE(TakeWayOut()) << "A level without a retry button was never decided";
            while (Testing::IsAdOnScreen()) CloseAd();
        }
        Settle();
        // Read only now, since the ways out and the drops may themselves have won a level.
        const int level = Player().Level;
        Win();
        EXPECT_EQ(Player().Level, level + 1);
    }

    void DropWhatIsLeft() {
        for (const auto& holder : Authoring::AutoPlayer::ActiveLevel().WorldUI()->PieceHolders()) {
            Drag(Authoring::AutoPlayer::OnScreen(holder->GetTransform().Position()),
                 Authoring::AutoPlayer::OnScreen({0.f, 4.f}));
            // Gives the dropped piece time to leave the holder before the next drag.
            RunFor(1.5);
        }
    }
};

TEST_P(RandomInput, NeverBreaksTheGameAndThePlayerCanAlwaysGoOn) {
    const double duration = Testing::IsLongAbuse() ? 40.0 * 60.0 : 100.0;
    Launch(GetParam().save);
    Testing::Monkey monkey(GetParam().save.Level, [this] { Step(); });
    while (Time::Now() < duration && !HasFailure()) {
        SCOPED_TRACE(testing::Message() << "the round that began at " << Time::Now() << " s");
        for (int action = 0; action < 300; ++action) {
            monkey.Act();
            const auto format =
                monkey.OneIn(2) ? Sdk::Mediation::Format::Interstitial : Sdk::Mediation::Format::Rewarded;
            // Makes up to two coming loads of the chosen format fail; a draw of zero changes
            // nothing.
            if (monkey.OneIn(150)) Sdk::Mediation::FailLoads(format, monkey.Below(3));
            if (monkey.OneIn(150)) Sdk::Mediation::FailShows(format, 1);
            if (monkey.OneIn(100)) Graphics::RenderFrame();
            ASSERT_GE(Player().Keys, 0);
        }
        monkey.LetGo();
        WinALevel();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Game, RandomInput,
    testing::Values(
        Stage{"Early", {}},
        Stage{"Middle", {.Level = 37, .Keys = 6, .IsEligibleToChallenge = true, .LastCompletedChallengeLevel = 2}},
        Stage{"Late", {.Level = 101, .Keys = 30, .IsEligibleToChallenge = true, .LastCompletedChallengeLevel = 19}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
