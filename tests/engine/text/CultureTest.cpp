/*
 * Checks formatted numbers, casing and word order against fixed strings, with the language set
 * through Application steering how numbers are written.
 */
#include <algorithm>

#include "engine/app/Application.h"
#include "engine/text/Culture.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using CultureTest = Testing::EngineTest;

TEST_F(CultureTest, NumbersFollowTheLanguage) {
    for (const auto& [language, text] : {std::pair("en", "12,345.68"), std::pair("de", "12.345,68"),
                                         std::pair("fr", "12\u00A0345,68"), std::pair("zh", "12,345.68")}) {
        Application::SetLanguage(language);
        EXPECT_EQ(Culture::FormatNumber(12345.675, 0, 2, Culture::Grouping::On), text);
    }

    Application::SetLanguage("it");
    // The second argument is the fewest decimals and the third the most, so 1234.5 is neither
    // padded nor, without Grouping::On, separated.
    EXPECT_EQ(Culture::FormatNumber(1234.5, 0, 3), "1234,5");
    // A negative value that rounds to zero loses its sign.
    EXPECT_EQ(Culture::FormatNumber(-0.001, 2, 2), "0,00");
    EXPECT_EQ(Culture::ToText(0.1f), "0,1");
}

TEST_F(CultureTest, CasingAndOrderAreThoseOfADictionary) {
    EXPECT_EQ(Culture::ToUpper("défi 你好"), "DÉFI 你好");
    EXPECT_EQ(Culture::ToLower("MENÜ"), "menü");

    std::vector<std::string> words{"zebra", "Éclair", "Banana", "apple"};
    std::ranges::sort(words, [](const auto& a, const auto& b) { return Culture::Compare(a, b) < 0; });
    // Sorting by bytes would put Banana before apple, and Éclair after zebra.
    EXPECT_THAT(words, testing::ElementsAre("apple", "Banana", "Éclair", "zebra"));
}

}  // namespace
