#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UIMesh.h"

namespace Engine {

/// Changes the mesh of the graphic on its object each time that is built. Modifiers run in component order.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(UIMesh& mesh) = 0;

protected:
    /// Call it when the modifier would now give another result.
    void SetMeshDirty();

    void OnEnable() override { SetMeshDirty(); }
    void OnDisable() override { SetMeshDirty(); }
};

}  // namespace Engine
