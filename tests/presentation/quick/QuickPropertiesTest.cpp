/*
 * Sets single channels of position, rotation, colour and scale through small wrappers and checks
 * that the other channels keep their values.
 */
#include "presentation/PresentationTest.h"
#include "presentation/quick/QuickProperties.h"

namespace {

using namespace Engine;
namespace Quick = Kestrune::QuickPrototyping::QuickProperties;
using Testing::IsNear;
using QuickPropertiesTest = Testing::PresentationTest;

TEST_F(QuickPropertiesTest, AWrapperChangesOneChannelAlone) {
    LoadObjects(R"([{"rect": {}, "scale": [2, 2, 2], "children": [{"name": "It", "rect": {"position": [1, 2]},
                     "rotation": [10, 20, 30], "components": {"Image": {"color": "#ff0000"}}}]}])");
    Image& image = Get<Image>("It");

    Quick::Position(image).SetY(10.f);
    Quick::AnchoredPosition(image).SetX(3.f);
    // The parent's scale of 2 separates world from local values: world y 10 is local y 5, and
    // anchored x 3 is world x 6.
    EXPECT_THAT(image.GetTransform().Position(), IsNear(Vec3(6, 10, 0)));
    EXPECT_EQ(Quick::LocalPosition(image).Y(), 5.f);
    Quick::LocalRotation(image).SetZ(90.f);
    EXPECT_THAT(image.GetTransform().LocalEulerAngles(), IsNear(Vec3(10, 20, 90)));

    Quick::Color(image).SetA(0.5f);
    EXPECT_EQ(image.GetColor(), Color::Red().WithAlpha(0.5f));
    const auto material = Material::Default().Clone();
    Quick::Color(*material, "_Color").SetR(0.f);
    EXPECT_EQ(material->GetColor(), Color(0.f, 1.f, 1.f));

    // The wrapper refers to the image instead of holding a copy of its scale, so using it after
    // the image is destroyed throws.
    const auto scale = Quick::LocalScale(image);
    DestroyImmediate(image.Object());
    EXPECT_THROW(scale.SetX(1.f), NullReferenceError);
}

}  // namespace
