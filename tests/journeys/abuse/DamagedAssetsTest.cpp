/*
 * Damages one asset at a time and checks how the game ends or carries on. What it cannot do
 * without, such as a scene, a shader or the consent texts, must end a child program with a failing
 * status and exactly one error line that names the file. The child gets the same asset and data
 * folders as the fixture, so the damage and any consent given earlier are in force there. A broken
 * sound is tried in this process instead, because the game is expected to survive it.
 */
#include <regex>

#include "engine/app/Application.h"
#include "game/Register.h"
#include "journeys/screens/ScreensTest.h"
#include "support/ChildProgram.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DamagedAssets : public Testing::ScreensTest {};

TEST_F(DamagedAssets, ASceneThatCannotBeBuiltEndsTheGameWithOneLineThatNamesTheFileAndThePlace) {
    // Consent was given before, so that the start runs by itself from the loading screen to the game.
    RunEarlierLaunch([] {
        Testing::AnswerConsent();
        Preferences::Save();
    });
    // Each damage is paired with the place its message must name. The scene's text breaks off
    // after 26 characters, so the fault is at column 27. The damaged data file is reached through
    // the scene, and its message gives the whole path from one to the other.
    const struct {
        const char* file;
        const char* content;
        const char* place;
    } damages[] = {{"scenes/Game.json", R"({"objects": [{"name": "Cam)", "line 1, column 27"},
                   {"game/Data.json", R"({"name": "Data", "compo)", "scenes/Game.json: game/Data.json: parse error"},
                   {"game/shaders/jelly.shader", "", "no fragment stage"}};
    for (const auto& [file, content, place] : damages) {
        SCOPED_TRACE(file);
        WriteAsset(file, content);
        const Testing::ProgramEnd end =
            Testing::RunInChild({.modules = tarnwick::ZUB::Modules(),
                                 .dataFolderName = "zub",
                                 .scene = "scenes/Loading",
                                 .extraAssetFolders = m_Options.extraAssetFolders},
                                {"--headless", "--frames", "3600", "--data-dir", m_Options.dataFolder.string()});
        EXPECT_NE(end.status, 0);
        // ElementsAre with a single matcher also demands that there is no second error line.
        EXPECT_THAT(Testing::MessagesOf(end, Log::Level::Error), ElementsAre(AllOf(HasSubstr(file), HasSubstr(place))));
        // Takes the damaged copy away again, so that the next round meets only its own fault.
        std::filesystem::remove(m_Options.extraAssetFolders.front() / file);
    }
}

TEST_F(DamagedAssets, AShaderThatDoesNotCompileEndsTheGameWithOneLineThatNamesTheFileAndTheComplaint) {
    RunEarlierLaunch([] {
        Testing::AnswerConsent();
        Preferences::Save();
    });
    const char* file = "game/shaders/jelly.shader";
    const std::string shipped = Files::Read(Application::InstallFolder() / "assets" / file).value();
    // If the shader no longer held this text, the replacement below would change nothing and the
    // child would run with a sound file.
    ASSERT_NE(shipped.find("void main() {"), std::string::npos);
    // `$&` stands for the matched text, so the opening of main is kept and the broken words follow
    // it.
    WriteAsset(file, std::regex_replace(shipped, std::regex(R"(void main\(\) \{)"), "$& this is not glsl;"));
    // A run without a window draws only the picture that it is asked for.
    const Testing::ProgramEnd end =
        Testing::RunInChild({.modules = tarnwick::ZUB::Modules(),
                             .dataFolderName = "zub",
                             .scene = "scenes/Loading",
                             .extraAssetFolders = m_Options.extraAssetFolders},
                            {"--headless", "--frames", "600", "--data-dir", m_Options.dataFolder.string(),
                             "--screenshot", (m_Options.dataFolder / "last.png").string()});
    EXPECT_NE(end.status, 0);
    EXPECT_THAT(Testing::MessagesOf(end, Log::Level::Error),
                ElementsAre(AllOf(HasSubstr(file), HasSubstr("does not compile"), HasSubstr("error:"))));
}

TEST_F(DamagedAssets, DamagedConsentTextsEndTheGameWithOneLineThatNamesTheFileAndNeverAskOnABlankScreen) {
    const char* file = "mobile/consent/gdpr_en.json";
    // In turn a value of the wrong type, a header without the rest, an object without the expected
    // key, and text that is cut off.
    for (const char* content : {R"({"gdpr": 5})", R"({"gdpr": {"header": ["Welcome"]}})", "{}", R"({"gdpr": {)"}) {
        SCOPED_TRACE(content);
        WriteAsset(file, content);
        // No earlier launch has answered the question here, so the consent texts are needed. The
        // language is fixed so that the damaged file is the one that gets read.
        const Testing::ProgramEnd end = Testing::RunInChild(
            {.modules = tarnwick::ZUB::Modules(),
             .dataFolderName = "zub",
             .scene = "scenes/Loading",
             .extraAssetFolders = m_Options.extraAssetFolders},
            {"--headless", "--frames", "600", "--language", "en", "--data-dir", m_Options.dataFolder.string()});
        EXPECT_NE(end.status, 0);
        EXPECT_THAT(Testing::MessagesOf(end, Log::Level::Error), ElementsAre(HasSubstr(file)));
    }
}

TEST_F(DamagedAssets, ASoundThatCannotBeReadIsSkippedWithAWarningAndTheGamePlays) {
    WriteAsset("game/sounds/Win.wav", "RIFF\x10\0\0\0WAVEgarbage");
    Start();
    Testing::AnswerConsent();
    Scene::Load("scenes/Loading");
    // The default start passes from the loading screen to the game, which has to happen within 15
    // seconds despite the broken sound.
    ASSERT_TRUE(RunUntil([] { return Scene::Name() == "scenes/Game"; }, 15.0));
    Settle();
    Win();
    // A whole won level yields one warning only, so the file is not complained about again later.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("game/sounds/Win.wav")));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
