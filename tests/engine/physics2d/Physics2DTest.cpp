/*
 * Simulates small 2D scenes and checks the contact calls, the spatial queries and the motion of
 * bodies. `ContactNotes` turns the calls an object receives into short strings, so a whole course
 * of events can be compared as one list, and its `react` hook lets a test interfere in the middle
 * of a call. `StepCounter` keeps the position at every fixed step. Scenes come from JSON and are
 * advanced by time, by frame or until a condition holds, while several queries are made right
 * after a change with no step between.
 */
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/SpringJoint2D.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

/// Notes each kind of contact call, a run of equal ones once.
class ContactNotes : public Component, public IContactListener2D {
public:
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        // The collision is copied before `Note` runs `react`. A later hit replaces it.
        hit = collision;
        Note("hit", *collision.collider);
    }
    void OnCollisionStay2D(const Collision2D& collision) override { Note("rest", *collision.collider); }
    void OnCollisionExit2D(const Collision2D& collision) override { Note("leave", *collision.collider); }

    std::vector<std::string> notes;
    // The latest collision that began.
    Collision2D hit;
    // Called after every contact call, not only after those that add a note. May be empty.
    std::function<void(Collider2D&)> react;

private:
    void Note(const std::string& what, Collider2D& other) {
        const std::string note = what + " " + other.Object().Name();
        // Stays repeat at each step and are kept once, but "enter" and "hit" are always added, so
        // a pair reported twice would show in the list.
        if (notes.empty() || notes.back() != note || what == "enter" || what == "hit") notes.push_back(note);
        // Comes last, since `react` may destroy this component.
        if (react) react(other);
    }
};

class StepCounter : public Component {
public:
    std::vector<Vec2> positions;

private:
    void OnFixedUpdate() override { positions.push_back(GetComponent<Rigidbody2D>()->Position()); }
};

class Physics2DTest : public Testing::EngineTest {
protected:
    /// A crate above a trigger of two overlapping paths, above a floor whose top is at 0.
    void LoadDrop() {
        // The two paths overlap between x -0.2 and 0.2, where the crate falls, so it touches both
        // at once and the pair must still count as one. The crate's collider sits on a child,
        // "Hull", while the body is on the parent.
        LoadObjects(R"([
          {"name": "Floor", "position": [0, -1], "scale": [20, 2], "components": {"BoxCollider2D": {}}},
          {"name": "Zone", "position": [0, 3], "components": {"PolygonCollider2D": {"trigger": true, "paths": [
            [[-1, 0], [0.2, 0], [0.2, 1], [-1, 1]], [[-0.2, 0], [1, 0], [1, 1], [-0.2, 1]]]}}},
          {"name": "Crate", "position": [0, 6], "components": {"Rigidbody2D": {"mass": 2}},
           "children": [{"name": "Hull", "components": {"BoxCollider2D": {}}}]}])");
    }
};

TEST_F(Physics2DTest, ListenersHearEachPairOnceAsABodyFallsThroughATriggerOntoTheFloor) {
    LoadDrop();
    const auto crate = Object("Crate").AddComponent<ContactNotes>();
    const auto zone = Object("Zone").AddComponent<ContactNotes>();
    RunFor(2.0);
    // Half the crate's height above the floor.
    EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(crate->hit.normal.y, 1.f, 1e-3f);
    // A fall of 5.5 gives sqrt(2 * 9.81 * 5.5), about 10.4. The sign is positive because the
    // velocity is that of the floor as seen from the crate.
    EXPECT_NEAR(crate->hit.relativeVelocity.y, 10.3f, 0.3f);

    Get<Rigidbody2D>("Crate").AddForce({0.f, 6.f}, ForceMode2D::Impulse);
    // Impulse over mass, 6 / 2, and already visible before the next step.
    EXPECT_NEAR(Get<Rigidbody2D>("Crate").Velocity().y, 3.f, 1e-3f);
    // At 3 units a second the crate rises for about 0.3 seconds, so it has left the floor and not
    // come down again.
    RunFor(0.2);
    EXPECT_THAT(crate->notes,
                ElementsAre("enter Zone", "stay Zone", "exit Zone", "hit Floor", "rest Floor", "leave Floor"));
    // The zone is told of the collider's object, "Hull", and not of the body's, "Crate".
    EXPECT_THAT(zone->notes, ElementsAre("enter Hull", "stay Hull", "exit Hull"));
}

TEST_F(Physics2DTest, AListenerMayDestroyBothSidesOfItsContact) {
    LoadDrop();
    Object("Crate").AddComponent<ContactNotes>();
    const auto zone = Object("Zone").AddComponent<ContactNotes>();
    zone->react = [&](Collider2D& other) {
        // Changes the body in the middle of its own contact call, before it is destroyed.
        other.AttachedBody()->SetKinematic(true);
        // Takes the hull with it, so `other` must not be used after this.
        DestroyImmediate(other.AttachedBody()->Object());
        DestroyImmediate(zone->Object());
    };
    RunFor(2.0);
    EXPECT_FALSE(zone);
    // The box reaches from y 0.5 to 7.5. It covers the zone and the crate's fall but not the
    // floor, so nothing may be left in it.
    EXPECT_FALSE(Physics2D::OverlapBox({0.f, 4.f}, {4.f, 7.f}));
}

TEST_F(Physics2DTest, ContactQueriesSeeSleepingBodiesAndFilterByLayerAndTrigger) {
    LoadDrop();
    ASSERT_TRUE(RunUntil([&] { return Get<Rigidbody2D>("Crate").IsSleeping(); }));
    Object("Zone").GetTransform().SetPosition({0.f, 0.5f, 0.f});
    // Moving a trigger onto a sleeping body has to wake it, or the new contact would not be found.
    ASSERT_TRUE(RunUntil([&] { return !Get<Rigidbody2D>("Crate").IsSleeping(); }));
    // Asleep once more, so the queries below depend on contacts that are kept while a body sleeps.
    ASSERT_TRUE(RunUntil([&] { return Get<Rigidbody2D>("Crate").IsSleeping(); }));

    Ref<Collider2D> contacts[4];
    const Collider2D& hull = Get<Collider2D>("Hull");
    // The floor and the zone, whose two paths again count as one collider.
    EXPECT_EQ(hull.GetContacts({}, contacts), 2);
    EXPECT_EQ(hull.GetContacts({.useTriggers = false}, contacts), 1);
    Object("Floor").SetLayer(7);
    // The new layer applies without a step and leaves only the zone.
    ASSERT_EQ(hull.GetContacts({LayerMask::Everything().Without(7)}, contacts), 1);
    EXPECT_EQ(contacts[0]->Object().Name(), "Zone");

    Object("Floor").SetActive(false);
    RunFor(1.0);
    // The body was asleep and must wake when its support goes. It then falls about 4.9 in the
    // second, from 0.5 to about -4.4.
    EXPECT_LT(Get<Rigidbody2D>("Crate").Position().y, -3.f);
}

TEST_F(Physics2DTest, QueriesFollowScaleParentsConcaveOutlinesAndDepthWithoutAStep) {
    LoadObjects(R"([
      {"name": "Back", "position": [0, 0, 1], "components": {"CircleCollider2D": {"radius": 0.4}}},
      {"name": "Parent", "children": [{"name": "Ell", "components": {"Rigidbody2D": {"kinematic": true},
        "PolygonCollider2D": {"paths": [[[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]]}}}]}])");
    const auto at = [](float x, float y) {
        const auto collider = Physics2D::OverlapPoint({x, y});
        return collider ? collider->Object().Name() : "";
    };
    // Both shapes cover this point, and the one with the smaller z wins.
    EXPECT_EQ(at(0.1f, 0.1f), "Ell");
    EXPECT_EQ(at(-0.1f, 0.1f), "Back");
    EXPECT_EQ(at(0.5f, 1.9f), "Ell");
    // The notch of the L. A convex hull around the outline would contain this point.
    EXPECT_EQ(at(1.2f, 1.2f), "");

    Transform& parent = Object("Parent").GetTransform();
    parent.SetPosition({10.f, 0.f, 0.f});
    // A negative x scale mirrors the outline, so it now spans x 6 to 10 and y 0 to 4, with the
    // notch at x 6 to 8 and y 2 to 4.
    parent.SetLocalScale({-2.f, 2.f, 1.f});
    EXPECT_EQ(at(6.5f, 1.9f), "Ell");
    EXPECT_EQ(at(6.5f, 2.1f), "");
    // The box lies in the notch and is given by its full size. At 2.2 wide it reaches x 8.1 and
    // touches the upright arm, at 1.8 it ends at 7.9.
    EXPECT_TRUE(Physics2D::OverlapBox({7.f, 3.f}, {2.2f, 1.f}));
    EXPECT_FALSE(Physics2D::OverlapBox({7.f, 3.f}, {1.8f, 1.f}));

    // Scaled to nothing, the collider has no shape left to find.
    parent.SetLocalScale(0.f);
    EXPECT_FALSE(Physics2D::OverlapBox({10.f, 0.f}, {5.f, 5.f}));
}

TEST_F(Physics2DTest, ASpringRestsAtTheDistanceItWasEnabledAtAndSagsByItsFrequency) {
    LoadObjects(R"([
      {"name": "Hook", "components": {"Rigidbody2D": {"kinematic": true}}},
      {"name": "Weight", "position": [0, -1], "components": {"Rigidbody2D": {"mass": 3},
        "SpringJoint2D": {"enabled": false, "connectedBody": "Hook", "frequency": 1, "dampingRatio": 1}}}])");
    // The spring is still disabled, so its length is the 3 measured when it is enabled and not the
    // 1 from the scene.
    Object("Weight").GetTransform().SetPosition({0.f, -3.f, 0.f});
    Get<SpringJoint2D>("Weight").SetEnabled(true);
    RunFor(3.0);
    // The sag is g / (2 * pi * f)^2, about 0.25 at 1 hertz, whatever the mass. With a damping
    // ratio of 1 the weight settles without swinging.
    EXPECT_NEAR(Get<Rigidbody2D>("Weight").Position().y, -3.f - 9.81f / (4.f * PI * PI), 0.01f);

    DestroyImmediate(Object("Hook"));
    RunFor(1.0);
    // Without its other body the spring no longer holds, and the weight falls about 4.9 from
    // -3.25.
    EXPECT_LT(Get<Rigidbody2D>("Weight").Position().y, -7.f);
}

TEST_F(Physics2DTest, MotionIsTheSameAtAnyFrameRateAndIsShownSmoothly) {
    std::vector<Vec2> expected;
    for (const double rate : {30.0, 60.0, 144.0}) {
        m_FrameTime = 1.0 / rate;
        // The ramp repeats its first point, which makes an edge of no length, and the spring names
        // a body that comes later in the list.
        LoadObjects(R"([
          {"name": "Ramp", "components": {"EdgeCollider2D": {"points": [[-3, 1], [-3, 1], [2, -1], [9, 2]]}}},
          {"name": "A", "position": [-1, 4], "rotation": [0, 0, 20], "components": {"Rigidbody2D": {},
            "BoxCollider2D": {}, "SpringJoint2D": {"connectedBody": "B", "frequency": 3}}},
          {"name": "B", "position": [0.5, 5], "components": {"Rigidbody2D": {}, "CircleCollider2D": {}}}])");
        const auto counter = Object("A").AddComponent<StepCounter>();
        RunFor(0.2);
        for (int frame = 0; frame < 6; ++frame) {
            const float before = counter->GetTransform().Position().y;
            Step();
            // Holds for every single frame, even one in which no fixed step falls, so the shown
            // position has to move between steps.
            EXPECT_LT(counter->GetTransform().Position().y, before);
        }
        ASSERT_TRUE(RunUntil([&] { return counter->positions.size() >= 200; }));
        // A slow frame may run several steps and go past 200, so the lists are cut to the same
        // length.
        counter->positions.resize(200);
        if (expected.empty()) expected = counter->positions;
        // Exact equality with the run at 30 frames a second, not a tolerance.
        EXPECT_TRUE(counter->positions == expected) << rate;
    }
    // The ramp's lowest point is at y -1, so the box has not fallen through it.
    EXPECT_GT(expected.back().y, -1.f);
}

}  // namespace
}  // namespace Engine
