#pragma once

#include "debug/cheats/hiders/HideEntityCheat.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Shadow.h"

/// The components that `HideEntityCheat` adds to its object. Each applies the present state as it starts.
namespace Kestrune::Cheats {

class CheatHider_SceneObject final : public Engine::Component, public ICheatHider {
public:
    void Toggle(bool enable) override { Object().SetActive(enable); }

private:
    void OnStart() override { Toggle(HideEntityCheat::UIShown()); }
};

/// Hides a visual by disabling it.
template <class Visual>
class DisablingHider final : public Engine::Component, public ICheatHider {
public:
    void Toggle(bool enable) override { GetComponent<Visual>()->SetEnabled(enable); }

private:
    void OnStart() override { Toggle(HideEntityCheat::UIShown()); }
};

/// Hides a visual by making it transparent. Showing it brings back the colour that it had when the hider started.
template <class Visual>
class ClearingHider final : public Engine::Component, public ICheatHider {
public:
    void Toggle(bool enable) override {
        if (m_Visual) m_Visual->SetColor(enable ? m_Color : Engine::Color::White().WithAlpha(0.f));
    }

private:
    void OnStart() override {
        m_Visual = GetComponent<Visual>();
        m_Color = m_Visual->GetColor();
        Toggle(HideEntityCheat::UIShown());
    }

    Engine::Ref<Visual> m_Visual;
    Engine::Color m_Color;
};

using CheatHider_MeshRenderer = DisablingHider<Engine::MeshRenderer>;
using CheatHider_Canvas = DisablingHider<Engine::Canvas>;
using CheatHider_Graphics = ClearingHider<Engine::Graphic>;
using CheatHider_Shadow = DisablingHider<Engine::Shadow>;
using CheatHider_SpriteRenderer = ClearingHider<Engine::SpriteRenderer>;
using CheatHider_LineRenderer = DisablingHider<Engine::LineRenderer>;

}  // namespace Kestrune::Cheats
