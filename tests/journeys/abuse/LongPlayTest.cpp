/*
 * Plays many levels and challenges in one launch and checks that live objects and memory do not
 * keep growing. A warm-up run fills what stays loaded, a first measurement follows, then a longer
 * run and a second one. Both runs end on level 4, so the two measurements compare the same scene.
 */
#include <iostream>

#include <malloc.h>

#include "engine/render/Graphics.h"
#include "journeys/screens/ScreensTest.h"
#include "support/Monkey.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace Engine;
using namespace tarnwick::ZUB;

double MebibytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
#else
    // Large blocks that malloc maps on their own are not part of uordblks, so hblkhd is added to
    // it.
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / (1 << 20);
#endif
}

class LongPlay : public Testing::ScreensTest {
protected:
    void PlayThrough(int levels, int challenges) {
        GameController::CheatSetLevel(1);
        // A fatal assertion in a helper returns from that helper alone, so both loops check
        // HasFailure themselves to stop.
        for (int level = 1; level <= levels && !HasFailure(); ++level) {
            SCOPED_TRACE(testing::Message() << "level " << level);
            Settle();
            Win();
            // The driver compiles shaders as it meets them, which only the long form gives it the time to finish.
            if (Testing::IsLongAbuse()) {
                Graphics::RenderFrame();
                Graphics::Finish();
            }
            Push("WinCanvas/Next");
            if (Testing::IsAdOnScreen()) CloseAd();
        }
        for (int challenge = 1; challenge <= challenges && !HasFailure(); ++challenge) {
            Scene::FindComponent<GameController>()->LoadLevel(challenge, true);
            Get<UI::UIController>("UI").EndToGame();
            Settle();
            Win();
        }
        // Leaves the last win behind and returns to level 4, where Launch began, then takes the
        // collected messages so that they do not add up between measurements.
        Get<UI::UIController>("UI").EndToGame();
        GameController::CheatSetLevel(4);
        Settle();
        TakeInfos();
        TakeWarnings();
    }
};

TEST_F(LongPlay, TakesNoMoreObjectsOrMemoryThanItsFirstLevels) {
    const bool isLong = Testing::IsLongAbuse();
    const auto measure = [](const char* when) {
        std::cout << when << ": " << Referable::LiveCount() << " objects, " << MebibytesInUse() << " MiB\n";
        return std::pair(Referable::LiveCount(), MebibytesInUse());
    };
    Launch(PlayerData{.Level = 4});
    PlayThrough(isLong ? 20 : 4, 1);
    const auto [objects, memory] = measure("After the first levels");
    PlayThrough(isLong ? 200 : 8, isLong ? Data::DataManager::CHALLENGE_MAX : 2);
    const auto [objectsLater, memoryLater] = measure("At the end");
    // A shape, a skin's preview or an atlas page stays loaded from its first use on.
    EXPECT_LE(objectsLater, objects + 30);
    // The short form plays 8 levels and 2 challenges between the measurements and may grow by less
    // than 1 MiB; the long form may grow by less than 16.
    EXPECT_LT(memoryLater, memory + (isLong ? 16.0 : 1.0));
}

}  // namespace
