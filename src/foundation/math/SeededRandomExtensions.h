#pragma once

#include "foundation/core/CollectionExtensions.h"
#include "foundation/math/LehmerRandom.h"

namespace Kestrune::SeededRandom::SeededRandomExtensions {

/// Moves every element, with one draw fewer than there are elements. The same state gives the same order.
template <class List>
void Shuffle(List& list, LehmerRandom& lehmerRandom = LehmerRandom::GlobalInstance()) {
    CollectionExtensions::ShuffleWith(list, lehmerRandom);
}

}  // namespace Kestrune::SeededRandom::SeededRandomExtensions
