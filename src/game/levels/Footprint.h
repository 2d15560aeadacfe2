#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/data/PieceData.h"

namespace tarnwick::ZUB::Levels {

/// The cells that a turned shape covers, from the bottom-left corner of its box. Equal shapes compare equal.
class Footprint {
public:
    /// From at least one cell, anywhere and in any order.
    explicit Footprint(std::vector<Engine::Vec2i> cells);
    Footprint(const Data::PieceData& shape, Data::PieceRotation rotation);

    const std::vector<Engine::Vec2i>& Cells() const { return m_Cells; }
    Engine::Vec2i Size() const { return m_Size; }

    friend bool operator==(const Footprint&, const Footprint&) = default;

private:
    std::vector<Engine::Vec2i> m_Cells;
    Engine::Vec2i m_Size;
};

/// The bottom-left corner of the box around at least one cell.
Engine::Vec2i CornerOf(const std::vector<Engine::Vec2i>& cells);

}  // namespace tarnwick::ZUB::Levels
