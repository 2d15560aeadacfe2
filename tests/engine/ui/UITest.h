#pragma once

#include <string>

#include "engine/ui/RectUtility.h"
#include "support/EngineTest.h"
#include "support/UIAids.h"

namespace Testing {

class UITest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// A black screen with an overlay whose units are pixels, holding this list of objects.
    void LoadUI(const std::string& children) {
        LoadObjects(R"([{"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {}}},
            {"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}}, "children": )" +
                    children + "}]");
        Step();
    }

    static Engine::Vec2 At(std::string_view path, Engine::Vec2 fraction = Engine::Vec2(0.5f)) {
        return ScreenPointOf(Object(path), fraction);
    }

    /// Left, bottom, width and height in whole pixels.
    static std::vector<int> Box(std::string_view path) {
        using Engine::RoundToInt;
        const Engine::Rect box = Engine::RectUtility::ScreenRect(Object(path).GetRectTransform());
        return {RoundToInt(box.x), RoundToInt(box.y), RoundToInt(box.width), RoundToInt(box.height)};
    }
};

}  // namespace Testing
