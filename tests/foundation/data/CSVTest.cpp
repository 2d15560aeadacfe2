/*
 * Parses semicolon-separated text into tables, with and without headers for lines and columns, and
 * checks the values, bounds and errors. A header is taken out of the data on its own axis, so the
 * same text has different indices depending on the function that read it.
 */
#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "foundation/FoundationTest.h"
#include "foundation/data/CSVParser.h"

namespace {

using namespace Engine;
using namespace Kestrune::CSV::CSVParser;
using testing::ElementsAre;
using CSVTest = Testing::FoundationTest;

TEST_F(CSVTest, LinesAreTrimmedAndCellsAreNot) {
    const auto file = Application::DataFolder() / "table.csv";
    EXPECT_FALSE(ParseCSVFile(file));
    // The text begins with a byte order mark, mixes both kinds of line ending and contains a blank
    // line; none of these may reach a cell.
    Files::Write(file,
                 "\xEF\xBB\xBF"
                 "a; b ;c\r\n\r\n 50%;7;\u3000\n");
    const auto table = *ParseCSVFile(file);

    EXPECT_EQ(table.LineCount(), 2);
    // The middle cell keeps its spaces; trimmed cells would give "abc".
    EXPECT_EQ(table.At(0, 0).StringValue + table.At(0, 1).StringValue + table.At(0, 2).StringValue, "a b c");
    // A percentage is divided by 100, so 50% reads as 0.5.
    EXPECT_EQ(table.At(1, 0).FloatValue(), 0.5f);
    // A cell with no visible text reads as 0 and does not throw.
    EXPECT_EQ(table.At(1, 2).IntValue(), 0);
    EXPECT_THROW(table.At(2, 0), OutOfRangeError);
    EXPECT_THAT(RawParseCSVString(" \n\n"), testing::IsEmpty());
}

TEST_F(CSVTest, HeadersNameLinesAndColumns) {
    const TextAsset text("id;ENG;FRA\nhello;Hello;Bonjour\nbye;Bye;Salut");

    const auto both = ParseCSVFileWithLineAndColumnHeaders(text);
    EXPECT_EQ(both.At("hello", "FRA").StringValue, "Bonjour");
    // Two lines and two columns packed into one number: 2 * 10 + 2.
    EXPECT_EQ(both.LineCount() * 10 + both.ColumnCount(), 22);
    EXPECT_THAT(both.GetColumnHeaders(), ElementsAre("ENG", "FRA"));
    // The corner cell names neither a line nor a column here.
    EXPECT_THROW(both.At("id", "ENG"), KeyNotFoundError);

    const auto lines = ParseCSVFileWithLineHeaders(text);
    EXPECT_EQ(lines.At("bye", 0).StringValue, "Bye");
    // Without column headers the first line is ordinary data, so its first cell becomes a line
    // name as well.
    EXPECT_THAT(lines.GetLineHeaders(), ElementsAre("id", "hello", "bye"));
    EXPECT_THROW(lines.At("bye", -1), OutOfRangeError);

    const auto columns = ParseCSVFileWithColumnHeaders(text);
    EXPECT_EQ(columns.At(0, "id").StringValue, "hello");
    EXPECT_EQ(columns.GetColumn("FRA").at(1).StringValue, "Salut");
}

TEST_F(CSVTest, MalformedTablesRaiseTheirErrors) {
    // The blank line is skipped as data but still counted, so the message gives the position in
    // the text.
    EXPECT_THAT([] { RawParseCSVString("a;b\n\nc\n"); },
                testing::ThrowsMessage<Error>("Line 3 has an inconsistent number of arguments (expected 2 got 1)"));
    // A repeated line name is refused, since a lookup by name could not tell the two apart.
    EXPECT_THROW(ParseCSVFileWithLineHeaders(TextAsset("a;1\na;2")), ArgumentError);
    EXPECT_THROW(ParseCSVFileWithLineHeaders(TextAsset("")), OutOfRangeError);
    EXPECT_THROW(ParseCSVFileWithColumnHeaders(TextAsset("")), OutOfRangeError);
    Testing::ReadDamagedCopies("id;ENG;CHI\r\nhi;Hi;你好\n", [](const std::string& text) {
        ParseCSVFileWithLineAndColumnHeaders(TextAsset(text)).At("hi", "CHI");
    });
}

}  // namespace
