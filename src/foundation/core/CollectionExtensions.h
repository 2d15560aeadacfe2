#pragma once

#include <algorithm>
#include <iterator>

#include "engine/core/Random.h"

namespace CollectionExtensions {

/// Permutes in place so that every element moves: the result is always one cycle through all positions. It draws
/// `random.Range(0, i)` for i from the last position down to 1.
template <class List, class Generator>
void ShuffleWith(List& list, Generator& random) {
    for (int i = static_cast<int>(std::size(list)) - 1; i >= 1; --i) {
        std::iter_swap(std::begin(list) + i, std::begin(list) + random.Range(0, i));
    }
}

/// `ShuffleWith` the runtime's global generator.
template <class List>
void Shuffle(List& list) {
    ShuffleWith(list, Engine::Random());
}

}  // namespace CollectionExtensions
