/*
 * Checks reading, writing and listing of documents, first as files in the data folder and then
 * through a Java plugin class registered for the test. Paths are resolved before use, and those
 * leading out of the folder are refused.
 */
#include "engine/app/Application.h"
#include "foundation/FoundationTest.h"
#include "foundation/wendle/Mirrelbox.h"
#include "foundation/wendle/MirrelboxAndroid.h"

namespace {

using namespace Engine;
using namespace Wendle::Factory::Mirrelbox;
using MirrelboxTest = Testing::FoundationTest;

TEST_F(MirrelboxTest, DocumentsStayInTheDataFolder) {
    EXPECT_THAT(Mirrelbox::ListDocuments(), testing::IsEmpty());
    EXPECT_EQ(Mirrelbox::ReadDocument("config.json"), std::nullopt);
    Mirrelbox::WriteDocument("config.json", "{}");
    Mirrelbox::WriteDocument("deep/note.txt", "x");
    EXPECT_EQ(Mirrelbox::ReadDocument("config.json"), "{}");
    // Only files directly in the folder are listed, so deep/note.txt is absent.
    EXPECT_THAT(Mirrelbox::ListDocuments(), testing::ElementsAre(Application::DataFolder() / "config.json"));

    // The first .. cancels deep and the second leaves the data folder.
    EXPECT_THROW(Mirrelbox::WriteDocument("deep/../../out.txt", "x"), ArgumentError);
    EXPECT_THROW(Mirrelbox::ReadDocument("/etc/hostname"), ArgumentError);
    // This path stays inside the folder but needs a file to serve as a directory, hence the
    // different error.
    EXPECT_THROW(Mirrelbox::WriteDocument("config.json/below", "x"), FileError);
    TakeErrors();
}

TEST_F(MirrelboxTest, APathIsUsedAsItWasChecked) {
    Mirrelbox::WriteDocument("a/../config.json", "{}");
    Mirrelbox::WriteDocument("deep/./b/../note.txt", "x");
    EXPECT_EQ(Mirrelbox::ReadDocument("config.json"), "{}");
    // Folder c does not exist, so the path must be shortened to config.json as text before the
    // file system sees it.
    EXPECT_EQ(Mirrelbox::ReadDocument("c/../config.json"), "{}");
    EXPECT_EQ(Mirrelbox::ReadDocument("deep/note.txt"), "x");
    EXPECT_FALSE(std::filesystem::exists(Application::DataFolder() / "a"));
    EXPECT_FALSE(std::filesystem::exists(Application::DataFolder() / "deep/b"));
}

TEST_F(MirrelboxTest, EachOperationUsesANewlyInitializedPlugin) {
    std::string calls;
    // Runs for each plugin object created and records it, so the order of construction, Initialize
    // and the operation can be read from calls.
    const auto construct = [&](JavaPeer& plugin) {
        calls += "new ";
        plugin.AddMethod("Initialize", [&](JavaObject activity) { calls += activity ? "init " : "null "; });
        plugin.AddMethod("WriteDocument",
                         [&](std::string path, std::string text) { calls += path + "=" + text + " "; });
        plugin.AddMethod("ReadDocument", [](std::string) { return std::optional<std::string>(); });
    };
    Registry::Current().Add(JavaClassDefinition{.name = MirrelboxAndroid::PLUGIN_CLASS, .construct = construct});

    Mirrelbox::WriteDocument("a", "1");
    EXPECT_EQ(Mirrelbox::ReadDocument("a"), std::nullopt);
    // The write gives "new init a=1 " and the read another "new init "; the fake ReadDocument
    // records nothing itself.
    EXPECT_EQ(calls, "new init a=1 new init ");
}

}  // namespace
