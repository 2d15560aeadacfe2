#include "engine/app/Program.h"
#include "game/Register.h"

int main(int argc, char** argv) {
    return Engine::RunProgram({.description = "Drop the soft pieces into the well, and keep them under the line.",
                               .modules = tarnwick::ZUB::Modules(),
                               .dataFolderName = "zub",
                               .scene = "scenes/Loading"},
                              argc, argv);
}
