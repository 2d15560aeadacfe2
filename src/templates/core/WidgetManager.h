/*
 * Passes requests for a flash or a shake on to two effects, so that callers need to know only this
 * singleton. The effects come from the described fields or from the setters, and each must be set
 * before it is asked for.
 */
#pragma once

#include <optional>

#include "foundation/core/SingletonBehaviour.h"
#include "widgets/effects/FlashEffect.h"
#include "widgets/effects/Shaker.h"

namespace Kestrune::Templates::Core {

/// The scene's flash and shake, for anyone to ask for. An absent value means the effect's own setting.
class WidgetManager : public Kestrune::Core::Singletons::SingletonBehaviour<WidgetManager> {
public:
    static void Describe(Engine::Fields<WidgetManager>& fields) {
        fields.Add("m_Flash", &WidgetManager::m_Flash);
        fields.Add("m_Shaker", &WidgetManager::m_Shaker);
    }

    // Later flashes go to the new effect; one already under way is not stopped here.
    void SetFlash(Engine::Ref<Widgets::FlashEffect> flash) { m_Flash = flash; }
    void SetShaker(Engine::Ref<Widgets::Shaker> shaker) { m_Shaker = shaker; }

    void Flash(std::optional<float> duration = {}, std::optional<Engine::Color> color = {},
               const std::optional<Engine::Curve>& curve = {}, Engine::Ref<Engine::Sprite> sprite = {},
               std::optional<float> delay = {}) {
        // Absent values are handed on as absent, so no defaults are kept here.
        m_Flash->Flash(duration, color, curve, sprite, delay);
    }

    // Leaving out `additiveShakes` differs from passing false, which overrides the effect's own
    // setting.
    void Shake(std::optional<float> duration = {}, std::optional<float> strength = {},
               const std::optional<Engine::Curve>& curve = {}, std::optional<bool> additiveShakes = {}) {
        m_Shaker->Shake(duration, strength, curve, additiveShakes);
    }

private:
    Engine::Ref<Widgets::FlashEffect> m_Flash;
    Engine::Ref<Widgets::Shaker> m_Shaker;
};

}  // namespace Kestrune::Templates::Core
