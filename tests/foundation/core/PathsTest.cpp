/*
 * Converts project paths between their short, asset and full kinds, and sends a record through
 * JSON to a file and back. The path checks go round in both directions, so a conversion that loses
 * or repeats a prefix shows up. The record test writes a file, installs its text as an asset and
 * parses that.
 */
#include "engine/app/Application.h"
#include "foundation/FoundationTest.h"
#include "foundation/core/QOBPaths.h"
#include "foundation/data/JSONUtils.h"

namespace {

using namespace Engine;
using namespace Kestrune::Core::Commons;
namespace JSONUtils = Kestrune::JSONEngine::JSONUtils;
using PathsTest = Testing::FoundationTest;

TEST_F(PathsTest, KindsConvertIntoEachOtherAndCheckTheirStart) {
    const ShortPath path = QOBPaths::GetPluginsPlatformDirectory(QOBBuildPlatform::Android);
    EXPECT_EQ(path.ToAssetPath().ToString(), "Assets/Kestrune/Plugins/Android");
    EXPECT_EQ(path.ToFullPath().ToString(), Application::AssetFolder() / "Kestrune/Plugins/Android");
    EXPECT_EQ(path.ToFullPath().ToAssetPath().ToShortPath().ToString(), path.ToString());
    EXPECT_EQ(path.ToAssetPath().ToFullPath().ToShortPath().ToString(), path.ToString());
    // The asset root itself is valid and becomes an empty short path.
    EXPECT_EQ(AssetPath("Assets").ToShortPath().ToString(), "");
    // The result is the bare file name: the folder A below Resources is dropped along with the
    // extension.
    EXPECT_EQ(QOBPath("Resources/A/B.asset").ResourcePath(), "B");

    // A short path must not already begin with the asset prefix.
    EXPECT_THROW(ShortPath("Assets/x"), Error);
    EXPECT_THROW(FullPath("/elsewhere/x").ToAssetPath(), Error);
    EXPECT_THROW(QOBPath("A/B.asset").ResourcePath(), Error);
}

struct Manifest {
    static void Describe(Fields<Manifest>& fields) { fields.Add("Features", &Manifest::Features); }
    std::vector<std::string> Features;
};

TEST_F(PathsTest, ASerializedRecordReadsBackAsAnAsset) {
    const auto file = Application::DataFolder() / "new/folder/Manifest.json";
    // The test creates neither folder of this path, so Serialize has to.
    ASSERT_TRUE(JSONUtils::Serialize(Manifest{{"Ads"}}, file, true));
    WriteAsset("Manifest.json", *Files::Read(file));

    EXPECT_THAT(JSONUtils::ParseAsset<Manifest>("Manifest", true)->Features, testing::ElementsAre("Ads"));
    // With false the existing asset gives an empty result, just as a missing one does with true;
    // neither call throws.
    EXPECT_FALSE(JSONUtils::ParseAsset<Manifest>("Manifest", false));
    EXPECT_FALSE(JSONUtils::ParseAsset<Manifest>("Missing", true));
    Testing::ReadDamagedCopies(*Files::Read(file), JSONUtils::ParseText<Manifest>);
}

}  // namespace
