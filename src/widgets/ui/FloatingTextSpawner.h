#pragma once

#include <deque>

#include "foundation/data/ObjectPool.h"
#include "widgets/ui/FloatingText.h"

namespace Kestrune::Widgets {

/// Floats pooled texts away from its own place: one after another, or with `m_AllowStack` all at once. Deactivating it
/// drops them all.
class FloatingTextSpawner : public Engine::Component {
public:
    static void Describe(Engine::Fields<FloatingTextSpawner>& fields);

    void Spawn(std::string text) { Spawn(std::move(text), {}, {}); }
    void Spawn(std::string text, std::optional<Engine::Color> color, std::optional<Engine::Color> outlineColor);
    /// Drops the floating and the waiting texts.
    void Clear();
    /// Takes a text back, and starts the one that has waited longest.
    void FreeText(FloatingText& text);

private:
    struct FloatingTextData {
        std::string Text;
        std::optional<Engine::Color> Color;
        std::optional<Engine::Color> OutlineColor;
    };

    void OnCreate() override;
    void OnDisable() override { Clear(); }

    Engine::Ref<Engine::SceneObject> m_TextTemplate;
    int m_PoolCount = 5;
    bool m_AllowStack = false;
    float m_Duration = 1.f;
    float m_XTranslation = 0.f;
    float m_YTranslation = 100.f;
    Engine::Vec2 m_PositionRandomness;
    Engine::Vec2 m_TranslationRandomness;
    Engine::Curve m_AlphaCurve = Engine::Curve::Linear(0.f, 1.f, 1.f, 0.f);
    Engine::Curve m_ScaleCurve = Engine::Curve::Linear(0.f, 1.f, 1.f, 1.f);
    Engine::Curve m_XCurve = Engine::Curve::Linear();
    Engine::Curve m_YCurve = Engine::Curve::Linear();

    Engine::Ref<Pooling::ObjectPool> m_Pool;
    std::deque<FloatingTextData> m_TextWaitingRoom;
};

}  // namespace Kestrune::Widgets
