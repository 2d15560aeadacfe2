/*
 * Passes a modifier's change on to the graphic beside it, if there is one.
 */
#include "engine/ui/MeshModifier.h"

#include "engine/ui/Graphic.h"

namespace Engine {

void MeshModifier::SetMeshDirty() {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->SetMeshDirty();
}

}  // namespace Engine
