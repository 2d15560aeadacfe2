#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Kestrune::MarchingSquares {

class MarchingSquaresGrid;

/// Base of the add-ons that stand on the object of a `MarchingSquaresGrid`, which finds and drives them.
class MarchingSquaresComponent : public Engine::Component {
public:
    void Initialize(MarchingSquaresGrid& grid);
    /// Called by the grid before it rebuilds its dirty chunks.
    virtual void UpdateGrid() {}
    /// A label for that vertex, for debugging.
    virtual std::string GetDebugString(int /*x*/, int /*y*/) const { return {}; }

protected:
    /// The grid and its dimensions are known by now, its values not yet.
    virtual void Initialize() {}

    Engine::Ref<MarchingSquaresGrid> m_Grid;
    Engine::Vec2i m_MapDimensions;
};

}  // namespace Kestrune::MarchingSquares
