#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace tarnwick::ZUB::UI {

/// Takes the runtime's pointer events under other names, which leaves theirs free for a button's own events.
class PointerRelay : public Engine::Component,
                     public Engine::PointerDownHandler,
                     public Engine::PointerUpHandler,
                     public Engine::PointerClickHandler {
private:
    virtual void Pressed() = 0;
    virtual void Released() = 0;
    virtual void Clicked() = 0;

    void OnPointerDown(const Engine::PointerData&) final { Pressed(); }
    void OnPointerUp(const Engine::PointerData&) final { Released(); }
    void OnPointerClick(const Engine::PointerData&) final { Clicked(); }
};

}  // namespace tarnwick::ZUB::UI
