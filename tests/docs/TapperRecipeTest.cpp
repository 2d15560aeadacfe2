// The game of docs/NEW_GAME.md, played as its text says. It is built once the recipe has been followed, as
// tests/docs/follow-recipes does in its copy of the tree, where that doc runs this test.
#ifdef TAPPER_MAIN

#include "controls/Register.h"
#include "engine/ui/Button.h"
#include "mobile/MobileTest.h"
#include "support/UIAids.h"
#include "widgets/Register.h"

#define main TapperMain
#include TAPPER_MAIN
#undef main

namespace {

class TapperRecipeTest : public Testing::MobileTest {
protected:
    TapperRecipeTest()
        : MobileTest({Kestrune::Widgets::Register, Kestrune::Controls::Register, Kestrune::Templates::Register,
                      RegisterTapper}) {}
};

TEST_F(TapperRecipeTest, ATapWinsTheLevelInPlayAndNothingInTheMenu) {
    Testing::AnswerConsent();
    Engine::Scene::Load("tapper/Main");
    Step(5);
    const Engine::Vec2 awayFromTheButton = Testing::ScreenPointOf(Object("Interface/Menu"), {0.2f, 0.7f});
    const auto tapAndCount = [&] {
        Tap(awayFromTheButton);
        Step(5);
        return std::pair(TapperData::Instance().Taps, TapperData::Instance().Level);
    };
    EXPECT_EQ(tapAndCount(), std::pair(0, 0));

    // Then a while, so that the next tap is not a double tap.
    TapUI(Engine::Scene::FindComponent<Engine::Button>()->Object());
    Step(60);
    EXPECT_EQ(tapAndCount(), std::pair(1, 1));
    // Back in the menu after the win.
    EXPECT_EQ(tapAndCount(), std::pair(1, 1));
}

}  // namespace

#endif
