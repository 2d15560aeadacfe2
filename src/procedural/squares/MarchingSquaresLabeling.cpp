/*
 * Sorts the grid's solid vertices into numbered regions by a breadth-first flood fill. `AddLabel`
 * resets everything, scans the lattice and starts a fill at each solid vertex that has no label
 * yet; `ReviewNeighbours` drains the queue and raises the label for the next region.
 * `DEFAULT_LABEL` doubles as the "not visited" mark, so the reset has to come before the scan.
 */
#include "procedural/squares/MarchingSquaresLabeling.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "foundation/core/CheckedAt.h"
#include "procedural/squares/MarchingSquaresGrid.h"

namespace Kestrune::MarchingSquares {

using namespace Engine;

Vec2 MarchingSquaresLabeling::LabelData::operator[](int index) const {
    return Core::CheckedAt(m_Vertices, index);
}

void MarchingSquaresLabeling::LabelData::AddVertex(Vec2i point) {
    // `Clear` leaves the old bounds behind, so the first point replaces them instead of widening
    // them. Both tests need the list as it was before the point is appended.
    m_Min = m_Vertices.empty() ? point : glm::min(m_Min, point);
    m_Max = m_Vertices.empty() ? point : glm::max(m_Max, point);
    m_Vertices.push_back(point);
}

void MarchingSquaresLabeling::LabelData::Clear() {
    m_Vertices.clear();
}

Rect MarchingSquaresLabeling::LabelData::GetRect() const {
    if (m_Vertices.empty()) return {};
    // Vertices from (0, 2) to (3, 2) on a 10 by 10 lattice give (0, 1) to (5, 4): the upper bound
    // is exclusive, hence 2 rather than 1.
    return Rect::FromMinMax(glm::max(m_Min - 1, 0), glm::min(m_Max + 2, m_Parent->MapDimensions()));
}

void MarchingSquaresLabeling::Initialize() {
    m_LabelMap.assign(m_MapDimensions.x * m_MapDimensions.y, DEFAULT_LABEL);
}

bool MarchingSquaresLabeling::Contains(Vec2i point) const {
    return point.x >= 0 && point.y >= 0 && point.x < m_MapDimensions.x && point.y < m_MapDimensions.y;
}

int MarchingSquaresLabeling::IndexOf(Vec2i point) const {
    if (!Contains(point))
        throw OutOfRangeError(fmt::format("The vertex ({}, {}) lies outside the grid.", point.x, point.y));
    return point.x + point.y * m_MapDimensions.x;
}

bool MarchingSquaresLabeling::AwaitsLabel(Vec2i point) const {
    // The bounds test must stay first, because `GetLabel` throws for a neighbour beyond the
    // border.
    return Contains(point) && GetLabel(point.x, point.y) == DEFAULT_LABEL &&
           m_Grid->GetVertexValue(point.x, point.y) == 1;
}

void MarchingSquaresLabeling::SetLabel(Vec2i point, int label, bool addInDictionnary) {
    m_LabelMap[IndexOf(point)] = label;
    // An entry emptied by `ResetLabel` is reused; a new one is built only for a label not seen
    // before.
    if (addInDictionnary) m_LabelDataDictionary.try_emplace(label, label, m_Grid).first->second.AddVertex(point);
}

void MarchingSquaresLabeling::ResetLabel() {
    std::ranges::fill(m_LabelMap, DEFAULT_LABEL);
    for (auto& [label, data] : m_LabelDataDictionary) data.Clear();
}

void MarchingSquaresLabeling::AddLabel() {
    ResetLabel();
    int label = 1;
    std::queue<Vec2i> queue;
    Procedural::IndexBox{{}, {m_MapDimensions, 1}}.ForEach([&](Vec2i point) {
        // Empty vertices go into the map alone, so label 0 gets no `LabelData` here.
        if (m_Grid->GetVertexValue(point.x, point.y) == 0) SetLabel(point, 0, false);
        if (!AwaitsLabel(point)) return;
        SetLabel(point, label, true);
        queue.push(point);
        ReviewNeighbours(label, queue);
    });
}

void MarchingSquaresLabeling::ReviewNeighbours(int& label, std::queue<Vec2i>& queue) {
    for (; !queue.empty(); queue.pop()) {
        for (const Vec2i& offset : FOUR_CONNECTIVITY) {
            const Vec2i neighbour = queue.front() + offset;
            if (!AwaitsLabel(neighbour)) continue;
            // Labelling before queueing keeps a vertex from being queued twice, since
            // `AwaitsLabel` then rejects it.
            SetLabel(neighbour, label, true);
            queue.push(neighbour);
        }
    }
    ++label;
}

std::string MarchingSquaresLabeling::GetDebugString(int x, int y) const {
    return fmt::format("L{}\n", GetLabel(x, y));
}

}  // namespace Kestrune::MarchingSquares
