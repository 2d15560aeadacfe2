/*
 * Keeps the list of enabled drawables, which they join in `OnEnable` and leave in `OnDisable`.
 */
#include "engine/render/Drawable.h"

namespace Engine {

namespace {

std::vector<Drawable*> s_Drawables;

}  // namespace

std::span<Drawable* const> Drawable::All() {
    return s_Drawables;
}

void Drawable::OnEnable() {
    s_Drawables.push_back(this);
}

void Drawable::OnDisable() {
    std::erase(s_Drawables, this);
}

}  // namespace Engine
