#include "engine/render/ShaderText.h"

#include <iterator>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Engine {

void ReadShaderText(std::string_view text, FunctionRef<void(std::span<const std::string> words)> onPragma,
                    FunctionRef<void(std::string_view code)> onCode) {
    std::istringstream lines{std::string(text)};
    bool numbered = false;
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        std::istringstream stream(line.substr(0, line.find("//")));
        const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
        if (words.size() < 2 || words[0] != "#pragma") {
            if (!std::exchange(numbered, true)) onCode(fmt::format("#line {}\n", number));
            onCode(line + '\n');
            continue;
        }
        numbered = false;
        try {
            onPragma(std::span(words).subspan(1));
        } catch (const Error& error) {
            throw FormatError(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

}  // namespace Engine
