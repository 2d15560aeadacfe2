/*
 * Checks which objects receive pointer events, and in which order, when presses move, are
 * cancelled, overlap or hit locked and destroyed objects. Watch subscribes to an object's
 * EventTrigger and appends a short note per event to one shared string, so the order across
 * several objects can be compared as text. TakeEvents empties that string, so each comparison
 * covers just the input since the previous one. Watch has to be called after the objects are
 * loaded, because it adds a component to them.
 */
#include <fmt/format.h>

#include "UITest.h"
#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

class EventSystemTest : public Testing::UITest {
protected:
    /// Notes each event that reaches the object as "Name.Event", with the finger's number unless that is 0.
    void Watch(const std::string& name) {
        const Ref<EventTrigger> trigger = Object(name).AddComponent<EventTrigger>();
        for (const EnumMember& event : EnumMembers(typeid(PointerEventType))) {
            const auto type = static_cast<PointerEventType>(event.value);
            if (type == PointerEventType::InitializePotentialDrag) continue;
            // Drops the seven letters of a leading "Pointer", so PointerDown on A is noted as
            // "A.Down" while BeginDrag keeps its full name.
            const std::string note = name + "." + event.name.substr(event.name.starts_with("Pointer") ? 7 : 0);
            trigger->On(type).Subscribe(trigger, [this, note](const PointerData& pointer) {
                m_Events += fmt::format("{}{} ", note, pointer.pointerId ? std::to_string(pointer.pointerId) : "");
            });
        }
    }

    std::string TakeEvents() { return std::exchange(m_Events, {}); }

    // A has no graphic of its own, only its child Face does, so events noted for A also show that
    // a hit on a child reaches its parent.
    void LoadTwoBoxes() {
        LoadUI(
            R"([{"name": "A", "rect": {"position": [-100, 0]}, "children": [{"name": "Face", "components": {"Image": {}}}]},
                   {"name": "B", "rect": {"position": [100, 0]}, "components": {"Image": {}}}])");
    }

    std::string m_Events;
};

TEST_F(EventSystemTest, APressStaysWithItsObjectAndClicksOnlyThere) {
    LoadTwoBoxes();
    Watch("A");
    Watch("B");
    Press(At("A"));
    // Two pixels are too little to start a drag, so the release still counts as a click.
    MoveTo(At("A") + 2.f);
    Release(At("A") + 2.f);
    EXPECT_EQ(TakeEvents(), "A.Enter A.Down A.Up A.Click ");

    // No Enter is noted since the pointer never left A. After the move A keeps the press and
    // receives the drag, while B only gets Enter; the steps at rest add no further Drag, and
    // releasing over B gives no Click.
    Press(At("A"));
    MoveTo(At("B"));
    Step(3);
    Release(At("B"));
    EXPECT_EQ(TakeEvents(), "A.Down A.Exit B.Enter A.BeginDrag A.Drag A.Up A.EndDrag ");

    Press(At("B"));
    // A cancelled press still gets its Up, so that the object can reset itself, but no Click.
    Input::Inject(InputEvents::Pointer{InputEvents::Pointer::Action::Cancel, At("B")});
    Step();
    EXPECT_EQ(TakeEvents(), "B.Down B.Up ");
}

TEST_F(EventSystemTest, EachFingerHasItsOwnPress) {
    LoadTwoBoxes();
    Watch("A");
    Watch("B");
    Press(At("A"), 1);
    Press(At("B"), 2);
    // Finger 1 leaves A when it is lifted, hence Exit1, while the press of finger 2 on B goes on
    // undisturbed.
    Release(At("A"), 1);
    EXPECT_EQ(TakeEvents(), "A.Enter1 A.Down1 B.Enter2 B.Down2 A.Up1 A.Click1 A.Exit1 ");
}

TEST_F(EventSystemTest, GroupsAndRaycastersLockButtons) {
    LoadTwoBoxes();
    const Ref<CanvasGroup> group = Object("Canvas").AddComponent<CanvasGroup>();
    const Ref<Button> button = Object("A").AddComponent<Button>();
    int clicks = 0;
    button->OnClick.Subscribe(button, [&] { ++clicks; });
    const std::function<void(bool)> switches[] = {
        [&](bool on) { button->SetInteractable(on); },
        [&](bool on) { group->SetInteractable(on); },
        [&](bool on) { group->SetBlocksRaycasts(on); },
        [&](bool on) { Get<GraphicRaycaster>("Canvas").SetEnabled(on); },
    };
    // Each switch is turned off between press and release, which must lose the click and the
    // pressed state. A whole tap while it is off must do nothing either, and once it is on again a
    // tap must click exactly once. Resetting clicks to 0 prepares the next round.
    for (const auto& allow : switches) {
        Press(At("A"));
        allow(false);
        Release(At("A"));
        Tap(At("A"));
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(button->IsPressed());
        allow(true);
        TapUI("A");
        EXPECT_EQ(std::exchange(clicks, 0), 1);
    }
}

TEST_F(EventSystemTest, AHandlerMayFailOrDestroyItsObject) {
    LoadTwoBoxes();
    Watch("A");
    Watch("B");
    EventTrigger& trigger = Get<EventTrigger>("A");
    // This handler joins after the one from Watch, so A.Down is noted before A goes. It destroys
    // the object whose event is being raised and then throws; later events must still reach B, and
    // the error must end up in the log.
    trigger.On(PointerEventType::PointerDown).Subscribe(&trigger, [](const PointerData&) {
        DestroyImmediate(Ref<SceneObject>(Object("A")));
        throw Error("Broken");
    });
    Drag(At("A"), At("B"));
    TapUI("B");
    EXPECT_EQ(TakeEvents(), "A.Enter A.Down B.Enter B.Down B.Up B.Click ");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Broken")));
}

TEST_F(EventSystemTest, CollidersGetWhatTheUILeavesOnTheirLayers) {
    // Wall stands nearer to the camera than Piece but isn't on the Touch layer, so the raycaster's
    // mask must look past it. Area is the collider that gets hit, while its parent Piece handles
    // the events.
    LoadObjects(R"([
        {"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {}, "Physics2DRaycaster": {"eventMask": ["Touch"]}}},
        {"name": "Wall", "position": [0, 0, -1], "components": {"BoxCollider2D": {"size": [20, 20]}}},
        {"name": "Piece", "children": [{"name": "Area", "layer": "Touch",
                                        "components": {"BoxCollider2D": {"size": [4, 4], "trigger": true}}}]},
        {"name": "Canvas", "template": "ui/Canvas", "children": [{"name": "Panel", "components": {"Image": {}}}]}])");
    Watch("Piece");
    // The panel keeps the first tap from the colliders, and the second lands where no collider on
    // the Touch layer lies.
    TapUI("Panel");
    Tap({270.f, 900.f});
    EXPECT_EQ(TakeEvents(), "");

    const Vec2 oneUnitUp(270.f, 576.f);
    EXPECT_NEAR(EventSystem::Raycast(oneUnitUp).worldPosition.y, 1.f, 0.001f);
    // A press that began on a collider stays with Piece even over the panel, so Piece gets the
    // drag and the Up, but no Click.
    Press(oneUnitUp);
    MoveTo(At("Panel"));
    Release(At("Panel"));
    EXPECT_EQ(TakeEvents(), "Piece.Enter Piece.Down Piece.Exit Piece.BeginDrag Piece.Drag Piece.Up Piece.EndDrag ");
}

}  // namespace
