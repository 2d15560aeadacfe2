/*
 * Draws all chosen levels into one PNG, a tile for each, in rows of ten. The levels are played one
 * after another in this process, since each picture is read back from the screen that the shared
 * runtime draws to. `DrawSheet` scales each picture to its tile and pastes it, and writes the
 * sheet once all are in place.
 */
#include <algorithm>

#include "Commands.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "game/levels/LevelFile.h"

namespace LevelTool {

using namespace tarnwick::ZUB;
using namespace tarnwick::ZUB::Authoring;

namespace {

constexpr int COLUMNS = 10;
/// Long enough for the buttons to slide in and the placed pieces to settle.
constexpr int SETTLING_FRAMES = 45;

Engine::Bitmap Picture(const Workshop& workshop, LevelId id, std::optional<Style> played) {
    Playtest playtest(id, Levels::LoadLevelPlan(id.Name()), workshop.step);
    if (played) {
        // The generator starts just as in `Verify`, which is what makes this its first trial.
        Engine::RandomGenerator random = workshop.RandomFor(id);
        playtest.Trial(*played, random);
    } else {
        playtest.Start(false);
        AutoPlayer::ActiveLevel().ShowHints(true);
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame) workshop.step();
    }
    return Engine::Graphics::ReadScreen();
}

}  // namespace

void DrawSheet(const Workshop& workshop, const std::filesystem::path& file, std::optional<Style> played,
               int tileWidth) {
    const int count = static_cast<int>(workshop.levels.size());
    // Multiplies before dividing, as these are whole numbers. The tile keeps the proportions of
    // the screen.
    const Engine::Vec2i tile(tileWidth, tileWidth * Engine::Screen::Height() / Engine::Screen::Width());
    // 23 levels take 10 columns and (23 + 9) / 10 = 3 rows; 4 levels take 4 columns and one row.
    const Engine::Vec2i tiles(std::min(count, COLUMNS), (count + COLUMNS - 1) / COLUMNS);

    Engine::Bitmap sheet(tile * tiles);
    for (int index = 0; index < count; ++index) {
        const Engine::Bitmap picture = Picture(workshop, workshop.levels[static_cast<std::size_t>(index)], played);
        // The first row gets the highest y: with 3 rows, level 0 goes to column 0 at row 2, and
        // level 22 to column 2 at row 0.
        const Engine::Vec2i corner = tile * Engine::Vec2i(index % COLUMNS, tiles.y - 1 - index / COLUMNS);
        sheet.Paste({corner.x, corner.y, tile.x, tile.y}, picture.Resampled(tile).pixels);
    }
    if (!Engine::Files::Write(file, sheet.EncodePng())) throw Engine::FileError("Cannot write " + file.string());
}

}  // namespace LevelTool
