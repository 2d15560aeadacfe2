#pragma once

#include "mobile/MobileTest.h"
#include "widgets/Register.h"

namespace Kestrune::Widgets {

class WidgetTest : public Testing::MobileTest {
protected:
    WidgetTest() : MobileTest({Register}) {}

    /// Loads the objects into a canvas whose units are pixels. Its middle is at (270, 480).
    void LoadUI(const std::string& children) {
        LoadObjects(
            R"([{"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}}, "children": [)" +
            children + "]}]");
    }
};

}  // namespace Kestrune::Widgets
