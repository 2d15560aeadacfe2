#include "procedural/squares/MarchingSquaresComponent.h"

#include "procedural/squares/MarchingSquaresGrid.h"

namespace Kestrune::MarchingSquares {

void MarchingSquaresComponent::Initialize(MarchingSquaresGrid& grid) {
    m_Grid = grid;
    m_MapDimensions = grid.MapDimensions();
    Initialize();
}

}  // namespace Kestrune::MarchingSquares
