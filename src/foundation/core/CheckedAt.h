#pragma once

#include <iterator>
#include <string>

#include "engine/core/Errors.h"

namespace Kestrune::Core {

/// `items[index]` for an index that comes from data. Raises `OutOfRangeError`.
template <class Items>
decltype(auto) CheckedAt(Items& items, int index) {
    if (index < 0 || index >= std::ssize(items)) {
        throw Engine::OutOfRangeError("The index " + std::to_string(index) + " is outside a list of " +
                                      std::to_string(std::size(items)));
    }
    return items[static_cast<std::size_t>(index)];
}

}  // namespace Kestrune::Core
