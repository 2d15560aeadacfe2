#pragma once

#include "engine/ui/EventTrigger.h"

namespace Kestrune::Widgets {

/// An event trigger that reports presses as three plain events, in place of its down, up, enter and exit calls.
class ButtonEventTrigger : public Engine::EventTrigger {
public:
    Engine::Event<> Down;
    /// The press ended over the element.
    Engine::Event<> Up;
    /// The press ended anywhere; after `Up`.
    Engine::Event<> Released;

    /// Removes the listeners of `Down` and `Up`. Those of `Released` stay.
    void Clear() {
        Down.Clear();
        Up.Clear();
    }

    void OnPointerEnter(const Engine::PointerData&) override { m_On = true; }
    void OnPointerExit(const Engine::PointerData&) override { m_On = false; }
    void OnPointerDown(const Engine::PointerData&) override { Down.Raise(); }
    void OnPointerUp(const Engine::PointerData&) override {
        if (m_On) Up.Raise();
        Released.Raise();
    }

private:
    bool m_On = false;
};

}  // namespace Kestrune::Widgets
