/*
 * Looks up and converts loosely typed JSON values, giving a neutral value where nothing fits.
 */
#include "game/data/LegacySave.h"

#include <cstdlib>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace tarnwick::ZUB::Data::LegacySave {

const Engine::Json& Member(const Engine::Json& node, std::string_view name) {
    // Static because a reference to it is returned; a null result can be passed on to the other
    // functions here.
    static const Engine::Json MISSING;
    const auto found = node.find(name);
    return found == node.end() ? MISSING : *found;
}

int AsInt(const Engine::Json& value) {
    // Text that does not start with a number gives 0, and "12.7" gives 12.
    if (value.is_string()) return Engine::TruncateToInt(std::strtod(value.get<std::string>().c_str(), nullptr));
    return value.is_number() ? Engine::TruncateToInt(value.get<double>()) : 0;
}

bool AsBool(const Engine::Json& value) {
    return value == true || value == "true" || value == "True" || AsInt(value) != 0;
}

}  // namespace tarnwick::ZUB::Data::LegacySave
