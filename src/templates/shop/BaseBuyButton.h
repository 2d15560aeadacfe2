#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kestrune::Shop {

class BaseShopCurrencyTab;

/// The look of a tab's buy button: the next price, in another colour when it is too high, or else "sold out".
/// The button takes clicks in either look, so that the tab can say why it sells nothing.
class BaseBuyButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<BaseBuyButton>& fields);

    Engine::Ref<Engine::Button> Button() const { return m_Button; }

    virtual void Initialize(Engine::Ref<BaseShopCurrencyTab> tab);
    /// Brings the look up to date.
    virtual void CheckAvailableButton();
    void ChangePriceAspect(int price);
    void ChangeButtonAspect(bool available);

protected:
    BaseBuyButton() = default;

    Engine::Ref<BaseShopCurrencyTab> MBaseShopCurrencyTab;

private:
    Engine::Color m_DefaultColor = Engine::Color::White();
    Engine::Color m_NoCoinsColor{1.f, 0.f, 0.f};
    Engine::Ref<Engine::SceneObject> m_InteractableVisual;
    Engine::Ref<Engine::SceneObject> m_UninteractableButton;
    Engine::Ref<Engine::Text> m_PriceText;
    Engine::Ref<Engine::Button> m_Button;
};

}  // namespace Kestrune::Shop
