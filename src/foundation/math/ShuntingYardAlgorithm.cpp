/*
 * Turns formula text into postfix tokens in two passes. `Tokenize` strips the blanks and cuts the
 * text from the front, one token at a time, and `PostFix` reorders the tokens with a stack on
 * which operators and open parentheses wait. The operator table ties each symbol to its
 * precedence, its associativity and the arithmetic function that applies it, so an operator token
 * carries its own function. No formula is evaluated here.
 */
#include "foundation/math/ShuntingYardAlgorithm.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "foundation/core/StringExtensions.h"

namespace Kestrune::Math::ShuntingYardAlgorithm {

namespace {

using Associativity = ExpresionOperatorAssociativity;
using Type = ExpressionTokenType;

constexpr std::string_view NUMBER_CHARACTERS = "0123456789.";

const ExpressionOperator* FindOperator(std::string_view text) {
    static const ExpressionOperator TOKENS[] = {{"^", 4, Associativity::Right, Power},
                                                {"*", 3, Associativity::Left, Multiply},
                                                {"/", 3, Associativity::Left, Divide},
                                                {"+", 2, Associativity::Left, Add},
                                                {"-", 2, Associativity::Left, Substract}};
    // The table is static, so the returned pointer stays valid after the call.
    const auto found = std::ranges::find(TOKENS, text, &ExpressionOperator::m_Op);
    return found == std::end(TOKENS) ? nullptr : found;
}

// Cuts up to `count` characters off the front of `rest`. `substr` clamps the count, so `npos`
// takes everything and an empty `rest` gives an empty view; `remove_prefix` needs that clamped
// size, as it must not exceed the length.
std::string_view Take(std::string_view& rest, std::size_t count) {
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
}

// Empty when `rest` does not start with a digit or a point, which is how callers test for a
// number.
std::string TakeNumber(std::string_view& rest) {
    return std::string(Take(rest, rest.find_first_not_of(NUMBER_CHARACTERS)));
}

ExpressionToken TakeToken(std::string_view& rest) {
    if (std::string numeral = TakeNumber(rest); !numeral.empty()) return {Type::Numeral, numeral};

    // Kept for the error message, because `Take` shortens `rest` even when no token results.
    const std::string_view from = rest;
    const std::string_view first = Take(rest, 1);
    if (const ExpressionOperator* op = FindOperator(first)) return {.TokenType = Type::Operator, .Operator = *op};
    if (first == "(") return {Type::OpenParentheses};
    if (first == ")") return {Type::CloseParentheses};
    if (first == "{") {
        // "{0}" gives a variable whose text is "0". With "{}" or "{0" the test below fails and
        // control drops to the error.
        const std::string number = TakeNumber(rest);
        if (!number.empty() && Take(rest, 1) == "}") return {Type::Variable, number};
    } else if (first == "\"") {
        // Without a closing quote, `find` gives `npos`, this takes all that is left, and the next
        // `Take` returns an empty view, which leads to the error.
        Take(rest, rest.find('"'));
        if (Take(rest, 1) == "\"") return {Type::String, ""};
    }
    throw Engine::FormatError("The formula cannot be read from " + StringExtensions::Quote(from) + " on");
}

/// Whether an operator that waits on the stack is applied before the next one.
bool GoesFirst(const ExpressionToken& waiting, const ExpressionOperator& next) {
    // An open parenthesis has no operator and stops the popping, so operators outside a group wait
    // until the group is closed.
    if (!waiting.Operator) return false;
    // In "8-3-2" the waiting minus goes first, since 2 <= 2, which gives (8-3)-2. In "2^3^2" the
    // waiting power stays, since 4 < 4 is false, which gives 2^(3^2).
    return next.m_Associativity == Associativity::Left ? next.m_Precedence <= waiting.Operator->m_Precedence
                                                       : next.m_Precedence < waiting.Operator->m_Precedence;
}

}  // namespace

float Add(float left, float right) {
    return left + right;
}

float Substract(float left, float right) {
    return left - right;
}

float Multiply(float left, float right) {
    return left * right;
}

float Divide(float left, float right) {
    return left / right;
}

float Power(float left, float right) {
    return std::pow(left, right);
}

std::vector<ExpressionToken> Tokenize(std::string_view formula) {
    std::string compact(formula);
    // Done before any token is cut, so "1 2" reads as the numeral 12 and errors quote the text
    // without its blanks.
    std::erase_if(compact, [](char character) { return character == ' ' || character == '\t'; });

    std::vector<ExpressionToken> tokens;
    // Ends because `TakeToken` either takes at least one character or raises.
    for (std::string_view rest = compact; !rest.empty();) tokens.push_back(TakeToken(rest));
    return tokens;
}

// For "2*(3+4)", 2 goes to the output, * and ( to the stack, 3 to the output, + to the stack and 4
// to the output. The closing parenthesis moves + out and drops its partner, and the end moves *
// out: 2 3 4 + *.
std::vector<ExpressionToken> PostFix(std::string_view formula) {
    std::vector<ExpressionToken> output, stack;
    const auto popWhile = [&](auto holds) {
        for (; !stack.empty() && holds(stack.back()); stack.pop_back()) output.push_back(stack.back());
    };
    const auto isOperator = [](const ExpressionToken& token) { return token.Operator.has_value(); };

    bool afterOperand = false;
    for (const ExpressionToken& token : Tokenize(formula)) {
        // Skipped before `afterOperand` changes, so a text between two operands does not separate
        // them.
        if (token.TokenType == Type::String) continue;
        if (token.Operator) {
            popWhile([&](const ExpressionToken& waiting) { return GoesFirst(waiting, *token.Operator); });
            stack.push_back(token);
        } else if (token.TokenType == Type::CloseParentheses) {
            popWhile(isOperator);
            // Popping stopped at the nearest open parenthesis or ran the stack empty; empty means
            // that this one has no partner.
            if (stack.empty()) throw Engine::FormatError("Mismatched parentheses");
            stack.pop_back();
        } else if (afterOperand) {
            throw Engine::FormatError("The formula has an operand without an operator");
        } else {
            (token.TokenType == Type::OpenParentheses ? stack : output).push_back(token);
        }
        // A closed group counts as an operand, so "(1)(2)" and "(1)2" are refused just as "2(3)"
        // is.
        afterOperand = !token.Operator && token.TokenType != Type::OpenParentheses;
    }

    popWhile(isOperator);
    // Only an open parenthesis that was never closed can still be here.
    if (!stack.empty()) throw Engine::FormatError("Mismatched parentheses");
    return output;
}

}  // namespace Kestrune::Math::ShuntingYardAlgorithm
