/*
 * Changes one colour channel of an image, sprite or material through one template. A setter reads
 * the whole colour from the target, swaps one channel and writes the whole back; nothing is
 * cached, so each call starts from the target's present colour.
 */
#pragma once

#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/core/ColorExtensions.h"

namespace Kestrune::QuickPrototyping {

/// Reads and writes one channel of its target's colour. `Selector` says which colour, for a target with several.
template <class Target, class... Selector>
class QuickColor {
public:
    explicit QuickColor(Engine::Ref<Target> target, Selector... selector) : m_Target(target), m_Selector(selector...) {}

    float R() const { return Whole().r; }
    float G() const { return Whole().g; }
    float B() const { return Whole().b; }
    float A() const { return Whole().a; }

    void SetR(float r) const { SetWhole(ColorExtensions::SetR(Whole(), r)); }
    void SetG(float g) const { SetWhole(ColorExtensions::SetG(Whole(), g)); }
    void SetB(float b) const { SetWhole(ColorExtensions::SetB(Whole(), b)); }
    // With (1, 0, 0, 1) in the target, `SetA(0.5f)` writes (1, 0, 0, 0.5).
    void SetA(float a) const { SetWhole(ColorExtensions::SetA(Whole(), a)); }

private:
    // The pack expands to no argument for an image or sprite and to the property id for a
    // material. `std::get` by type needs the selector types to differ.
    Engine::Color Whole() const { return m_Target->GetColor(std::get<Selector>(m_Selector)...); }
    void SetWhole(Engine::Color color) const { m_Target->SetColor(std::get<Selector>(m_Selector)..., color); }

    Engine::Ref<Target> m_Target;
    std::tuple<Selector...> m_Selector;
};

using QuickImageColor = QuickColor<Engine::Image>;
using QuickSpriteRendererColor = QuickColor<Engine::SpriteRenderer>;
using QuickMaterialColor = QuickColor<Engine::Material, Engine::PropertyId>;

}  // namespace Kestrune::QuickPrototyping
