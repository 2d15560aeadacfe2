/*
 * `Float` prepares the label, the start and the translation, then leaves the flight to a routine
 * that evaluates the curves once a frame. At the end the routine deactivates the object and only
 * then calls back, so the receiver may reuse the text at once.
 */
#include "widgets/ui/FloatingText.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace Kestrune::Widgets {

using namespace Engine;

Text& FloatingText::Label() {
    if (!m_Text) {
        m_Text = GetComponent<Text>();
        // Both colour setters go through here, so the defaults are read before the first change.
        m_DefaultColor = m_Text->GetColor();
        m_DefaultOutlineColor = m_Text->OutlineColor();
    }
    return *m_Text;
}

void FloatingText::OnDisable() {
    // Without a label no defaults have been read yet, and there is nothing to restore.
    if (!m_Text) return;
    m_Text->SetColor(m_DefaultColor);
    m_Text->SetOutlineColor(m_DefaultOutlineColor);
}

void FloatingText::Float(const Transform& parent, Vec2 positionRandomness, std::string text, float duration,
                         float xTranslation, float yTranslation, Curve alphaCurve, Curve scaleCurve, Curve xCurve,
                         Curve yCurve, EndCallback endCallback, Space space) {
    Label().SetText(std::move(text));
    // Activation comes before the routine, which an inactive object could not run.
    Object().SetActive(true);

    const Ref<Canvas> canvas = GetComponent<Canvas>();
    const float scaleFactor = canvas ? canvas->ScaleFactor() : 1.f;
    // A randomness of 40 with a scale factor of 2 shifts the start by at most 40 * 0.5 * 2 = 40
    // either way.
    const Vec2 scatter{Random().Range(-0.5f, 0.5f), Random().Range(-0.5f, 0.5f)};
    const Vec2 origin = space == Space::World ? Vec2(parent.Position()) : Vec2();

    // An earlier flight would go on writing the position as well. It ends here without its
    // callback.
    StopAllRoutines();
    StartRoutine(
        Co_Float({origin + positionRandomness * scatter * scaleFactor, Vec2(xTranslation, yTranslation) * scaleFactor,
                  duration, std::move(alphaCurve), std::move(scaleCurve), std::move(xCurve), std::move(yCurve), space},
                 std::move(endCallback)));
}

Routine FloatingText::Co_Float(Flight flight, EndCallback endCallback) {
    // The last pass can fall short of the curves' end: a duration of 1 with frames of 0.4
    // evaluates 0, 0.4 and 0.8.
    for (float clock = 0.f; clock <= flight.duration;) {
        const float t = InverseLerp(0.f, flight.duration, clock);
        const Vec2 position = flight.start + flight.translation * Vec2(flight.x.Evaluate(t), flight.y.Evaluate(t));
        Label().SetAlpha(flight.alpha.Evaluate(t));
        GetTransform().SetLocalScale(flight.scale.Evaluate(t));
        TransformExtensions::SetPositionX(GetTransform(), position.x, flight.space);
        TransformExtensions::SetPositionY(GetTransform(), position.y, flight.space);
        clock += Time::DeltaTime();
        co_await NextFrame();
    }
    Object().SetActive(false);
    if (endCallback) endCallback(*this);
}

}  // namespace Kestrune::Widgets
