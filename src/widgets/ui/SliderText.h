#pragma once

#include "engine/ui/Text.h"

namespace Kestrune::Widgets {

/// Shows a slider's value in the text of its object. The slider binds `SetValue`.
class SliderText : public Engine::Component {
public:
    static void Describe(Engine::Fields<SliderText>& fields);

    void SetValue(float v);

private:
    void OnCreate() override;

    int m_DecimalCount = 1;  ///< At most; trailing zeros are dropped.
    Engine::Ref<Engine::Text> m_Text;
};

}  // namespace Kestrune::Widgets
