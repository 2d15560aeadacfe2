/*
 * Gives the V2 serializable dictionary a second name; both are one type.
 */
#pragma once

#include "foundation/data/SerializableDictionaryV2.h"

namespace Wendle::Patterns {

template <class TKey, class TValue>
using GenericDictionary = Kestrune::SerializableDictionaries::V2::SerializableDictionary<TKey, TValue>;

}  // namespace Wendle::Patterns
