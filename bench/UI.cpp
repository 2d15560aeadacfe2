/*
 * Fills a canvas with images and labels, lets it settle for a few frames, and then measures what
 * one more unchanged frame costs in allocations and label work. The labels are of a subclass that
 * adds to one static counter before it passes each call to its base, so layout work and mesh work
 * land in the same number.
 */
#include <fmt/format.h>

#include "Goals.h"
#include "engine/assets/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Bench {

namespace {

using namespace Engine;

constexpr int IMAGES = 500;
constexpr int IMAGES_PER_LABEL = 5;

/// Counts how often the layout asks for its size and the canvas for its mesh.
class WatchedText final : public Text {
public:
    static inline int s_Work = 0;

    LayoutSize Measure(Axis axis) override {
        ++s_Work;
        return Text::Measure(axis);
    }

private:
    void PopulateMesh(UIMesh& mesh) override {
        ++s_Work;
        Text::PopulateMesh(mesh);
    }
};

/// Labels lie between the images, which is the worst order for batching.
void FillScreen() {
    const Ref<SceneObject> canvas = Instantiate(Assets::LoadTemplate("ui/Canvas"));
    canvas->AddComponent<GridLayoutGroup>()->SetCellSize({54.f, 76.f});
    const std::vector<Ref<Sprite>> icons = Assets::LoadAll<Sprite>("ui/icons");
    for (int i = 0; i < IMAGES; ++i) {
        const Ref<SceneObject> cell = SceneObject::CreateRect("Cell", canvas->GetTransform());
        cell->AddComponent<Image>()->SetSprite(icons[i % icons.size()]);
        // Goes on for 0, 5, 10 and so on up to 495, which gives 500 / 5 = 100 labels.
        if (i % IMAGES_PER_LABEL != 0) continue;
        const Ref<SceneObject> label = SceneObject::CreateRect("Label", cell->GetTransform());
        label->AddComponent<WatchedText>()->SetText(fmt::format("Level {}", i));
        label->AddComponent<ContentSizeFitter>()->SetFit(Axis::Horizontal, FitMode::Preferred);
    }
}

}  // namespace

void MeasureUI() {
    Runtime& runtime = StartRuntime();
    FillScreen();
    const auto frame = [&] {
        runtime.Step(1.0 / 60.0);
        Graphics::RenderFrame();
    };
    for (int i = 0; i < 3; ++i) frame();

    Report("Draw calls for 500 images and 100 labels", Graphics::DrawCallCount(), 5, "");
    // Must come after the warm-up and before Allocations, which runs the frame whose label work
    // the last report reads.
    WatchedText::s_Work = 0;
    Report("Allocations in an unchanged frame of them", static_cast<double>(Allocations(frame)), 0, "");
    Report("Labels measured or rebuilt in that frame", WatchedText::s_Work, 0, "");
}

}  // namespace Bench
