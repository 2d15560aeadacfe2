#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/FunctionRef.h"

namespace Engine {

/// Walks a GLSL file. Each "#pragma" line goes to `onPragma` as its words (at least one); every other line goes to
/// `onCode`, with a directive before it that keeps the file's line numbers in the compiler's messages. An `Error` from
/// `onPragma` comes out as a `FormatError` that names the line.
void ReadShaderText(std::string_view text, FunctionRef<void(std::span<const std::string> words)> onPragma,
                    FunctionRef<void(std::string_view code)> onCode);

}  // namespace Engine
