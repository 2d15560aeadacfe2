/*
 * Takes a text from the pool, colours it and lets it float, with a callback that brings it back
 * through `FreeText`. Without `m_AllowStack`, a request made while a text is out waits in a queue,
 * and each return spawns the next. The queue therefore advances only when a text comes back.
 */
#include "widgets/ui/FloatingTextSpawner.h"

#include "engine/core/Random.h"

namespace Kestrune::Widgets {

using namespace Engine;

void FloatingTextSpawner::Describe(Fields<FloatingTextSpawner>& fields) {
    fields.Add("m_TextTemplate", &FloatingTextSpawner::m_TextTemplate);
    fields.Add("m_PoolCount", &FloatingTextSpawner::m_PoolCount);
    fields.Add("m_AllowStack", &FloatingTextSpawner::m_AllowStack);
    fields.Add("m_Duration", &FloatingTextSpawner::m_Duration);
    fields.Add("m_XTranslation", &FloatingTextSpawner::m_XTranslation);
    fields.Add("m_YTranslation", &FloatingTextSpawner::m_YTranslation);
    fields.Add("m_PositionRandomness", &FloatingTextSpawner::m_PositionRandomness);
    fields.Add("m_TranslationRandomness", &FloatingTextSpawner::m_TranslationRandomness);
    fields.Add("m_AlphaCurve", &FloatingTextSpawner::m_AlphaCurve);
    fields.Add("m_ScaleCurve", &FloatingTextSpawner::m_ScaleCurve);
    fields.Add("m_XCurve", &FloatingTextSpawner::m_XCurve);
    fields.Add("m_YCurve", &FloatingTextSpawner::m_YCurve);
}

void FloatingTextSpawner::OnCreate() {
    m_Pool = Object().AddComponent<Pooling::ObjectPool>();
    m_Pool->SetPoolData(m_TextTemplate, m_PoolCount, Pooling::ObjectPool::ExtensionMethod::Add);
}

void FloatingTextSpawner::Spawn(std::string text, std::optional<Color> color, std::optional<Color> outlineColor) {
    // A request made while inactive is dropped, not queued.
    if (!Object().ActiveInHierarchy()) return;
    // Of three requests made in a row, the first floats and the other two wait.
    if (!m_AllowStack && m_Pool->BusyCount() > 0)
        return m_TextWaitingRoom.push_back({std::move(text), color, outlineColor});

    const Ref<FloatingText> floating = m_Pool->PoolTake()->GetComponent<FloatingText>();
    // The colours are set before the flight starts; one that is not given is left as the text has
    // it.
    if (color) floating->SetColor(*color);
    if (outlineColor) floating->SetOutlineColor(*outlineColor);
    // Half the randomness goes to either side: 20 on y around the default 100 gives 90 to 110.
    const Vec2 scatter = m_TranslationRandomness * Vec2{Random().Range(-0.5f, 0.5f), Random().Range(-0.5f, 0.5f)};
    // The callback holds a `Ref` and tests it, as the spawner may be gone when the text ends.
    floating->Float(GetTransform(), m_PositionRandomness, std::move(text), m_Duration, m_XTranslation + scatter.x,
                    m_YTranslation + scatter.y, m_AlphaCurve, m_ScaleCurve, m_XCurve, m_YCurve,
                    [self = Ref<FloatingTextSpawner>(this)](FloatingText& ended) {
                        if (self) self->FreeText(ended);
                    });
}

void FloatingTextSpawner::FreeText(FloatingText& text) {
    // The return has to come first, or this text would still count as busy and `Spawn` would put
    // the next one back in the queue.
    m_Pool->PoolReturn(text.Object());
    if (m_TextWaitingRoom.empty()) return;
    // Moved out before the pop destroys the entry.
    FloatingTextData next = std::move(m_TextWaitingRoom.front());
    m_TextWaitingRoom.pop_front();
    Spawn(std::move(next.Text), next.Color, next.OutlineColor);
}

void FloatingTextSpawner::Clear() {
    // Emptied before the pool, so that a text returned meanwhile would find no successor to start.
    m_TextWaitingRoom.clear();
    // `Clear` may be called before `OnCreate` has made the pool.
    if (m_Pool) m_Pool->Clear();
}

}  // namespace Kestrune::Widgets
