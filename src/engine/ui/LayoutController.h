#pragma once

#include <cstdint>
#include <span>

#include "engine/scene/RectTransform.h"

namespace Engine {

/// Base of the components that size or place rectangles: groups act on their children, fitters on their own object.
/// Disabling one leaves the rectangles where they are.
class LayoutController : public Component {
public:
    /// The enabled ones.
    static std::span<LayoutController* const> All();

    /// Widths are arranged before heights, parents before children.
    virtual void Arrange(Axis axis) = 0;
    virtual bool ArrangesChildren() const { return false; }

    /// Whether a rectangle that it depends on has changed since `MarkArranged`.
    bool IsOutdated() const { return m_ArrangedStamp != Stamp(); }
    void MarkArranged() { m_ArrangedStamp = Stamp(); }
    void MarkDirty() { m_ArrangedStamp = 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t Stamp() const;

    std::uint64_t m_ArrangedStamp = 0;
};

}  // namespace Engine
