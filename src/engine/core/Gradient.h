#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace Engine {

template <class>
class Fields;

/// Colours blended linearly between keys. Stored as {"keys": [{"time": 0, "color": "#ffffff"}, ...]}.
class Gradient {
public:
    struct Key {
        static void Describe(Fields<Key>& fields);

        float time = 0.f;
        Color color = Color::White();
    };

    static void Describe(Fields<Gradient>& fields);

    Gradient() = default;
    /// The keys may come in any order.
    explicit Gradient(std::vector<Key> keys);
    Gradient(Color start, Color end) : Gradient({{0.f, start}, {1.f, end}}) {}

    const std::vector<Key>& Keys() const { return m_Keys; }
    /// White for a gradient without keys.
    Color Evaluate(float time) const;

private:
    void Sort();

    std::vector<Key> m_Keys;
};

}  // namespace Engine
