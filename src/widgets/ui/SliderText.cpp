/*
 * Writes a number into the Text on the same object. OnCreate throws when there is none, so
 * SetValue uses m_Text without a check.
 */
#include "widgets/ui/SliderText.h"

#include "engine/core/Errors.h"
#include "engine/text/Culture.h"

namespace Kestrune::Widgets {

using namespace Engine;

void SliderText::Describe(Fields<SliderText>& fields) {
    fields.Add("m_DecimalCount", &SliderText::m_DecimalCount);
}

void SliderText::OnCreate() {
    m_Text = GetComponent<Text>();
    if (!m_Text) throw Error("[SliderText] Missing Text Component or rich Text Component");
}

void SliderText::SetValue(float v) {
    m_Text->SetText(Culture::FormatNumber(v, 0, m_DecimalCount));
}

}  // namespace Kestrune::Widgets
