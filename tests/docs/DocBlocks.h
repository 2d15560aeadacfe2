#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"

namespace Testing {

/// The text of a block of docs/, by the name that its doc checks it as. Says where the block is, so that the output
/// of a test that fails names the doc and the line (tests/docs/follow-recipes reports them).
inline std::string DocBlock(std::string_view name) {
    const std::filesystem::path file = std::filesystem::path(DOC_BLOCKS) / name;
    const auto text = Engine::Files::Read(file);
    if (!text) throw Engine::FileError("docs/ has no block checked as " + std::string(name));
    fmt::print("{}: the example checked as {}\n", Engine::Files::Read(file.string() + ".place").value_or("docs/"),
               name);
    std::fflush(stdout);
    return *text;
}

}  // namespace Testing
