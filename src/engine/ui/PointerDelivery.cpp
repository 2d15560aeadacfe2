/*
 * Brings one pointer event to the components of one object. A table holds a route for each event
 * type: a test that finds the enabled components implementing the handler interface, and the call
 * into it. Both public functions look up the route by type, and delivery tests the object's
 * components before it calls the first handler.
 */
#include "engine/ui/PointerDelivery.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace {

struct Route {
    bool (*accepts)(const Component&);
    // Throws `std::bad_cast` for a component that lacks the interface, so `accepts` has to pass
    // first.
    void (*call)(Component&, const PointerData&);
};

// With the method as a template argument the lambdas capture nothing, and so convert to the plain
// function pointers of a `Route`.
template <class Handler, void (Handler::*METHOD)(const PointerData&)>
constexpr Route RouteTo() {
    return {
        [](const Component& component) {
            return component.IsActiveAndEnabled() && dynamic_cast<const Handler*>(&component) != nullptr;
        },
        [](Component& component, const PointerData& pointer) { (dynamic_cast<Handler&>(component).*METHOD)(pointer); }};
}

/// In the order of `PointerEventType`.
constexpr std::array ROUTES = {
    RouteTo<PointerEnterHandler, &PointerEnterHandler::OnPointerEnter>(),
    RouteTo<PointerExitHandler, &PointerExitHandler::OnPointerExit>(),
    RouteTo<PointerDownHandler, &PointerDownHandler::OnPointerDown>(),
    RouteTo<PointerUpHandler, &PointerUpHandler::OnPointerUp>(),
    RouteTo<PointerClickHandler, &PointerClickHandler::OnPointerClick>(),
    RouteTo<InitializePotentialDragHandler, &InitializePotentialDragHandler::OnInitializePotentialDrag>(),
    RouteTo<BeginDragHandler, &BeginDragHandler::OnBeginDrag>(),
    RouteTo<DragHandler, &DragHandler::OnDrag>(),
    RouteTo<EndDragHandler, &EndDragHandler::OnEndDrag>(),
    RouteTo<ScrollHandler, &ScrollHandler::OnScroll>(),
};

const Route& RouteOf(PointerEventType type) {
    // The enumerator is the index: `Drag` is 7 and takes the eighth route. A type past the table's
    // end throws `std::out_of_range`.
    return ROUTES.at(static_cast<std::size_t>(type));
}

}  // namespace

bool HandlesPointerEvent(const SceneObject& object, PointerEventType type) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (RouteOf(type).accepts(object.ComponentAt(i))) return true;
    }
    return false;
}

void DeliverPointerEvent(Ref<SceneObject> object, PointerEventType type, const PointerData& pointer) {
    if (!object || !HandlesPointerEvent(*object, type)) return;
    // The handlers are chosen first: each of them hears of a click even when an earlier one hides the object.
    const Route& route = RouteOf(type);
    std::vector<Ref<Component>> handlers = object->GetComponents<Component>();
    std::erase_if(handlers, [&](Ref<Component> component) { return !route.accepts(*component); });
    for (const Ref<Component>& handler : handlers) {
        // A handler may destroy a later one, whose reference then tests false.
        if (handler) Guarded(handler, [&] { route.call(*handler, pointer); });
    }
}

}  // namespace Engine
