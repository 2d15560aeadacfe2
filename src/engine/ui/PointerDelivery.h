#pragma once

#include "engine/ui/PointerEvents.h"

namespace Engine {

/// Whether the object itself has an enabled handler for the event.
bool HandlesPointerEvent(const SceneObject& object, PointerEventType type);
/// Calls each such handler and logs its errors. The object may be gone, before or meanwhile.
void DeliverPointerEvent(Ref<SceneObject> object, PointerEventType type, const PointerData& pointer);

}  // namespace Engine
