#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/core/Math.h"

namespace glm {

template <int LENGTH, class T>
void PrintTo(const vec<LENGTH, T>& vector, std::ostream* stream) {
    for (int i = 0; i < LENGTH; ++i) *stream << (i == 0 ? "(" : ", ") << vector[i];
    *stream << ")";
}

}  // namespace glm

namespace Testing {

/// Matches a vector to within a few thousandths of a unit.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 2e-3f;
}

}  // namespace Testing
