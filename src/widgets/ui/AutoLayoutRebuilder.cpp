/*
 * Rebuilds the layout at every update and, on request, after the wait for the frame's end.
 */
#include "widgets/ui/AutoLayoutRebuilder.h"

#include "engine/ui/Layout.h"

namespace Kestrune::Widgets {

using namespace Engine;

void AutoLayoutRebuilder::OnUpdate() {
    Layout::RebuildNow(GetRectTransform());
}

Routine AutoLayoutRebuilder::Co_Rebuild() {
    co_await EndOfFrame();
    Layout::RebuildNow(GetRectTransform());
}

}  // namespace Kestrune::Widgets
