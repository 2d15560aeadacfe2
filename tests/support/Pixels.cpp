/*
 * Compares pixels for tests: the matcher and the count both rest on Difference, with the tolerance
 * included.
 */
#include "support/Pixels.h"

#include <algorithm>

using namespace Engine;

// Sits in the colour's own namespace, where GoogleTest looks it up to print failed comparisons.
void Engine::PrintTo(Color32 color, std::ostream* stream) {
    *stream << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

namespace Testing {

namespace {

int Difference(Color32 a, Color32 b) {
    // The worst channel decides, alpha included: (10, 20, 30, 255) and (12, 20, 25, 255) differ by
    // 5.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

MATCHER_P2(IsNear, color, tolerance, "") {
    return Difference(arg, color) <= tolerance;
}

}  // namespace

Color32 PixelAt(Vec2 position) {
    // Reads the whole screen for one pixel; for several, keep one ReadScreen picture.
    return Graphics::ReadScreen().At(FloorToInt(position.x), FloorToInt(position.y));
}

void Screenshot(const std::filesystem::path& file) {
    EXPECT_TRUE(Graphics::SaveScreenshot(file));
}

testing::Matcher<Color32> IsColor(Color32 color, int tolerance) {
    return IsNear(color, tolerance);
}

int CountPixels(const Bitmap& picture, Color32 color, int tolerance) {
    return static_cast<int>(
        std::ranges::count_if(picture.pixels, [&](Color32 pixel) { return Difference(pixel, color) <= tolerance; }));
}

}  // namespace Testing
