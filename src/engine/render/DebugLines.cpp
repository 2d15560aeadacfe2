/*
 * Holds coloured lines until their time runs out and draws them as thin quads turned towards the
 * viewer. Lines with and without a depth test share one list, from which `Draw` picks one sort per
 * call.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/Time.h"

namespace Engine::DebugLines {

namespace {

constexpr float WIDTH_IN_PIXELS = 2.f;

struct Line {
    Vec3 from, to;
    Color color;
    double until;
    bool depthTest;
};

std::vector<Line> s_Lines;

}  // namespace

void Add(Vec3 from, Vec3 to, Color color, float duration, bool depthTest) {
    s_Lines.push_back({from, to, color, Time::Now() + duration, depthTest});
}

void DropExpired() {
    // Equality counts as expired, so a line of duration 0 goes at the next call even if the clock
    // has not moved.
    std::erase_if(s_Lines, [](const Line& line) { return line.until <= Time::Now(); });
}

void Draw(Painter& painter, bool depthTest) {
    const Vec3 forward = painter.ViewRotation() * Vec3(0.f, 0.f, 1.f);
    for (const Line& line : s_Lines) {
        if (line.depthTest != depthTest) continue;
        // Square to both the line and the view, and 1 long: half of the 2 pixels. `beside` divides
        // it by the pixels per unit at each end, which keeps the width even under perspective.
        const Vec3 left = Normalized(glm::cross(forward, line.to - line.from)) * WIDTH_IN_PIXELS / 2.f;
        const auto beside = [&](Vec3 point, float side) {
            return Vertex{point + left * side / painter.PixelsPerUnit(point), {}, line.color};
        };
        const Vertex quad[] = {beside(line.from, -1.f), beside(line.from, 1.f), beside(line.to, 1.f),
                               beside(line.to, -1.f)};
        painter.Quads({}, quad);
    }
}

}  // namespace Engine::DebugLines
