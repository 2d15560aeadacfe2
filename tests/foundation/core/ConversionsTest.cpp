/*
 * Checks the conversions between text and numbers, versions, money, XML and times, with the exact
 * results at their limits. Several tests switch the language to German, to tell functions that
 * must ignore the culture from those that follow it. Parsers are also fed damaged copies of valid
 * input, where only the runtime's own errors may come out.
 */
#include "engine/app/Application.h"
#include "foundation/FoundationTest.h"
#include "foundation/core/NumberExtensions.h"
#include "foundation/core/StringExtensions.h"
#include "foundation/core/TimeExtensions.h"

namespace {

using namespace Engine;
using namespace NumberExtensions;
using namespace StringExtensions;
using namespace TimeExtensions;
using Kestrune::Core::Decimal;
using Position = CurrencySymbolPosition;
using ConversionsTest = Testing::FoundationTest;

TEST_F(ConversionsTest, NumbersReadTheSameInEveryCulture) {
    // German writes decimals with a comma, so these texts would read differently if parsing
    // followed the language.
    Application::SetLanguage("de");
    for (const auto& [text, value] : std::vector<std::pair<std::string, double>>{
             {"", 0}, {"50%", 0.5}, {"1,000.5", 1000.5}, {" -2.5e2\t", -250}, {"+.5", 0.5}, {"7.", 7}, {"1e-999", 0}}) {
        EXPECT_EQ(ToDouble(text), value) << text;
        EXPECT_EQ(ToFloat(text), static_cast<float>(value)) << text;
    }
    EXPECT_EQ(ToInt(" -2147483648 "), INT_MIN);
    EXPECT_EQ(ToDecimal("1,212.50-").ToString(), "-1212.50");
    EXPECT_EQ(ToDecimal("12.5%").ToString(), "0.125");
    EXPECT_FALSE(ToBool("FALSE"));
    // Only the text without the trailing space counts as false; an empty text and "0" are true.
    EXPECT_TRUE(ToBool("False ") && ToBool("") && ToBool("0"));
}

TEST_F(ConversionsTest, MalformedNumbersRaiseTheirErrors) {
    // A lone space is refused although an empty text reads as 0, and a comma may not come first
    // although it may group digits.
    for (const char* text : {" ", "%", ".", "-", "1.2.3", "1e", ",1", "1 2", "0x10", "--1"}) {
        EXPECT_THROW(ToFloat(text), FormatError) << text;
        EXPECT_THROW(ToDecimal(text), FormatError) << text;
        EXPECT_THROW(ToInt(text), FormatError) << text;
    }
    EXPECT_THROW(ToDecimal("1e2"), FormatError);
    EXPECT_THROW(ToInt("2147483648"), OverflowError);
    // The largest float is about 3.4e38, so this raises an error instead of becoming infinity.
    EXPECT_THROW(ToFloat("1e39"), OverflowError);
    // This is 2 to the power of 96, one more than the largest decimal.
    EXPECT_THROW(ToDecimal("79228162514264337593543950336"), OverflowError);
    EXPECT_THAT([] { ToFloat("5%0%"); }, testing::ThrowsMessage<Error>("Unexpected percentage string"));

    Testing::ReadDamagedCopies("-1,234.5e7%", ToDouble);
    Testing::ReadDamagedCopies("-1,234.567", ToDecimal);
    Testing::ReadDamagedCopies("1:02:03:04", FromCountdownString);
    // Unlike the others, ToVersionInt may not raise even the runtime's errors, as it answers bad
    // text with 0.
    Testing::ReadDamagedCopies("1.22.3", [](const std::string& text) { EXPECT_NO_THROW(ToVersionInt(text)); });
    Testing::ReadDamagedCopies("éU+1F600Xy",
                               [](const std::string& text) { AddSpacesBeforeCapitalLettes(UTF8ToUTF32(text)); });
}

TEST_F(ConversionsTest, AnErrorQuotesOnlyTheStartOfALongText) {
    const std::string digits(100000, '9');
    std::string letters, countdown;
    for (int i = 0; i < 50000; ++i) {
        letters += "é";
        countdown += "1:";
    }
    // Turns the raised error into its text, or into a fixed phrase if nothing is raised, so a
    // missing error fails the comparison too.
    const auto message = [](auto read) {
        try {
            read();
        } catch (const Error& error) {
            return std::string(error.what());
        }
        return std::string("nothing raised");
    };
    EXPECT_EQ(message([&] { ToInt(digits); }), "'" + digits.substr(0, 32) + "...' (100000 bytes) is too large");
    EXPECT_EQ(message([&] { ToDouble(digits + "x"); }),
              "'" + digits.substr(0, 32) + "...' (100001 bytes) is not a number");
    EXPECT_EQ(message([&] { ToFloat(letters); }), "'" + letters.substr(0, 32) + "...' (100000 bytes) is not a number");
    // The quote holds at most 32 bytes and never splits a character. The space and 15 two-byte
    // letters make 31 bytes, and a sixteenth letter would need 33, so the quote ends there.
    EXPECT_EQ(message([&] { ToInt(" " + letters); }),
              "' " + letters.substr(0, 30) + "...' (100001 bytes) is not a number");
    EXPECT_EQ(message([&] { FromCountdownString(countdown); }),
              "'" + countdown.substr(0, 32) + "...' (100000 bytes) is not a countdown");
    EXPECT_EQ(message([] { ToInt("12a"); }), "'12a' is not a number");
}

TEST_F(ConversionsTest, DecimalsAreExactTo96BitsAndRoundHalvesToEven) {
    const Decimal largest = ToDecimal("79228162514264337593543950335");
    // The result keeps the longer count of decimals, hence 0.30 and not 0.3.
    EXPECT_EQ((ToDecimal("0.1") + ToDecimal("0.20")).ToString(), "0.30");
    EXPECT_EQ((Decimal(1) - ToDecimal("2.75")).ToString(), "-1.75");
    EXPECT_EQ((ToDecimal("1.5") * ToDecimal("-0.25")).ToString(), "-0.375");
    EXPECT_EQ((Decimal(2) / 3).ToString(), "0.6666666666666666666666666667");
    EXPECT_EQ((Decimal(1) / ToDecimal("0.01")).ToString(), "100");
    // The exact result ends in 334.5, which needs more than 96 bits, so the half goes to the even
    // 334. Adding 0.5 instead gives 335.5, which rounds to 336 and no longer fits, hence the
    // overflow below.
    EXPECT_EQ((largest - ToDecimal("0.5")).ToString(), "79228162514264337593543950334");
    EXPECT_EQ(largest / largest, Decimal(1));
    EXPECT_LT(ToDecimal("-2"), ToDecimal("-1.99"));
    EXPECT_EQ(Remap<Decimal>(1, 0, 8, 10, 11).ToDouble(), 10.125);
    EXPECT_THROW(largest + ToDecimal("0.5"), OverflowError);
    EXPECT_THROW(largest / ToDecimal("0.0000000000000000000000000001"), OverflowError);
    EXPECT_THROW(largest / 0, DivideByZeroError);
}

TEST_F(ConversionsTest, VersionsBecomeOneNumberOrZero) {
    // Each part counts a hundred times the next: 1.2.3 is 10000 + 200 + 3. 22.0.0.0.0 would be
    // 2200000000, more than an int holds, so it gives 0 just like malformed text.
    for (const auto& [text, value] : std::vector<std::pair<std::string, int>>{{"1.2.3", 10203},
                                                                              {"2.10", 210},
                                                                              {"", 0},
                                                                              {"1.2.x", 0},
                                                                              {"1..3", 0},
                                                                              {"22.0.0.0.0", 0},
                                                                              {"1.0.0.0.0.0", 0}}) {
        EXPECT_EQ(ToVersionInt(text), value) << text;
    }
}

TEST_F(ConversionsTest, TextsAreSpacedAndEscapesExpanded) {
    // A run of capitals stays together up to the one that starts a word, so XMLParser splits
    // before the P. A capital after a space gets another space, which is why two stand before My.
    EXPECT_EQ(AddSpacesBeforeCapitalLettes("XMLParser MyURL caféÉclair"), "XML Parser  My URL café Éclair");
    EXPECT_EQ(UTF8ToUTF32("xU+1F600y U+1F60"), "x\U0001F600y U+1F60");
    EXPECT_EQ(FromBytes(ToBytes("é\xFF")), "é\uFFFD");

    // D800 is a surrogate and not a character. The whole text then comes back unchanged, even its
    // valid first escape, and a warning is logged.
    EXPECT_EQ(UTF8ToUTF32("U+1F600 U+0D800"), "U+1F600 U+0D800");
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::StartsWith("[String Extensions] Exception ")));
}

struct Wallet {
    // Lists the members that are written to XML and read back; the element itself is named after
    // the struct.
    static void Describe(Fields<Wallet>& fields) { fields.Add("Coins", &Wallet::Coins); }
    int Coins = 0;
};

TEST_F(ConversionsTest, RecordsGoToXmlUnderTheirClassName) {
    const std::string xml = XMLSerialize(Wallet{12});
    EXPECT_THAT(xml, testing::HasSubstr("</Wallet>"));
    EXPECT_EQ(XMLDeserialize<Wallet>(xml).Coins, 12);
    Testing::ReadDamagedCopies(xml, XMLDeserialize<Wallet>);
}

TEST_F(ConversionsTest, MoneyIsCutAndFollowsTheCulture) {
    // A double is cut downwards, not rounded: 1234.569 gives .56 and -1.234 gives -1.24. The same
    // amount as a float comes out as .57.
    EXPECT_EQ(ToMoneyString(1234.569, "$", 2, Position::NoSpaceBefore), "$1,234.56");
    EXPECT_EQ(ToMoneyString(1234.569f, "$", 2, Position::SpaceBefore), "$ 1,234.57");
    // For a negative amount the culture decides where the symbol goes, not the position argument,
    // as the German case at the end also shows.
    EXPECT_EQ(ToMoneyString(-1.234, "$", 2, Position::SpaceAfter), "-$1.24");
    // A float can't hold 16777217, so a whole number must not pass through one on the way.
    EXPECT_EQ(ToMoneyString(16777217, "$", 0, Position::NoSpaceAfter), "16,777,217$");
    // The suffix aa means 10 to the 15th, and each next pair adds three zeros. 10 to the 93rd is
    // 26 steps further, past az, and so gives ba.
    for (const auto& [value, text] : std::vector<std::pair<double, std::string>>{{999.99, "999"},
                                                                                 {-5, "-5"},
                                                                                 {1000, "1.00K"},
                                                                                 {1239999, "1.23M"},
                                                                                 {2e15, "2.00aa"},
                                                                                 {2.555e93, "2.55ba"},
                                                                                 {1.55555e308, "155.55dt"}}) {
        EXPECT_EQ(ToHugeMoneyString(value, 2), text);
    }
    // Infinity still gets the last suffix, but logs a warning.
    EXPECT_THAT(ToHugeMoneyString(HUGE_VAL, 2), testing::EndsWith("dt"));
    EXPECT_EQ(TakeWarnings().size(), 1u);

    Application::SetLanguage("de");
    EXPECT_EQ(ToMoneyString(1234.5, "€", 2, Position::SpaceAfter), "1.234,50 €");
    EXPECT_EQ(ToMoneyString(-3, "€", 0, Position::NoSpaceBefore), "-3\u00A0€");
}

TEST_F(ConversionsTest, OrdinalsRomansAndRemaps) {
    // 111 and 12 take th despite their last digits, and so do negative numbers.
    for (const std::string text : {"1st", "22nd", "103rd", "111th", "12th", "-1th", "0th"}) {
        EXPECT_EQ(ToOrdinalString(std::stoi(text)), text);
    }
    // Zero has no Roman form and adds an empty text here.
    EXPECT_EQ(ToRoman(1994) + ToRoman(0), "MCMXCIV");
    EXPECT_THROW(ToRoman(4000), OutOfRangeError);
    EXPECT_EQ(Remap(1, 0, 2, 0, 5), 2);
    // The source range is wider than an int can express, so the difference must be computed in a
    // larger type.
    EXPECT_EQ(Remap(0, INT_MIN, INT_MAX, 0, 10), 5);
    EXPECT_EQ(Pow(3, 4), 81);
}

TEST_F(ConversionsTest, CountdownsAndTimestamps) {
    EXPECT_EQ(ToCountdownString(3723, true), "01:02:03");
    EXPECT_EQ(ToCountdownString(3723, false), "62:03");
    // A larger unit is used only above its full amount: 3600 seconds are still 60min, and 60
    // seconds still 60s.
    EXPECT_EQ(ToTimeLeftString(3601) + ToTimeLeftString(3600) + ToTimeLeftString(61) + ToTimeLeftString(60),
              "1h60min1min60s");
    // Only the last four parts count, as days, hours, minutes and seconds: 86400 + 7200 + 180 + 4.
    // The leading 9 is ignored.
    EXPECT_EQ(FromCountdownString("9:1:02:03:04"), 93784);
    EXPECT_THROW(FromCountdownString(""), FormatError);

    const DateTime start = LocalNow();
    RunFor(2.5);
    EXPECT_NEAR(SecondsSince(start), 2.5, 0.02);
    // The timestamp lies 10 seconds after the start, and 2.5 of them have already run.
    EXPECT_NEAR(SecondsUntilTimestamp(ToTimestamp(start) + 10), 7.5, 0.02);
}

}  // namespace
