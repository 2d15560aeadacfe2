/*
 * Loads the palette preview, gives its mock-up two skins in turn, and reads pixels off the left
 * wall to check the blend between the skin's two wall colours.
 */
#include "engine/assets/Assets.h"
#include "game/tools/ArtPalettePreview.h"
#include "journeys/screens/ScreensTest.h"
#include "support/Pixels.h"

namespace {

using namespace Engine;
using namespace tarnwick::ZUB;
using Testing::IsColor;
using PalettePreview = Testing::ScreensTest;

TEST_F(PalettePreview, TheWallsFollowEachNewSkinFromTopToBottom) {
    Start();
    Resize({384, 384});
    Scene::Load("game/tools/PalettePreview");
    const auto wallAt = [](float height) {
        return Testing::PixelAt(Testing::ScreenPointOf(Object("MockUp/Left"), {0.5f, height}));
    };

    // The second skin shows that an update replaces the colours of the one before.
    for (const char* name : {"game/skins/01_Base", "game/skins/10_Neon"}) {
        const Ref<Data::ArtPalette> skin = Assets::Load<Data::ArtPalette>(name);
        Get<ArtPalettePreview>("MockUp").UpdatePreview(skin);
        Step();
        // The pixel's height is also the blend: at 0.1 the wall is nine tenths bottom colour and
        // one tenth top colour.
        for (const float height : {0.1f, 0.8f}) {
            EXPECT_THAT(wallAt(height), IsColor(Lerp(skin->WallBottomColor, skin->WallTopColor, height))) << name;
        }
    }
}

}  // namespace
