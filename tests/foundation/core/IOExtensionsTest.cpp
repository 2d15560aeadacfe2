/*
 * Copies a small folder tree and checks which files have their identifiers replaced, then which
 * source and target pairs are refused.
 */
#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "foundation/FoundationTest.h"
#include "foundation/core/IOExtensions.h"

namespace {

using namespace Engine;
using IOExtensionsTest = Testing::FoundationTest;

TEST_F(IOExtensionsTest, OnlyTheCopiesOfTheTopFolderGetNewIdentifiers) {
    const auto source = Application::DataFolder() / "source", copy = Application::DataFolder() / "source2";
    const std::string text = "guid: 0a1b\nother guid: ff, end";
    for (const char* name : {"a.meta", "a.txt", "deep/b.meta"}) Files::Write(source / name, text);

    IOExtensions::Copy(source, copy, true);
    // Both identifiers become 32 hex digits whatever their old length, and the text around them
    // stays.
    EXPECT_THAT(*Files::Read(copy / "a.meta"),
                testing::MatchesRegex("guid: [0-9a-f]{32}\nother guid: [0-9a-f]{32}, end"));
    // The source, a file without the .meta ending and a .meta file in a subfolder all keep their
    // text.
    for (const auto& file : {source / "a.meta", copy / "a.txt", copy / "deep/b.meta"})
        EXPECT_EQ(Files::Read(file), text);

    // A target equal to the source or inside it is refused, which keeps the copy from feeding on
    // its own output.
    EXPECT_THROW(IOExtensions::Copy(source, source / "deep/again", false), ArgumentError);
    EXPECT_THROW(IOExtensions::Copy(source, source, true), ArgumentError);
    EXPECT_THROW(IOExtensions::Copy(source / "missing", copy, false), FileError);
}

}  // namespace
