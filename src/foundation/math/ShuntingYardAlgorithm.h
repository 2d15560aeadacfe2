#pragma once

#include <string_view>
#include <vector>

#include "foundation/math/ExpressionToken.h"

/// Reads formulas such as "2*({0}+1.5)^2": numerals, numbered variables in braces, parentheses and + - * / ^. There is
/// no unary minus and no function call. Spaces and tabs are ignored, and so is text in double quotes.
namespace Kestrune::Math::ShuntingYardAlgorithm {

float Add(float left, float right);
float Substract(float left, float right);
float Multiply(float left, float right);
float Divide(float left, float right);
float Power(float left, float right);

/// Raises `FormatError` for an unknown character, or an unclosed brace or quote.
std::vector<ExpressionToken> Tokenize(std::string_view formula);

/// Operands and operators in postfix order. Also raises `FormatError` for mismatched parentheses, and for two operands
/// without an operator between them.
std::vector<ExpressionToken> PostFix(std::string_view formula);

}  // namespace Kestrune::Math::ShuntingYardAlgorithm
