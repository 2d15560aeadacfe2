#pragma once

#include <string_view>
#include <vector>

namespace Kestrune::Math::ExpressionEvaluator {

/// Computes a formula in floats, with `args[n]` for "{n}". Beside the errors of `ShuntingYardAlgorithm::PostFix` it
/// raises `InvalidOperationError` for a missing operand and `OutOfRangeError` for a variable without a value.
float Evaluate(std::string_view formula, const std::vector<float>& args = {});

}  // namespace Kestrune::Math::ExpressionEvaluator
