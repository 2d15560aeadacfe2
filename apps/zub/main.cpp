/*
 * Hands the game's modules and its first scene to the engine, whose result becomes the exit code.
 */
#include "debug/cheats/Register.h"
#include "engine/app/Program.h"
#include "game/Register.h"

int main(int argc, char** argv) {
    std::vector<Engine::RegisterFunction> modules = tarnwick::ZUB::Modules();
#ifdef DEBUG
    // Without DEBUG the cheats' header is still included, but nothing registers them.
    modules.push_back(Kestrune::Cheats::RegisterInGame);
#endif
    return Engine::RunProgram({.description = "Drop the soft pieces into the well, and keep them under the line.",
                               .modules = modules,
                               .dataFolderName = "zub",
                               .scene = "scenes/Loading"},
                              argc, argv);
}
