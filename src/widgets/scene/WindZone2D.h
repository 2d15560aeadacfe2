#pragma once

#include "engine/physics2d/ContactListener2D.h"
#include "engine/scene/Component.h"

namespace Kestrune::Widgets {

/// Pushes every body whose collider stays in the trigger of its object.
class WindZone2D : public Engine::Component, public Engine::IContactListener2D {
public:
    static void Describe(Engine::Fields<WindZone2D>& fields);

    void OnTriggerStay2D(Engine::Collider2D& other) override;

private:
    float m_Angle = 0.f;     ///< Degrees counter-clockwise from the world's x axis.
    float m_Strength = 0.f;  ///< The force on each collider.
};

}  // namespace Kestrune::Widgets
