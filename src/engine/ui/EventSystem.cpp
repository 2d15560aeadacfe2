/*
 * Finds what lies under a screen position, and feeds the frame's touches and mouse into pointers
 * that last from frame to frame. Raycast asks the canvases first and turns to colliders only when
 * no graphic is hit. Send climbs from an object to the nearest one that handles the event and
 * delivers it there. A pointer is created when its id is first used and then stays in the map.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <tuple>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/PointerDelivery.h"

namespace Engine::EventSystem {

namespace {

// Shares the map with the finger ids, so a touch whose fingerId is 0 drives this same pointer.
constexpr int MOUSE = 0;
/// Of the screen's shorter side.
constexpr float DRAG_THRESHOLD_SHARE = 0.015f;

std::map<int, Pointer> s_Pointers;

Pointer& PointerOf(int id) {
    return s_Pointers.try_emplace(id, id).first->second;
}

bool Shows(const Camera& camera, Vec2 screenPosition) {
    const PixelRect view = camera.PixelViewport();
    return camera.IsActiveAndEnabled() && !camera.Target() &&
           Rect::FromMinMax(view.Min(), view.Min() + view.Size()).Contains(screenPosition);
}

}  // namespace

PointerHit RaycastUI(Vec2 screenPosition) {
    PointerHit top;
    std::optional<std::tuple<float, int, float>> topRank;
    for (Canvas* canvas : Canvas::All()) {
        const Ref<Camera> camera = canvas->WorldCamera();
        const std::optional<DrawOrder> order = canvas->OrderIn(camera.Get());
        if (!order || (camera && !Shows(*camera, screenPosition))) continue;

        // Compared in this order: camera depth, sorting order, nearness. The distance is negated
        // so that nearer ranks higher, and a canvas without a camera gets infinite depth, which
        // puts it above those with one.
        const std::tuple rank(camera ? camera->Depth() : std::numeric_limits<float>::infinity(), order->sortingOrder,
                              -order->distance);
        // False while topRank is empty, so the first candidate is tested. Equal ranks pass too, so
        // the later canvas wins a tie. The rank rises only on a hit, so a canvas that is missed
        // hides nothing below it.
        if (rank < topRank) continue;
        const Vec3 world = canvas->ScreenToWorld(screenPosition);
        if (const Graphic* graphic = canvas->Contents().HitTest(world)) {
            top = {.object = graphic->Object(), .camera = camera, .worldPosition = world, .isUI = true};
            topRank = rank;
        }
    }
    return top;
}

PointerHit Raycast(Vec2 screenPosition) {
    PointerHit top = RaycastUI(screenPosition);
    if (top.object) return top;
    for (const Camera* camera : Camera::All()) {
        const Physics2DRaycaster* raycaster = FindEnabled<Physics2DRaycaster>(camera->Object());
        if (!raycaster || !Shows(*camera, screenPosition)) continue;
        // At equal depth a later camera's hit replaces the earlier one.
        if (top.object && camera->Depth() < top.camera->Depth()) continue;
        if (const PointerHit hit = raycaster->Raycast(screenPosition); hit.object) top = hit;
    }
    return top;
}

Ref<SceneObject> FindHandler(Ref<SceneObject> object, PointerEventType type) {
    for (Ref<Transform> at = object ? &object->GetTransform() : nullptr; at; at = at->Parent()) {
        if (HandlesPointerEvent(at->Object(), type)) return at->Object();
    }
    return {};
}

Ref<SceneObject> Send(Ref<SceneObject> object, PointerEventType type, const PointerData& pointer) {
    const Ref<SceneObject> handler = FindHandler(object, type);
    DeliverPointerEvent(handler, type, pointer);
    return handler;
}

float DragThreshold() {
    // A screen of 1920 by 1080 gives 0.015 * 1080 = 16.2 pixels.
    return DRAG_THRESHOLD_SHARE * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
}

void Update() {
    for (const Touch& touch : Input::Touches()) PointerOf(touch.fingerId).Follow(touch);

    Pointer& mouse = PointerOf(MOUSE);
    if (!mouse.IsCurrent() && Input::MousePosition() != mouse.Data().position) mouse.MoveTo(Input::MousePosition());
    if (Input::MouseScroll() != Vec2()) mouse.Scroll(Input::MouseScroll());
}

}  // namespace Engine::EventSystem
