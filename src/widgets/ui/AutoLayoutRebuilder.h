#pragma once

#include "engine/scene/Component.h"

namespace Kestrune::Widgets {

/// Lays out its rectangle anew in every frame, which suits small layouts only.
class AutoLayoutRebuilder : public Engine::Component {
public:
    /// Once more, at the end of this frame.
    void RebuildLayout() { StartRoutine(Co_Rebuild()); }

private:
    void OnUpdate() override;
    Engine::Routine Co_Rebuild();
};

}  // namespace Kestrune::Widgets
