/*
 * Builds levels with the demo's buttons and compares them as text. Build presses a button, waits,
 * and lists each mesh of the current level with its position, so two levels are the same when
 * their strings match; along the way it checks that one level exists and that its pieces are in
 * view.
 */
#include "debug/TemplateDemoTest.h"
#include "debug/demos/levelbuilder/DEMO_LevelManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace {

using namespace Engine;
using namespace Kestrune::LevelBuilder;
using testing::EndsWith;

class LevelBuilderDemoTest : public Testing::TemplateDemoTest {
protected:
    // Dereferences the current level at once, so a level must have been built before this is
    // called.
    static SceneObject& Level() { return *Get<Demo::DEMO_LevelManager>("Manager").CurrentLevel(); }

    /// Taps the button, and gives the name and place of everything in the one level that is then shown.
    std::string Build(std::string_view button) {
        TapUI(button);
        RunFor(0.6);
        // Inactive objects count too, so an old level that was only hidden would fail here.
        EXPECT_EQ(Scene::FindComponents<LevelBrickPlacer>(Inactive::Include).size(), 1u);
        std::string contents;
        for (const auto renderer : Level().GetComponentsInChildren<MeshRenderer>()) {
            const Vec3 place = renderer->GetTransform().Position();
            contents += fmt::format("{} {} {} {}\n", renderer->Object().Name(), place.x, place.y, place.z);
            const Vec3 seen = Camera::Main()->WorldToViewportPoint(place);
            EXPECT_TRUE(seen.x > 0.f && seen.x < 1.f && seen.y > 0.f && seen.y < 1.f) << renderer->Object().Path();
        }
        return contents;
    }
};

TEST_F(LevelBuilderDemoTest, ASeedAlwaysBuildsItsOwnLevel) {
    Launch("level-builder");
    const std::string first = Build("DefaultSeeded");
    EXPECT_THAT(Level().Name(), EndsWith("_Seed:1"));
    EXPECT_EQ(Build("DefaultSeeded"), first);

    EXPECT_NE(Build("Panel/Next"), first);
    EXPECT_THAT(Level().Name(), EndsWith("_Seed:2"));
    EXPECT_EQ(Build("Panel/Previous"), first);

    Build("DefaultHandMade");
    EXPECT_EQ(Level().Name(), "Meadow");
    Build("BonusHandMade");
    EXPECT_EQ(Level().Name(), "Treat");
    // The seed is not known beforehand, so the test reads it from the label; building the bonus
    // level from that same seed must then give the same text.
    const std::string bonus = Build("Panel/Random");
    EXPECT_THAT(Level().Name(), EndsWith("_Seed:" + TextOf("Seed/Number")));
    EXPECT_EQ(Build("BonusSeeded"), bonus);
    EXPECT_THAT(Testing::TextFaults(), testing::IsEmpty());
}

TEST_F(LevelBuilderDemoTest, TheTourRunsThroughTheSeedsUntilAButtonIsPressed) {
    Launch("level-builder");
    Build("Tour");
    RunFor(2.0);
    EXPECT_EQ(TextOf("Seed/Number"), "3");
    Build("DefaultHandMade");
    RunFor(2.0);
    EXPECT_EQ(Level().Name(), "Meadow");
}

}  // namespace
