#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/ui/BaseCanvas.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace tarnwick::ZUB::UI {

class SkinPage;
class SkinScrollRect;

/// The skins menu: it slides up over the in-game screen, with one page for each way of winning a skin.
class SkinCanvas : public BaseCanvas {
public:
    static inline Engine::Event<> OnCloseIntent;

    static void Describe(Engine::Fields<SkinCanvas>& fields);

    /// Fills the pages, once for the scene's life.
    void Initialize();
    void Show() override;

private:
    void OnCreate() override;

    Engine::Ref<Engine::RectTransform> m_MainPanel;
    Engine::Ref<SkinScrollRect> m_PageRoll;
    Engine::Ref<Engine::Button> m_CloseButton;
    std::vector<Engine::Ref<SkinPage>> m_Pages;
};

}  // namespace tarnwick::ZUB::UI
