#pragma once

#include <string>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"

namespace Testing {

/// The text of a block of docs/, by the name that its doc checks it as.
inline std::string DocBlock(std::string_view name) {
    const auto text = Engine::Files::Read(std::filesystem::path(DOC_BLOCKS) / name);
    if (!text) throw Engine::FileError("docs/ has no block checked as " + std::string(name));
    return *text;
}

}  // namespace Testing
