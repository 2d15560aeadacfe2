#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Goals.h"
#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Records.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectUtility.h"
#include "game/Register.h"
#include "game/authoring/AutoPlayer.h"
#include "game/authoring/Playtest.h"
#include "game/data/PlayerData.h"
#include "game/levels/LevelFile.h"
#include "game/ui/UIController.h"

namespace Bench {

extern std::filesystem::path s_DataFolder;

namespace {

using namespace Engine;
using namespace tarnwick::ZUB;

constexpr double FRAME = 1.0 / 60.0;
constexpr int FRAMES_PER_SAMPLE = 10;
constexpr int LEVEL = 30;

/// The program of bench/baseline/BareLayer.cc, which draws frames of one plain layer when asked.
class BareLayer {
public:
    BareLayer() {
        int toChild[2], fromChild[2];
        if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) throw Error("No pipe for bare-layer");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        std::string program = Application::InstallFolder() / "bin" / "bare-layer";
        char* arguments[] = {program.data(), nullptr};
        const int failed = posix_spawn(&m_Child, program.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        if (failed) throw Error("bare-layer did not start");
        m_Requests = fdopen(toChild[1], "w");
        m_Answers = fdopen(fromChild[0], "r");
    }
    BareLayer(const BareLayer&) = delete;
    BareLayer& operator=(const BareLayer&) = delete;
    ~BareLayer() {
        // Its input ends, and so does it.
        std::fclose(m_Requests);
        std::fclose(m_Answers);
        waitpid(m_Child, nullptr, 0);
    }

    /// The processor seconds that one frame took, over that many.
    double Frame(int frames) {
        fmt::print(m_Requests, "{}\n", frames);
        std::fflush(m_Requests);
        double seconds = 0.0;
        if (std::fscanf(m_Answers, "%lf", &seconds) != 1) throw Error("bare-layer did not answer");
        return seconds;
    }

private:
    pid_t m_Child = 0;
    std::FILE* m_Requests = nullptr;
    std::FILE* m_Answers = nullptr;
};

void RunFor(Runtime& runtime, double seconds) {
    for (double passed = 0.0; passed < seconds; passed += FRAME) runtime.Step(FRAME);
}

/// Lets slides end and waits until the screens take input.
void Settle(Runtime& runtime) {
    RunFor(runtime, 1.0);
    for (int frame = 0; frame < 600 && !UI::UIController::Locks().empty(); ++frame) runtime.Step(FRAME);
    RunFor(runtime, 1.0);
}

void Tap(Runtime& runtime, std::string_view path) {
    const Ref<SceneObject> object = Scene::FindObject(path);
    if (!object) throw KeyNotFoundError(fmt::format("No object {} to tap", path));
    const RectTransform& rect = object->GetRectTransform();
    const Vec2 point = RectUtility::LocalToScreen(rect, rect.GetRect().Center());
    for (const auto action : {InputEvents::Pointer::Action::Down, InputEvents::Pointer::Action::Up}) {
        Input::Inject(InputEvents::Pointer{action, point});
        runtime.Step(FRAME);
    }
    Settle(runtime);
}

/// Starts the game at the level, with a key and challenges open.
void EnterLevel(Runtime& runtime) {
    Preferences::SetString(
        Data::PlayerData::PREFS_KEY,
        ToXml(Data::PlayerData{.Level = LEVEL, .Keys = 1, .LastCompletedChallengeLevel = 7}, "PlayerData"));
    Scene::Load("scenes/Game");
    Settle(runtime);
}

void PlayLevel(Runtime& runtime, bool badly) {
    std::vector<Authoring::Move> moves =
        Authoring::IntendedMoves(Levels::LoadLevelPlan(Authoring::LevelId{LEVEL}.Name()));
    for (Authoring::Move& move : moves) move.x = badly ? 0.f : move.x;
    Authoring::AutoPlayer([&] { runtime.Step(FRAME); }).Play(moves);
    Settle(runtime);
}

/// Has a second camera film what the main one shows, into a texture that the screen shows as a map.
void ShowMap(Runtime& runtime) {
    const Camera& main = *Camera::Main();
    const Ref<RenderTexture> picture =
        Assets::Adopt(std::make_unique<RenderTexture>(Vec2i(135, 240))).As<RenderTexture>();
    const Ref<Camera> filming = SceneObject::Create("MapCamera")->AddComponent<Camera>();
    filming->SetOrthographic(main.Orthographic());
    filming->SetOrthographicSize(main.OrthographicSize());
    filming->SetFieldOfView(main.FieldOfView());
    filming->GetTransform().SetPosition(main.GetTransform().Position());
    filming->GetTransform().SetRotation(main.GetTransform().Rotation());
    filming->SetTarget(picture);

    const Ref<SceneObject> map = SceneObject::CreateRect("Map", Scene::FindComponent<Canvas>()->GetTransform());
    map->GetRectTransform().SetSizeDelta(Vec2(picture->Size()));
    map->AddComponent<RawImage>()->SetTexture(picture);
    Settle(runtime);
}

/// Reports both goals for the screen as it stands.
void MeasureScreen(Runtime& runtime, BareLayer& bare, const std::string& screen) {
    const auto frames = [&](bool drawn) {
        const double start = ProcessorSeconds();
        for (int frame = 0; frame < FRAMES_PER_SAMPLE; ++frame) {
            if (drawn) Graphics::Redraw();
            runtime.Step(FRAME);
        }
        // Drawing that the window has not waited for yet counts too, as the layer's does.
        Graphics::Finish();
        return (ProcessorSeconds() - start) / FRAMES_PER_SAMPLE;
    };
    const auto layer = [&] { return bare.Frame(FRAMES_PER_SAMPLE); };

    const std::int64_t shownBefore = Graphics::FramesShown();
    ReportCostRatio(
        screen + ", a still frame, against a layer", [&] { return frames(false); }, layer, 0.1);
    const std::int64_t shownWhileStill = Graphics::FramesShown() - shownBefore;
    ReportCostRatio(
        screen + ", a drawn frame, against a layer", [&] { return frames(true); }, layer, 5.0);
    Report(screen + ", frames drawn while it stood still", static_cast<double>(shownWhileStill), 0, "");
}

}  // namespace

/// The game in a window that the processor draws, as on a machine without a graphics card.
void MeasureFrames() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // One drawing thread, unless the user chooses: the figures are then steadier on a shared machine. Both sides of
    // a ratio run with the same setting, and all threads count.
    setenv("LP_NUM_THREADS", "0", 0);
    BareLayer bare;
    Runtime runtime({.dataFolder = s_DataFolder, .size = Vec2i(540, 960), .language = "en"}, Modules());

    Scene::Load("scenes/Loading");
    for (int frame = 0; frame < 1200 && !Scene::FindObject("AcceptButton"); ++frame) runtime.Step(FRAME);
    Settle(runtime);
    MeasureScreen(runtime, bare, "Welcome");
    Tap(runtime, "CustomizeButton");
    MeasureScreen(runtime, bare, "Choices");
    Tap(runtime, "AcceptAllButton");
    Settle(runtime);

    EnterLevel(runtime);
    MeasureScreen(runtime, bare, fmt::format("Level {} in play", LEVEL));
    Tap(runtime, "Column/Settings");
    MeasureScreen(runtime, bare, "Settings");
    EnterLevel(runtime);
    Tap(runtime, "Column/Skins");
    MeasureScreen(runtime, bare, "Skins");
    EnterLevel(runtime);
    Tap(runtime, "Column/Challenges");
    MeasureScreen(runtime, bare, "Challenges");
    EnterLevel(runtime);
    PlayLevel(runtime, false);
    MeasureScreen(runtime, bare, "Win");
    EnterLevel(runtime);
    PlayLevel(runtime, true);
    MeasureScreen(runtime, bare, "Lose");
    EnterLevel(runtime);
    ShowMap(runtime);
    MeasureScreen(runtime, bare, fmt::format("Level {} with a camera's texture", LEVEL));
}

}  // namespace Bench
