/*
 * Makes a scroll view rest on whole pages and colours a dot for each. Positions run from 0 to 1
 * and pages lie one normalized step apart. A drag kills the settling tween, its end picks a page
 * and starts a new one, and OnUpdate recolours the dots while either is moving the view.
 */
#include "game/ui/SkinScrollRect.h"

#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;

void SkinScrollRect::Describe(Fields<SkinScrollRect>& fields) {
    fields.Inherit<ScrollRect>();
    fields.Add("m_PageIndicator", &SkinScrollRect::m_PageIndicator);
    fields.Add("m_ActivePageColor", &SkinScrollRect::m_ActivePageColor);
    fields.Add("m_InactivePageColor", &SkinScrollRect::m_InactivePageColor);
}

void SkinScrollRect::OnCreate() {
    m_PageCount = Content()->ChildCount();
    // Four pages have three gaps, so the step is 1/3. The lower bound of 1 keeps a single page
    // from dividing by zero.
    m_PageNormalizedStep = 1.f / static_cast<float>(std::max(m_PageCount - 1, 1));
    RefreshPageIndicator();
}

void SkinScrollRect::OnUpdate() {
    if (m_IsDragging || m_TranslationTween) RefreshPageIndicator();
}

void SkinScrollRect::SetOnFirstPage() {
    // A tween left running would pull the view away from the first page again.
    m_TranslationTween.Kill();
    SetNormalizedPosition({});
    RefreshPageIndicator();
}

void SkinScrollRect::RefreshPageIndicator() {
    const int active = GetPageFromNormalizedPosition(HorizontalNormalizedPosition());
    for (int page = 0; page < m_PageCount; ++page) {
        m_PageIndicator->Child(page).GetComponent<Image>()->SetColor(page == active ? m_ActivePageColor
                                                                                    : m_InactivePageColor);
    }
}

int SkinScrollRect::GetPageFromNormalizedPosition(float x) const {
    // Rounds to the nearest page. With three pages the step is 0.5: 0.2 gives 0.9 and so page 0,
    // 0.3 gives 1.1 and so page 1. The clamp keeps an overscrolled position on the first or last
    // page.
    return FloorToInt(Clamp01(x) / m_PageNormalizedStep + 0.5f);
}

void SkinScrollRect::OnBeginDrag(const PointerData& pointer) {
    ScrollRect::OnBeginDrag(pointer);
    m_IsDragging = true;
    m_TranslationTween.Kill();
}

void SkinScrollRect::OnEndDrag(const PointerData& pointer) {
    constexpr float FLICK_SPEED = 800.f;
    ScrollRect::OnEndDrag(pointer);
    m_IsDragging = false;

    // A flick goes on to the neighbouring page even when the page it left is still the nearer one.
    float position = HorizontalNormalizedPosition();
    const float speed = Velocity().x;
    // A positive speed lowers the position, hence the subtraction. With a step of 0.5, a flick at
    // -1000 from 0.1 moves the position to 0.6, which rounds to page 1 instead of 0. At 0.3 the
    // signs differ and nothing is added, since 0.3 already rounds to page 1 and a further step
    // would skip to page 2.
    if (std::abs(speed) > FLICK_SPEED &&
        Sign(speed) == Sign(std::fmod(position, m_PageNormalizedStep) - m_PageNormalizedStep / 2.f)) {
        position -= Sign(speed) * m_PageNormalizedStep;
    }
    const Vec2 page(m_PageNormalizedStep * static_cast<float>(GetPageFromNormalizedPosition(position)), 0.f);
    m_TranslationTween.Kill();
    m_TranslationTween = TweenNormalizedPosition(this, page, 0.2f);
    // Stops the view's own motion, which would otherwise work against the tween. The speed had to
    // be read before this.
    StopMovement();
}

}  // namespace tarnwick::ZUB::UI
