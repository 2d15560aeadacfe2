/*
 * Carries a parsed formula to its evaluation. The evaluator applies `Operator` whenever it is set,
 * without looking at `TokenType`, and otherwise reads `RawValue` as a variable's index or a
 * number.
 */
#pragma once

#include <optional>
#include <string>

namespace Kestrune::Math {

enum class ExpressionTokenType { Variable, Operator, Numeral, OpenParentheses, CloseParentheses, String };

enum class ExpresionOperatorAssociativity { Left, Right };

using Operation = float (*)(float left, float right);

struct ExpressionOperator {
    std::string m_Op;
    int m_Precedence;
    ExpresionOperatorAssociativity m_Associativity;
    Operation m_Operation;
};

struct ExpressionToken {
    ExpressionTokenType TokenType;
    std::string RawValue = "0";  ///< A numeral's text, or a variable's number.
    std::optional<ExpressionOperator> Operator;
};

}  // namespace Kestrune::Math
