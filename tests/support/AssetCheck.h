#pragma once

#include <string>
#include <vector>

namespace Testing {

/// Whether a shipped file is the game's, as opposed to the demos' and the rest of the toolkit's. The two programs
/// register different classes, so each suite loads its own share.
bool IsGameAsset(const std::string& file);

/// Loads, and decodes, every shipped file of one share. One line for each that fails. A folder that is named as a
/// program's folder in apps/ is neither's: it is a program's own, such as a new game's.
std::vector<std::string> AssetFaults(bool gameShare);

}  // namespace Testing
