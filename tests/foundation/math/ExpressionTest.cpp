/*
 * Feeds formula text to Evaluate and checks either the number it returns or the type, and in some
 * cases the exact message, of the error it throws. Malformed formulas are grouped by exception
 * type, and the last cases try very deep, very long and damaged input.
 */
#include <fmt/format.h>

#include "foundation/FoundationTest.h"
#include "foundation/math/ExpressionEvaluator.h"

namespace {

using namespace Engine;
using Kestrune::Math::ExpressionEvaluator::Evaluate;

TEST(ExpressionTest, FormulasFollowPrecedenceAndAssociativity) {
    // {0} and {1} take the 3 and 4 passed below, so 2*({0}+{1})^2 is 2*7^2 = 98. Powers group from
    // the right, 2^(3^2) = 2^9 = 512, while minus and division group from the left.
    for (const auto& [formula, value] : std::vector<std::pair<std::string, float>>{{"1+2*3", 7},
                                                                                   {"2^3^2", 512},
                                                                                   {"(1+2)*3", 9},
                                                                                   {"10-4-3", 3},
                                                                                   {"8/4/2", 1},
                                                                                   {"2*({0}+{1})^2", 98},
                                                                                   {".5 *\t4", 2},
                                                                                   {"\"a+b\" 1+1", 2},
                                                                                   {"1/0", HUGE_VALF}}) {
        EXPECT_EQ(Evaluate(formula, {3, 4}), value) << formula;
    }
}

TEST(ExpressionTest, AMalformedFormulaRaisesAnErrorInsteadOfGivingANumber) {
    for (const char* formula : {"(1+2", "1+2)"}) {
        EXPECT_THAT([&] { Evaluate(formula); }, testing::ThrowsMessage<Error>("Mismatched parentheses"));
    }
    for (const char* formula : {"2*x+1", "2(3)", "{0}{0}+", "1.2.3", "{0", "{}", "1+\"a"}) {
        EXPECT_THROW(Evaluate(formula, {1}), FormatError) << formula;
    }
    // An operand is missing in each of these; -1 is among them because minus needs a value on both
    // sides.
    for (const char* formula : {"", "-1", "1+", "()"})
        EXPECT_THROW(Evaluate(formula), InvalidOperationError) << formula;
    EXPECT_THROW(Evaluate("{1}", {1}), OutOfRangeError);

    // Builds 50000 opening parentheses, a 1 and 50000 closing ones, so deep nesting must not
    // exhaust the stack.
    EXPECT_EQ(Evaluate(fmt::format("{:(>50001}{:)>50000}", 1, "")), 1.f);
    const std::string digits(100000, '1');
    // The quoted text stops after 32 bytes, here x and 31 digits, but the count covers all 1 +
    // 100000.
    EXPECT_THAT([&] { Evaluate("2*x" + digits); },
                testing::ThrowsMessage<FormatError>("The formula cannot be read from 'x" + digits.substr(0, 31) +
                                                    "...' (100001 bytes) on"));
    EXPECT_THAT(
        [&] { Evaluate("1." + digits + "."); },
        testing::ThrowsMessage<FormatError>("'1." + digits.substr(0, 30) + "...' (100003 bytes) is not a number"));
    Testing::ReadDamagedCopies("2*({0}+1.5)^2-\"n\"4/{1}", [](const std::string& formula) {
        Evaluate(formula, {1, 2});
    });
}

}  // namespace
