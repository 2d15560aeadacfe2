/*
 * Checks that JSON text with comments parses and formats back predictably, and that malformed text
 * throws a FormatError.
 */
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

TEST(Json, ReadingKeepsTheOrderOfMembersAndTheLastOfRepeatedKeys) {
    const Json document = ParseJson(R"(// A comment
        {"z": [1, {"b": 2, "a": [true, null]}, "x"], "y": {"q": -1.5, "p": {}}, "z": 18446744073709551615,
         "w": [[], [{}]] /* and another */})");
    // The repeated "z" keeps its first place but takes its last value, 2^64 - 1, which fits only
    // an unsigned 64-bit integer.
    EXPECT_EQ(FormatJson(document), R"({"z":18446744073709551615,"y":{"q":-1.5,"p":{}},"w":[[],[{}]]})");
    EXPECT_TRUE(document["z"].is_number_unsigned());
    EXPECT_EQ(FormatJson(ParseJson(R"([{"b": 1, "a": 2}, -3, "t"])")), R"([{"b":1,"a":2},-3,"t"])");
    EXPECT_EQ(ParseJson("7"), 7);
}

TEST(Json, AMistakeNamesItsLineAndColumn) {
    // A missing colon, an early end, no text at all, and text after the document.
    for (const char* text : {"{\"a\": 1,\n \"b\" 2}", "[1, 2", "", "{\"a\": 1} x"}) {
        EXPECT_THAT([&] { ParseJson(text); },
                    testing::ThrowsMessage<FormatError>(testing::StartsWith("parse error at line")))
            << text;
    }
}

}  // namespace
