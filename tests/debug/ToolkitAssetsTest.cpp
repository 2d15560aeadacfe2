/*
 * Passes when the asset check finds nothing wrong with the assets of the demo modules.
 */
#include "debug/demos/Register.h"
#include "support/AssetCheck.h"
#include "support/EngineTest.h"

namespace {

struct ToolkitAssets : Testing::EngineTest {
    ToolkitAssets() : EngineTest(Kestrune::Demos::Modules()) {}
};

TEST_F(ToolkitAssets, AllLoad) {
    EXPECT_THAT(Testing::AssetFaults(false), testing::IsEmpty());
}

}  // namespace
