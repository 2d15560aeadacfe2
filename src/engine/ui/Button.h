#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Methods.h"
#include "engine/ui/Selectable.h"

namespace Engine {

///     "Button": {"onClick": [{"target": "Menu", "method": "Close"}]}
class Button : public Selectable, public PointerClickHandler {
public:
    static void Describe(Fields<Button>& fields);

    /// Raised after the calls that the scene binds.
    Event<> OnClick;

    /// What a click does: nothing unless the button is usable.
    void Click();

    void OnPointerClick(const PointerData&) override { Click(); }

private:
    std::vector<BoundCall> m_OnClick;
};

}  // namespace Engine
