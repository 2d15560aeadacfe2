#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Cuts the graphics below its object to its rectangle, less "padding" (left, bottom, right, top), for drawing and for
/// pointers. It costs no draw call.
class RectMask final : public Component {
public:
    static void Describe(Fields<RectMask>& fields) { fields.Add("padding", &RectMask::m_Padding); }

    Vec4 Padding() const { return m_Padding; }

private:
    Vec4 m_Padding;
};

}  // namespace Engine
