/*
 * Keeps colour keys in order of time, sorting them both on construction and after a load, because
 * evaluation finds the two neighbouring keys by binary search.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

#include "engine/core/Fields.h"

namespace Engine {

void Gradient::Key::Describe(Fields<Key>& fields) {
    fields.Add("time", &Key::time);
    fields.Add("color", &Key::color);
}

void Gradient::Describe(Fields<Gradient>& fields) {
    fields.Add("keys", &Gradient::m_Keys);
    fields.AfterLoad(&Gradient::Sort);
}

Gradient::Gradient(std::vector<Key> keys) : m_Keys(std::move(keys)) {
    Sort();
}

// Stable, so keys that share a time keep their given order and make a hard step.
void Gradient::Sort() {
    std::ranges::stable_sort(m_Keys, {}, &Key::time);
}

Color Gradient::Evaluate(float time) const {
    if (m_Keys.empty()) return Color::White();
    // The first key strictly later than the time, so the two times blended below always differ.
    const auto to = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    if (to == m_Keys.begin()) return to->color;
    const Key& from = to[-1];
    if (to == m_Keys.end()) return from.color;
    return Lerp(from.color, to->color, InverseLerp(from.time, to->time, time));
}

}  // namespace Engine
