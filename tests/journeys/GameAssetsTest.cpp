#include "debug/cheats/Register.h"
#include "game/Register.h"
#include "support/AssetCheck.h"
#include "support/EngineTest.h"

namespace {

struct GameAssets : Testing::EngineTest {
    GameAssets() : EngineTest(tarnwick::ZUB::Modules()) {}
};

TEST_F(GameAssets, AllLoad) {
    Kestrune::Cheats::RegisterInGame(Engine::Registry::Current());
    EXPECT_THAT(Testing::AssetFaults(true), testing::IsEmpty());
}

}  // namespace
