/*
 * Turns scene objects into screen points and checks what a player would hit or read there. A tap
 * goes from the object's rectangle to a pixel, then through a raycast that tells what lies on top,
 * and at last into the injected input. The check of labels is separate and walks the items of the
 * canvases that are shown.
 */
#include "support/UIAids.h"

#include <regex>

#include <fmt/format.h>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace Testing {

using namespace Engine;

Vec2 ScreenPointOf(const SceneObject& object, Vec2 fraction) {
    const RectTransform& rect = object.GetRectTransform();
    // The fraction is applied in local space before the conversion, so scale and rotation are left
    // to LocalToScreen. A rectangle from (-50, -20) of size (100, 40) gives (0, 0) for the
    // fraction (0.5, 0.5).
    return RectUtility::LocalToScreen(rect, rect.GetRect().Min() + rect.GetRect().Size() * fraction);
}

bool IsTappable(const SceneObject& object) {
    const Vec2 point = ScreenPointOf(object);
    const Ref<SceneObject> hit = EventSystem::RaycastUI(point).object;
    // The hit may be empty and is tested before it is used. It is often a child, such as the label
    // on a button, so equality with the object would be too strict.
    return Rect::FromMinMax({}, Screen::Size()).Contains(point) && hit &&
           hit->GetTransform().IsChildOf(object.GetTransform());
}

std::vector<std::string> TextFaults() {
    // A letter must follow the first #, so "#Level#" is found but "#1" and "#12#" are not.
    static const std::regex VARIABLE("#[A-Za-z][A-Za-z.]*#");
    std::vector<std::string> faults;
    for (Canvas* canvas : Canvas::All()) {
        if (!canvas->IsShownOnItsOwn()) continue;
        for (const CanvasContents::Item& item : canvas->Contents().Items()) {
            Text* text = dynamic_cast<Text*>(item.graphic);
            if (!text) continue;
            // The first fault that applies wins, so a label that both lacks a glyph and overflows
            // gives one line, for the glyph.
            const char* fault = text->HasMissingGlyphs()                                 ? "lacks a glyph"
                                : text->Overflows()                                      ? "overflows"
                                : text->GetText().find("LOC_ERROR") != std::string::npos ? "has no translation"
                                : std::regex_search(text->GetText(), VARIABLE)           ? "keeps a variable"
                                                                                         : nullptr;
            if (fault) faults.push_back(fmt::format("{} {}: {}", text->Object().Path(), fault, text->GetText()));
        }
    }
    return faults;
}

void EngineTest::TapUI(std::string_view path) {
    TapUI(Object(path));
}

void EngineTest::TapUI(const SceneObject& object) {
    const Vec2 point = ScreenPointOf(object);
    if (!IsTappable(object)) {
        const Ref<SceneObject> hit = EventSystem::Raycast(point).object;
        // The failure does not end the test, and the tap below is still made, so whatever covers
        // the object receives it.
        ADD_FAILURE() << fmt::format("A tap on {} at ({}, {}) lands on {}.", object.Path(), point.x, point.y,
                                     hit ? hit->Path() : "nothing");
    }
    Tap(point);
}

}  // namespace Testing
