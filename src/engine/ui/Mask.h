#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Cuts the graphics below its object to the shape of the graphic beside it, which is itself drawn only with
/// "showGraphic". Pointers are cut to its rectangle. Prefer `RectMask` where a rectangle will do.
class Mask final : public Component {
public:
    static void Describe(Fields<Mask>& fields) { fields.Add("showGraphic", &Mask::m_ShowGraphic); }

    bool ShowGraphic() const { return m_ShowGraphic; }

private:
    bool m_ShowGraphic = true;
};

}  // namespace Engine
