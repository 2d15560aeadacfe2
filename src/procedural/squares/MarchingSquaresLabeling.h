#pragma once

#include <array>
#include <map>
#include <queue>
#include <vector>

#include "procedural/squares/MarchingSquaresComponent.h"

namespace Kestrune::MarchingSquares {

/// Numbers the grid's solid regions at each of its updates, from 1 in the order of their first vertex, row by row.
/// Vertices that touch only diagonally are not connected. An empty vertex has label 0.
class MarchingSquaresLabeling final : public MarchingSquaresComponent {
public:
    /// Of a vertex that has not been looked at.
    static constexpr int DEFAULT_LABEL = -1;
    static constexpr std::array<Engine::Vec2i, 4> FOUR_CONNECTIVITY{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};

    /// The vertices of one region.
    class LabelData {
    public:
        LabelData(int label, Engine::Ref<MarchingSquaresGrid> parent) : m_Label(label), m_Parent(parent) {}

        int Label() const { return m_Label; }
        int Count() const { return static_cast<int>(m_Vertices.size()); }
        /// Raises `OutOfRangeError`.
        Engine::Vec2 operator[](int index) const;

        void AddVertex(Engine::Vec2i point);
        void Clear();
        /// Around the vertices and one more on each side, as far as the lattice goes, in lattice steps.
        /// Empty without vertices.
        Engine::Rect GetRect() const;

    private:
        int m_Label;
        Engine::Ref<MarchingSquaresGrid> m_Parent;
        std::vector<Engine::Vec2i> m_Vertices;
        Engine::Vec2i m_Min, m_Max;
    };

    /// The entry of a label that has vanished stays, empty.
    const std::map<int, LabelData>& Labels() const { return m_LabelDataDictionary; }

    /// These raise `OutOfRangeError` outside the lattice.
    int GetLabel(int x, int y) const { return m_LabelMap[IndexOf({x, y})]; }
    void SetLabel(Engine::Vec2i point, int label, bool addInDictionnary);
    void SetLabel(int x, int y, int label, bool addInDictionnary) { SetLabel({x, y}, label, addInDictionnary); }

    /// Labels every vertex anew.
    void AddLabel();
    void ResetLabel();
    /// Spreads the label from the queued points over their whole region, and then moves on to the next label.
    void ReviewNeighbours(int& label, std::queue<Engine::Vec2i>& queue);

    void UpdateGrid() override { AddLabel(); }
    std::string GetDebugString(int x, int y) const override;

private:
    void Initialize() override;
    bool Contains(Engine::Vec2i point) const;
    int IndexOf(Engine::Vec2i point) const;
    bool AwaitsLabel(Engine::Vec2i point) const;

    std::vector<int> m_LabelMap;
    std::map<int, LabelData> m_LabelDataDictionary;
};

}  // namespace Kestrune::MarchingSquares
