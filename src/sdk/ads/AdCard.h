#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Sdk {

/// The root of an ad on screen. Its template binds `Click` to the ad's body and `Close` to its close button.
class AdCard : public Engine::Component {
public:
    static void Describe(Engine::Fields<AdCard>& fields);

    void Click() { OnClicked.Raise(); }
    /// Takes the card off the screen and destroys it.
    void Close();

    /// For a banner: moves the panel to the bottom (0) or the top (1) of the screen.
    void PinPanel(float edge);
    void SetPanelColor(Engine::Color color);

    Engine::Event<> OnClicked;
    Engine::Event<> OnClosed;

private:
    Engine::Ref<Engine::Image> m_Panel;
};

}  // namespace Sdk
