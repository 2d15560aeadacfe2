#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a ribbon through a list of points, facing the camera. Its width is in world units, whatever the object's
/// scale. The texture's u runs along the line and its v across.
///
/// Stored, beside the fields of `Renderer`: "positions", "worldSpace", "loop", "width", "startColor", "endColor",
/// "round" (ends and corners), and "tileLength": when above 0 the material's texture is made to repeat, once in that
/// many world units, which is how a line is dotted.
class LineRenderer final : public Renderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    const std::vector<Vec3>& Positions() const { return m_Positions; }
    void SetPositions(std::span<const Vec3> positions) { m_Positions.assign(positions.begin(), positions.end()); }
    int PositionCount() const { return static_cast<int>(m_Positions.size()); }
    /// New points are at the origin. Raises `OutOfRangeError` below 0.
    void SetPositionCount(int count);
    /// These raise `OutOfRangeError`.
    Vec3 GetPosition(int index) const;
    void SetPosition(int index, Vec3 position);

    /// Whether the points are in the world (the default) or in the object's space.
    void SetWorldSpace(bool worldSpace) { m_WorldSpace = worldSpace; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    float Width() const { return m_Width; }
    void SetWidth(float width) { m_Width = width; }
    Color StartColor() const { return m_StartColor; }
    void SetColors(Color start, Color end);
    void SetTileLength(float length) { m_TileLength = length; }

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;

private:
    Vec3 InWorld(Vec3 position) const;
    void CheckIndex(int index) const;
    /// The points in the world without repeats, a loop ending on its first. Returns the length.
    float CollectPath(std::vector<Vec3>& path) const;

    std::vector<Vec3> m_Positions{2};
    bool m_WorldSpace = true;
    bool m_Loop = false;
    bool m_Round = false;
    float m_Width = 0.1f;
    float m_TileLength = 0.f;
    Color m_StartColor = Color::White();
    Color m_EndColor = Color::White();
};

}  // namespace Engine
