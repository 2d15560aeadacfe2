/*
 * Runs visual effects through simulated frames and checks what they leave on screen, in transforms
 * or in materials. A test loads a small scene from JSON, triggers an effect, advances time with
 * RunFor or Step and compares the state at chosen moments, so the delays and durations in the JSON
 * and the waits in the code belong together. BurstTest adds a fixture that turns the spawner's two
 * events into one string, which makes values and order comparable in a single check.
 */
#include "engine/core/Time.h"
#include "support/Pixels.h"
#include "widgets/WidgetTest.h"
#include "widgets/effects/FlashEffect.h"
#include "widgets/effects/MaterialSwitcher.h"
#include "widgets/effects/Shaker.h"
#include "widgets/effects/ShinyEffect.h"
#include "widgets/effects/SpriteBurstSpawner.h"

namespace Kestrune::Widgets {

using namespace Engine;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsColor;
using Testing::PixelAt;

using EffectsTest = WidgetTest;

TEST_F(EffectsTest, AGlobalFlashFadesOverTheWholeScreenAndIsMadeOnce) {
    LoadObjects(R"([{"components": {"Camera": {}}}])");
    FlashEffect::GlobalFlash(1.f, Color::Red());
    RunFor(0.5);
    // Halfway through a one second fade about half of 255 is left in red; the tolerance accepts
    // 126 to 136. The point lies near a corner of the 540 by 960 window, so a flash over the
    // middle alone would fail.
    EXPECT_THAT(PixelAt({3.f, 950.f}), IsColor({131, 0, 0}, 5));

    // Even a duration of zero gives one fully white frame before the screen is black again.
    FlashEffect::StaticFlash(0.f);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("deprecated")));
    Step();
    EXPECT_THAT(PixelAt({3.f, 950.f}), IsColor(Color::White()));
    Step();
    EXPECT_THAT(PixelAt({3.f, 950.f}), IsColor(Color::Black()));
    // Two flashes leave one component, so the second call reused what the first one made.
    EXPECT_EQ(Scene::FindComponents<FlashEffect>().size(), 1u);
}

TEST_F(EffectsTest, AShineSweepsAgainAndAgainAndPopsItsStarOnceEachTime) {
    for (const float trigger : {0.5f, 1.f}) {
        LoadUI(fmt::format(R"({{"name": "Card", "rect": {{"size": [300, 100]}},
                   "components": {{"ShinyEffect": {{"m_Delay": 0.5, "m_EndEventTrigger": {}}}}}}},
                  {{"name": "Star", "components": {{"ShinyStar": {{"m_ShinyEffect": "Card"}}}}}})",
                           trigger));
        auto& shine = Get<ShinyEffect>("Card");
        int finished = 0;
        shine.OnFinished.Subscribe(shine, [&] { ++finished; });
        // Times count from the load. With a trigger of 0.5 the first event is due at 0.5 + 0.5 = 1
        // s: the waits reach 0.75 s, then 0.95 s with nothing reported, then 1.25 s with the star
        // in mid-pop.
        RunFor(0.75);
        EXPECT_NEAR(Object("Effect").GetTransform().LocalPosition().x, -100.f, 1.f);
        RunFor(trigger - 0.3);
        EXPECT_EQ(finished, 0);
        RunFor(0.3);
        EXPECT_NEAR(Object("Star").GetTransform().LocalScale().x, 0.5f, 0.08f);
        // Five events fit a cycle of 1.5 s: with a trigger of 0.5 they fall at 1, 2.5, 4, 5.5 and
        // 7 s, and this wait ends at 7.25 s. A trigger of 1 shifts all of these by 0.5 s.
        RunFor(6.0);
        EXPECT_EQ(finished, 5);

        // The 3 s spent disabled would hold two more cycles. Enabling again must not add a second
        // child.
        shine.SetEnabled(false);
        RunFor(3.0);
        EXPECT_EQ(finished, 5);
        shine.SetEnabled(true);
        EXPECT_EQ(shine.GetTransform().ChildCount(), 1);
    }
}

TEST_F(EffectsTest, AShakeLeavesEverythingAsItWas) {
    LoadObjects(R"([{"name": "Box", "position": [1, 2, 3], "components": {"Shaker": {"m_Strength": 2}}},
                    {"name": "Eye", "components": {"Camera": {"orthographic": false}, "Shaker": {}}}])");
    auto& box = Get<Shaker>("Box");
    const auto boxIsHome = [&] { return glm::distance(box.GetTransform().Position(), Vec3(1, 2, 3)) < 1e-4f; };
    for (const bool additive : {false, true}) {
        box.Shake(1.f);
        RunFor(0.1);
        box.Shake(ShakeParameters{.Duration = 0.2f, .AdditiveShake = additive});
        RunFor(0.5);
        // At 0.6 s the second shake, begun at 0.1 s for 0.2 s, is over. Without additive it has
        // replaced the first and the box is home; with additive the first still runs until 1 s.
        EXPECT_EQ(boxIsHome(), !additive);
        RunFor(0.5);
        EXPECT_TRUE(boxIsHome());
    }
    box.SimpleShake();
    Step(3);
    // Deactivating in mid-shake has to restore the position at once, since no frame runs before
    // the check.
    box.Object().SetActive(false);
    EXPECT_TRUE(boxIsHome());

    const Camera& eye = Get<Camera>("Eye");
    const Vec3 still = eye.WorldToScreenPoint({0, 0, 10});
    Get<Shaker>("Eye").SimpleShake();
    Step(3);
    // A shaken camera shifts its projection while its transform stays put, so code that reads the
    // position sees no shake.
    EXPECT_NE(eye.WorldToScreenPoint({0, 0, 10}), still);
    EXPECT_EQ(eye.GetTransform().Position(), Vec3());
    RunFor(0.6);
    EXPECT_EQ(eye.WorldToScreenPoint({0, 0, 10}), still);
}

class BurstTest : public WidgetTest {
protected:
    // The asset has to be written before the scene that names it as pooled object is loaded. Both
    // events append to m_Heard: a share as its number and a space, the end of a burst as "all ".
    SpriteBurstSpawner& LoadSpawner() {
        WriteAsset("test/Coin.json", "{}");
        LoadObjects(
            R"([{"name": "Purse", "position": [0, 900]}, {"name": "Spawner", "components": {"SpriteBurstSpawner": {
            "m_PooledObject": "@test/Coin", "m_InitialCount": 5, "m_DestinationTransform": "Purse",
            "m_TravelDurationMax": 1, "m_ReachSoundEvent": 3}}}])");
        auto& spawner = Get<SpriteBurstSpawner>("Spawner");
        spawner.OnSpriteReachedDestination.Subscribe(spawner,
                                                     [this](double share) { m_Heard += fmt::format("{} ", share); });
        spawner.OnAllSpritesReachedDestination.Subscribe(spawner, [this] { m_Heard += "all "; });
        return spawner;
    }

    std::string m_Heard;
};

TEST_F(BurstTest, TheSharesAddUpToTheValue) {
    SpriteBurstSpawner& spawner = LoadSpawner();
    // The shares are the steps between running totals rounded down: 2 over 4 sprites gives totals
    // 0, 1, 1, 2 and so shares 0 1 0 1. The last total is the exact value, which keeps 7.5 whole.
    // An amount of 0 raises neither event.
    for (const auto& [amount, value, expected] :
         {std::tuple{3, 10.0, "3 3 4 all "}, {4, 2.0, "0 1 0 1 all "}, {1, 7.5, "7.5 all "}, {0, 1.0, ""}}) {
        spawner.Spawn(amount, value);
        RunFor(1.5);
        EXPECT_EQ(std::exchange(m_Heard, {}), expected);
    }
    // At most four sprites flew at once, so the initial five were enough and were reused.
    EXPECT_EQ(spawner.GetTransform().ChildCount(), 5);

    spawner.Spawn(3, 3);
    RunFor(0.5);
    spawner.Spawn(2, 4);
    RunFor(1.5);
    EXPECT_EQ(m_Heard, "1 1 all 1 2 2 ");
}

TEST_F(BurstTest, ASpriteBurstsFromItsStartAndChasesAMovingDestination) {
    LoadSpawner().Spawn(1, 1, Vec3(500, 0, 0));
    const Transform& coin = Object("Spawner").GetTransform().Child(0);
    RunFor(0.2);
    // Shortly after the start the sprite has left its origin but is still within 100 units of it,
    // although the purse is much farther away.
    EXPECT_THAT(glm::distance(coin.Position(), Vec3(500, 0, 0)), testing::AllOf(testing::Gt(0.f), testing::Le(100.f)));
    Object("Purse").GetTransform().SetPosition({-400, 300, 0});
    // The purse moved in mid-flight, so arriving near its new place shows that the target is read
    // again during the travel.
    ASSERT_TRUE(RunUntil([&] { return !m_Heard.empty(); }));
    EXPECT_LT(glm::distance(coin.Position(), Vec3(-400, 300, 0)), 10.f);
    EXPECT_FALSE(coin.Object().ActiveSelf());
}

TEST_F(EffectsTest, AMaterialSwitchLocksOutOthersInRealTime) {
    LoadObjects(
        R"([{"name": "Box", "components": {"MeshRenderer": {"materials": ["materials/lit", "materials/default"]},
        "MaterialSwitcher": {"m_Renderers": ["."], "m_DefaultParameters": {"Material": "materials/copy"}}}}])");
    auto& switcher = Get<MaterialSwitcher>("Box");
    const auto worn = [] {
        const auto& materials = Get<Renderer>("Box").SharedMaterials();
        return materials[0]->Name() + " " + materials[1]->Name();
    };
    Time::SetScale(0.f);
    // Empty parameters fall back to m_DefaultParameters, hence "copy" in both slots. The switch
    // lasts 1 s and blocks others for 2 s more, so the DefaultSwitch at 2.8 s is refused. With the
    // time scale at 0, these times must run on unscaled time.
    switcher.Switch({}, 1.f, 2.f);
    EXPECT_EQ(worn(), "copy copy");
    RunFor(2.8);
    switcher.DefaultSwitch();
    EXPECT_EQ(worn(), "lit default");
    RunFor(0.3);
    switcher.Switch({}, 1.f);
    // ForceSwitch gets past the switch made just before it. After 2 s its material is still worn,
    // so the 1 s end of the earlier switch no longer applies.
    switcher.Switch(MaterialSwitcherParameters{.Material = Material::Default(), .ForceSwitch = true});
    RunFor(2.0);
    EXPECT_EQ(worn(), "default default");

    switcher.Switch({}, 0.5f);
    RunFor(0.6);
    // The materials restored are those from the load, not the forced ones worn just before.
    EXPECT_EQ(worn(), "lit default");
    switcher.Switch({}, 0.5f);
    switcher.Object().SetActive(false);
    EXPECT_EQ(worn(), "lit default");
}

}  // namespace

}  // namespace Kestrune::Widgets
