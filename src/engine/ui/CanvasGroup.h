#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades or locks everything on and below its object. Groups above it apply too, unless it ignores them.
/// Stored: "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
class CanvasGroup final : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }
    /// When false, controls are still hit but do nothing.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// When false, pointers pass through.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
    bool IgnoresParentGroups() const { return m_IgnoreParentGroups; }

private:
    void OnEnable() override { RefreshControls(); }
    void OnDisable() override { RefreshControls(); }
    void RefreshControls();

    float m_Alpha = 1.f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace Engine
