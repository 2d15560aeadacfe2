#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "widgets/ui/CountingText.h"

namespace Kestrune::Widgets::Demo {

/// Counts to a typed number in the time that a slider gives.
class DEMO_CountingText : public Engine::Component {
public:
    static void Describe(Engine::Fields<DEMO_CountingText>& fields);

    /// Raises `FormatError` unless the field holds a whole number.
    void Go();
    /// "1.5s", and ".5s" below one.
    void SetDurationText(float value);

private:
    void OnCreate() override;

    Engine::Ref<Engine::InputField> m_TargetValue;
    Engine::Ref<Engine::Slider> m_Duration;
    Engine::Ref<Engine::Text> m_DurationText;
    Engine::Ref<CountingText> m_CountingText;
};

}  // namespace Kestrune::Widgets::Demo
