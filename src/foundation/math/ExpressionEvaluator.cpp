/*
 * Evaluates a formula with a stack: `PostFix` puts operands before their operator, so each
 * operator takes the top two values and pushes its result.
 */
#include "foundation/math/ExpressionEvaluator.h"

#include "foundation/core/CheckedAt.h"
#include "foundation/core/StringExtensions.h"
#include "foundation/math/ShuntingYardAlgorithm.h"

namespace Kestrune::Math::ExpressionEvaluator {

float Evaluate(std::string_view formula, const std::vector<float>& args) {
    std::vector<float> stack;
    const auto pop = [&] {
        if (stack.empty()) throw Engine::InvalidOperationError("The formula lacks an operand");
        const float top = stack.back();
        stack.pop_back();
        return top;
    };

    for (const ExpressionToken& token : ShuntingYardAlgorithm::PostFix(formula)) {
        if (token.Operator) {
            // The right operand was pushed last and so comes off first: "8 3 -" must give 5, not
            // -5.
            const float right = pop();
            const float left = pop();
            stack.push_back(token.Operator->m_Operation(left, right));
        } else if (token.TokenType == ExpressionTokenType::Variable) {
            stack.push_back(Core::CheckedAt(args, StringExtensions::ToInt(token.RawValue)));
        } else {
            stack.push_back(StringExtensions::ToFloat(token.RawValue));
        }
    }
    // Also throws when no token has left a value.
    return pop();
}

}  // namespace Kestrune::Math::ExpressionEvaluator
