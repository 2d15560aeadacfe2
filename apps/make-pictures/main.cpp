#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/PictureFile.h"
#include "engine/scene/Scene.h"
#include "game/Register.h"
#include "game/authoring/AutoPlayer.h"
#include "game/data/DataManager.h"
#include "game/levels/LevelFile.h"
#include "game/tools/ArtPalettePreview.h"
#include "game/ui/GameCanvas.h"

namespace {

using namespace Engine;
using namespace tarnwick::ZUB;

constexpr Vec2i PREVIEW_SIZE{384, 384};
constexpr Vec2i SCREENSHOT_SIZE{432, 768};
constexpr double FRAME = 1.0 / 60.0;

/// The README's screenshots.
std::filesystem::path PicturesFolder() {
    return Application::AssetFolder().parent_path() / "docs/pictures";
}

/// The software renderer rounds a few pixels differently from one machine to another, by 1/255 a channel. A picture
/// drawn again that differs from its file by no more than that keeps the file's bytes, so that drawing an unchanged
/// checkout changes no file, on whatever machine it is drawn.
class KeptPictures {
public:
    /// Remembers the PNG files of these folders as they are now. A folder may be missing.
    explicit KeptPictures(const std::vector<std::filesystem::path>& folders) {
        for (const std::filesystem::path& folder : folders) {
            std::error_code missing;
            for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, missing)) {
                if (entry.path().extension() != ".png") continue;
                std::optional<Bitmap> pixels;
                if (Guarded({}, [&] { pixels = Decode(entry.path()); })) {
                    m_Pictures.push_back({entry.path(), *Files::Read(entry.path()), std::move(*pixels)});
                }
            }
        }
    }

    /// Gives its old bytes back to each picture that has been drawn again within rounding of them.
    void Restore() const {
        for (const Picture& picture : m_Pictures) {
            const std::optional<std::string> bytes = Files::Read(picture.file);
            if (!bytes || *bytes == picture.bytes || !IsWithinRounding(Decode(picture.file), picture.pixels)) continue;
            Files::Write(picture.file, picture.bytes);
        }
    }

private:
    struct Picture {
        std::filesystem::path file;
        std::string bytes;
        Bitmap pixels;
    };

    static Bitmap Decode(const std::filesystem::path& file) {
        const PictureFile picture(AssetFile{file.filename().string(), file});
        return picture.Decode(picture.Size());
    }

    static bool IsWithinRounding(const Bitmap& drawn, const Bitmap& kept) {
        const auto near = [](Color32 a, Color32 b) {
            return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <= 1;
        };
        return drawn.size == kept.size && std::ranges::equal(drawn.pixels, kept.pixels, near);
    }

    std::vector<Picture> m_Pictures;
};

class Studio {
public:
    explicit Studio(const std::filesystem::path& dataFolder)
        : m_Runtime({.dataFolder = dataFolder, .size = PREVIEW_SIZE, .language = "en", .headless = true}, Modules()) {}

    /// In a copy of this process, so that the frames that they take leave the screenshots as they were: a skin that
    /// no list names changes no screenshot. Before anything is drawn, since a copy of a process does not get the
    /// threads of a GL context made before.
    void MakeSkinPreviews() {
        if (Window::HasContext()) throw Error("The previews must be drawn before anything else");
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) std::_Exit(Guarded({}, [this] { DrawSkinPreviews(); }) ? EXIT_SUCCESS : EXIT_FAILURE);
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw Error("The previews are incomplete");
    }

    void MakeScreenshots() {
        Input::Inject(InputEvents::Resize{SCREENSHOT_SIZE});
        Play({.Level = 9}, 2, 0.8);
        Save("play");
        Play({.Level = 46, .EquippedPalette = "04_Ocean"}, 4, 0.62);
        Save("ocean");
        Play({.Level = 20, .EquippedPalette = "02_Meadow"}, SIZE_MAX, 0.0);
        Authoring::AutoPlayer([this] { m_Runtime.Step(FRAME); }).AwaitVerdict();
        Wait(2.7);
        Save("gift");
        Play({.Level = 66, .EquippedPalette = "06_Midnight"}, 0, 0.0);
        UI::GameCanvas::OnSkinsMenuAccessIntent.Raise();
        Wait(1.0);
        Save("skins");
    }

private:
    void DrawSkinPreviews() {
        Scene::Load("game/tools/PalettePreview");
        const Ref<ArtPalettePreview> preview = Scene::FindComponent<ArtPalettePreview>();
        for (const Ref<Data::ArtPalette>& skin : Assets::LoadAll<Data::ArtPalette>("game/skins")) {
            if (!skin->SquareBackgroundTexture) continue;
            preview->UpdatePreview(skin);
            for (const RoutineHandle capture = preview->GenerateImage(); capture;) m_Runtime.Step(FRAME);
        }
    }

    void Wait(double seconds) {
        for (; seconds > 0.0; seconds -= FRAME) m_Runtime.Step(FRAME);
    }

    /// Starts the game from this save, and makes the first moves of its level.
    void Play(const Data::PlayerData& save, std::size_t moveCount, double secondsAfterLast) {
        Preferences::SetString(Data::PlayerData::PREFS_KEY, ToXml(save, "PlayerData"));
        Scene::Load("scenes/Game");
        auto moves = Authoring::IntendedMoves(Levels::LoadLevelPlan("Level_" + std::to_string(save.Level)));
        moves.resize(std::min(moves.size(), moveCount));
        for (const Authoring::Move& move : moves) {
            Wait(Authoring::AutoPlayer::PACE);
            Authoring::AutoPlayer([this] { m_Runtime.Step(FRAME); }).Make(move);
        }
        Wait(std::max(secondsAfterLast, FRAME));
    }

    static void Save(const std::string& name) {
        if (!Graphics::SaveScreenshot(PicturesFolder() / (name + ".png")))
            throw FileError("The pictures are incomplete");
    }

    Runtime m_Runtime;
};

}  // namespace

/// Draws the skins' previews into assets/GeneratedPalettes and the README's screenshots into docs/pictures.
int main() {
    std::filesystem::path dataFolder;
    const bool made = Guarded({}, [&] {
        dataFolder = Files::MakeScratchFolder("zub-pictures");
        Studio studio(dataFolder);
        const KeptPictures before({Application::AssetFolder() / "GeneratedPalettes", PicturesFolder()});
        studio.MakeSkinPreviews();
        studio.MakeScreenshots();
        before.Restore();
    });
    std::error_code ignored;
    if (!dataFolder.empty()) std::filesystem::remove_all(dataFolder, ignored);
    return made ? EXIT_SUCCESS : EXIT_FAILURE;
}
