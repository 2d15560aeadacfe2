#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/authoring/Playtest.h"

namespace LevelTool {

/// What the commands share.
struct Workshop {
    std::vector<tarnwick::ZUB::Authoring::LevelId> levels;
    std::function<void()> step;
    int seed = 1;
    int jobs = 1;

    /// A level's own draws, the same whichever other levels are chosen.
    Engine::RandomGenerator RandomFor(tarnwick::ZUB::Authoring::LevelId id) const {
        return Engine::RandomGenerator(std::int64_t{seed} * 100'000 + (id.isChallenge ? 50'000 : 0) + id.number);
    }
};

/// Plays each level `trials` times, and as often mirrored where the game mirrors it, and prints the figures. Returns
/// false when a level is weak.
bool Verify(const Workshop& workshop, tarnwick::ZUB::Authoring::Style style, int trials);
/// What the report of `Verify` means, for its help.
std::string VerifyReportHelp();

/// Writes a new file into `folder` for each level that has a recipe: the first proposal that plays well enough in
/// `trials` trials and repeats no other level.
void Propose(const Workshop& workshop, const std::filesystem::path& recipes, const std::filesystem::path& folder,
             int trials);

/// Writes one picture of all the levels, at their start with their hints, or as the first trial of `Verify`
/// in the style `played` ends.
void DrawSheet(const Workshop& workshop, const std::filesystem::path& file,
               std::optional<tarnwick::ZUB::Authoring::Style> played, int tileWidth);

}  // namespace LevelTool
