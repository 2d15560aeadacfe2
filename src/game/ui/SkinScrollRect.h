#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"

namespace tarnwick::ZUB::UI {

/// A scroll view of two or more pages side by side, which comes to rest on a whole page and shows a dot for each.
class SkinScrollRect : public Engine::ScrollRect {
public:
    static void Describe(Engine::Fields<SkinScrollRect>& fields);

    bool Dragging() const { return m_IsDragging; }
    void SetOnFirstPage();
    void RefreshPageIndicator();
    int GetPageFromNormalizedPosition(float x) const;

    void OnBeginDrag(const Engine::PointerData& pointer) override;
    void OnEndDrag(const Engine::PointerData& pointer) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Engine::Ref<Engine::Transform> m_PageIndicator;
    Engine::Color m_ActivePageColor = Engine::Color::White();
    Engine::Color m_InactivePageColor = Engine::Color::White();
    int m_PageCount = 0;
    float m_PageNormalizedStep = 1.f;
    bool m_IsDragging = false;
    Engine::Tween m_TranslationTween;
};

}  // namespace tarnwick::ZUB::UI
