/*
 * Keeps the list of enabled controllers and detects, by comparing hashes, whether the rectangles
 * that one depends on have changed since it was last arranged.
 */
#include "engine/ui/LayoutController.h"

#include <vector>

namespace Engine {

namespace {

std::vector<LayoutController*> s_Enabled;

}  // namespace

std::span<LayoutController* const> LayoutController::All() {
    return s_Enabled;
}

void LayoutController::OnEnable() {
    GetRectTransform();  // Raises the error for a plain transform here, once, instead of in every layout.
    s_Enabled.push_back(this);
    // Forces a first layout, because the stamp may date from before the controller was disabled.
    MarkDirty();
}

void LayoutController::OnDisable() {
    // The list holds plain pointers that the layout dereferences, so a controller has to leave it
    // here.
    std::erase(s_Enabled, this);
}

std::uint64_t LayoutController::Stamp() const {
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto add = [&](Transform& transform) {
        const RectTransform* rect = transform.AsRect();
        if (!rect) return;
        // The id reveals added, removed or reordered rectangles, the version a changed one.
        // Multiplying after each step makes the order count.
        hash = (hash ^ static_cast<std::uint64_t>(rect->InstanceId())) * 0x100000001b3;
        hash = (hash ^ rect->RectVersion()) * 0x100000001b3;
    };
    Transform& own = GetTransform();
    add(own);
    if (ArrangesChildren()) {
        for (int i = 0; i < own.ChildCount(); ++i) {
            if (own.Child(i).Object().ActiveSelf()) add(own.Child(i));
        }
    } else if (own.Parent()) {
        add(*own.Parent());
    }
    return hash;
}

}  // namespace Engine
