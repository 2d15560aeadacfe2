// The recipe for a new component in docs/ARCHITECTURE.md: its class, its registration, its use in a scene and its test.
#include "DocBlocks.h"
#include "engine/ui/Image.h"
#include "fade-away/FadeAway.h"
#include "widgets/WidgetTest.h"

namespace Kestrune::Widgets {

namespace {

void RegisterFadeAway(Engine::Registry& registry) {
#include "fade-away/Register.inc"
}

}  // namespace

namespace Recipe {

/// The layer's fixture as it is once the layer's registration lists the new component.
class WidgetTest : public Widgets::WidgetTest {
protected:
    void SetUp() override {
        Widgets::WidgetTest::SetUp();
        RegisterFadeAway(Engine::Registry::Current());
    }
};

#include "fade-away/FadeAwayTest.inc"

TEST_F(FadeAwayTest, TheDocsSceneObjectFadesAndHidesWhenTapped) {
    LoadUI(Testing::DocBlock("fade-away/Notice.json"));
    TapUI("Notice");
    RunFor(0.5);
    EXPECT_EQ(Get<Engine::Image>("Notice/Face").Alpha(), 0.f);
    EXPECT_FALSE(Object("Notice").ActiveSelf());
}

}  // namespace Recipe

}  // namespace Kestrune::Widgets
