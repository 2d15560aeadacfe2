#include <cstdlib>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    // Tests run side by side, where the software renderer's threads would only wait for one another.
    setenv("LP_NUM_THREADS", "0", 0);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
