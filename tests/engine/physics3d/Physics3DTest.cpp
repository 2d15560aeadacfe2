/*
 * Simulates 3D bodies above a common floor and checks where they come to rest, which callbacks
 * they cause and what rays hit. `Load` puts the floor in front of a test's own objects. `Recorder`
 * writes the callbacks an object receives into a list, keeps the first collision and can run a
 * test's action from inside a collision call. The expected heights, speeds and distances follow
 * from the sizes in the scenes and free fall under gravity.
 */
#include "engine/physics3d/ContactListener3D.h"
#include "engine/physics3d/MeshCollider3D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

/// Notes each call, a run of equal ones once.
class Recorder final : public Component, public IContactListener3D {
public:
    std::vector<std::string> calls;
    // Its collider is empty until the first collision has come.
    Collision3D firstCollision;
    std::function<void()> onCollision;

private:
    void Note(std::string_view what, const Collider3D& other) {
        const std::string call = fmt::format("{} {}", what, other.Object().Name());
        // Only neighbours are compared, so a bounce would still show as a second "hit" after "on"
        // or "off".
        if (calls.empty() || calls.back() != call) calls.push_back(call);
    }

    void OnTriggerEnter3D(Collider3D& other) override { Note("into", other); }
    void OnTriggerStay3D(Collider3D& other) override { Note("inside", other); }
    void OnTriggerExit3D(Collider3D& other) override { Note("out of", other); }
    void OnCollisionStay3D(const Collision3D& collision) override { Note("on", *collision.collider); }
    void OnCollisionExit3D(const Collision3D& collision) override { Note("off", *collision.collider); }
    void OnCollisionEnter3D(const Collision3D& collision) override {
        Note("hit", *collision.collider);
        // Later collisions do not replace the first, so the landing can be examined after other
        // contacts.
        if (!firstCollision.collider) firstCollision = collision;
        // Comes last, since the action may destroy this component.
        if (onCollision) onCollision();
    }
};

/// Its top is at y 0.
constexpr std::string_view FLOOR =
    R"({"name": "Floor", "position": [0, -0.5, 0], "scale": [20, 1, 20], "components": {"BoxCollider3D": {}}})";

class Physics3DTest : public EngineTest {
protected:
    // `objects` is one or more JSON objects with commas between them. Their braces are harmless to
    // the formatting, as they arrive in an argument and not in the format string.
    void Load(std::string_view objects) { LoadObjects(fmt::format("[{}, {}]", FLOOR, objects)); }
    static float Height(std::string_view name) { return Object(name).GetTransform().Position().y; }
};

TEST_F(Physics3DTest, BodiesOfEachShapeComeToRestAtTheirScaledSizeAndFallWhenTheFloorGoes) {
    Load(
        R"({"name": "Ball", "position": [-4, 3, 0], "scale": [2, 2, 2], "components": {"Rigidbody3D": {}, "SphereCollider3D": {}}},
            {"name": "Box", "position": [0, 3, 0], "components": {"Rigidbody3D": {}},
             "children": [{"position": [0, -1, 0], "components": {"BoxCollider3D": {"size": [1, 0.5, 1]}}}]},
            {"name": "Hull", "position": [4, 3, 0], "components": {"Rigidbody3D": {}, "MeshCollider3D": {"mesh": "meshes/cube"}}},
            {"name": "Bare", "position": [8, 3, 0], "components": {"Rigidbody3D": {}}},
            {"position": [0, 1, 5], "scale": [3, 1, 3], "components": {"MeshCollider3D": {"mesh": "meshes/plane"}}},
            {"name": "OnMesh", "position": [0.3, 2, 5], "components": {"Rigidbody3D": {}, "SphereCollider3D": {}}})");
    RunFor(5.0);
    // A default radius of 0.5, scaled by 2.
    EXPECT_NEAR(Height("Ball"), 1.f, 0.05f);
    // The collider hangs 1 below the body and is 0.5 high, so its underside is 1.25 below.
    EXPECT_NEAR(Height("Box"), 1.25f, 0.05f);
    EXPECT_NEAR(Height("Hull"), 0.5f, 0.05f);
    // The mesh lies at y 1, and the ball adds its radius.
    EXPECT_NEAR(Height("OnMesh"), 1.5f, 0.05f);
    // Without a collider it falls past the floor for all 5 seconds. The wide tolerance allows for
    // the error of moving in steps.
    EXPECT_NEAR(Height("Bare"), 3.f - 9.81f * 25.f / 2.f, 2.f);
    EXPECT_TRUE(Get<Rigidbody3D>("Box").IsSleeping());

    Object("Floor").SetActive(false);
    RunFor(1.0);
    // The box was asleep, so removing the floor has to wake it.
    EXPECT_LT(Height("Box"), -2.f);
}

TEST_F(Physics3DTest, AFallThroughATriggerOntoTheFloorGivesTheSixCallbacks) {
    // "High" and "Other" stand far to the sides and end above the lowest point of "Low", so they
    // touch neither gate nor floor. They come before and after it in the list, so the callback
    // must pick the collider that really made contact.
    Load(R"({"name": "Gate", "position": [0, 3, 0], "components": {"BoxCollider3D": {"trigger": true}}},
            {"name": "Ball", "position": [0, 5.5, 0], "components": {"Rigidbody3D": {}},
             "children": [{"name": "High", "position": [5, 0.5, 0], "components": {"SphereCollider3D": {"radius": 0.1}}},
                          {"name": "Low", "components": {"SphereCollider3D": {}}},
                          {"name": "Other", "position": [-5, 0.5, 0], "components": {"SphereCollider3D": {"radius": 0.1}}}]})");
    const Ref<Recorder> ball = Object("Ball").AddComponent<Recorder>(),
                        floor = Object("Floor").AddComponent<Recorder>();
    // The fall takes about 1 second, which leaves time to rest on the floor.
    RunFor(1.6);
    Get<Rigidbody3D>("Ball").AddImpulse({0.f, 3.f, 0.f});
    // Short enough that the ball is still in the air, as another landing would add a second "hit
    // Floor".
    RunFor(0.2);
    EXPECT_THAT(ball->calls,
                ElementsAre("into Gate", "inside Gate", "out of Gate", "hit Floor", "on Floor", "off Floor"));
    // The floor hears the child that touched it, and nothing about the gate.
    EXPECT_THAT(floor->calls, ElementsAre("hit Low", "on Low", "off Low"));

    const Collision3D& landing = ball->firstCollision;
    ASSERT_EQ(landing.Contacts().size(), 1u);
    EXPECT_LT(glm::length(landing.Contacts()[0].point), 0.05f);
    EXPECT_GT(landing.Contacts()[0].normal.y, 0.99f);
    // From 5.5 down to 0.5 is a fall of 5: sqrt(2 * 9.81 * 5), about 9.9.
    EXPECT_NEAR(landing.relativeVelocity.y, 9.9f, 0.4f);
    // Each side gets the normal from its own point of view: up for the ball, down for the floor.
    EXPECT_LT(floor->firstCollision.Contacts()[0].normal.y, -0.99f);
}

TEST_F(Physics3DTest, AKinematicBodyFollowsItsTransformPushesOthersAndTripsTriggers) {
    // The pusher hangs 0.1 above the floor, so it touches only the gate and the crate on its way.
    Load(R"({"name": "Gate", "position": [2, 0.5, 0], "components": {"SphereCollider3D": {"trigger": true}}},
            {"name": "Crate", "position": [5, 0.5, 0], "components": {"Rigidbody3D": {}, "BoxCollider3D": {}}},
            {"name": "Pusher", "position": [0, 0.6, 0], "components": {"Rigidbody3D": {"kinematic": true}, "BoxCollider3D": {}}})");
    const Ref<Recorder> gate = Object("Gate").AddComponent<Recorder>();
    // The crate settles first, so the push has to move a body that is already at rest.
    RunFor(3.0);
    // 121 positions from x 0 to 120 * 0.05 = 6, right through the gate and into the crate.
    for (int frame = 0; frame <= 120; ++frame) {
        Object("Pusher").GetTransform().SetPosition({frame * 0.05f, 0.6f, 0.f});
        Step();
    }
    EXPECT_THAT(gate->calls, ElementsAre("into Pusher", "inside Pusher", "out of Pusher"));
    // Exactly the value set last, so the simulation does not write its own result back.
    EXPECT_EQ(Object("Pusher").GetTransform().Position(), Vec3(6.f, 0.6f, 0.f));
    // The two half widths put the crate at about 7, with a little room for overlap.
    EXPECT_GT(Object("Crate").GetTransform().Position().x, 6.8f);
}

TEST_F(Physics3DTest, ACallbackMayDestroyBodiesAndAColliderThatLosesItsBodyStandsFixed) {
    Load(R"({"name": "A", "position": [0, 1, 0], "components": {"Rigidbody3D": {}, "SphereCollider3D": {}}},
            {"name": "B", "position": [3, 9, 0], "components": {"Rigidbody3D": {}, "SphereCollider3D": {}}})");
    Object("A").AddComponent<Recorder>()->onCollision = [] {
        // Only the body goes. The object and its collider stay, and the collider has to stand
        // where it is.
        DestroyImmediate(Object("B").GetComponent<Rigidbody3D>());
        // "A" is the object whose callback is running.
        DestroyImmediate(Object("A"));
    };
    RunFor(2.0);
    EXPECT_FALSE(Scene::FindObject("A"));
    const auto hit = Physics3D::Raycast({{3.f, 20.f, 0.f}, {0.f, -1.f, 0.f}});
    ASSERT_TRUE(hit);
    // The ray meets the top of the sphere, so the collider is still found where its object is.
    EXPECT_NEAR(hit->point.y, Height("B") + 0.5f, 0.02f);
    // "A" lands after falling 0.5, and "B" has fallen as far by then. It stops near 8.5 instead of
    // reaching the floor.
    EXPECT_GT(Height("B"), 8.f);
}

TEST_F(Physics3DTest, RaysFindTheNearestSurfaceWithinTheirLayersAndLengthAsThingsStandNow) {
    Load(
        R"({"name": "Lid", "layer": "Walls", "position": [0, 2, 0], "components": {"MeshCollider3D": {"mesh": "meshes/plane"}}})");
    const Ray down{{0.1f, 5.f, 0.2f}, {0.f, -1.f, 0.f}};
    const auto nameHit = [](std::optional<RaycastHit3D> hit) {
        return hit ? hit->collider->Object().Name() : "nothing";
    };

    const auto hit = Physics3D::Raycast(down);
    ASSERT_EQ(nameHit(hit), "Lid");
    EXPECT_NEAR(hit->distance, 3.f, 1e-3f);
    EXPECT_GT(hit->normal.y, 0.99f);
    // The lid is 3 away, so a ray of 2.9 ends just above it.
    EXPECT_EQ(nameHit(Physics3D::Raycast(down, 2.9f)), "nothing");
    // The mask holds layer 0 alone. The lid is on "Walls", so the ray passes through it.
    EXPECT_EQ(nameHit(Physics3D::Raycast(down, 10.f, LayerMask().With(0))), "Floor");
    EXPECT_EQ(nameHit(Physics3D::Raycast({{0.f, 1.f, 0.f}, {0.f, 1.f, 0.f}})), "nothing") << "the lid's back";

    Object("Lid").GetTransform().SetPosition({3.f, 2.f, 0.f});
    // Moved aside, the lid no longer lies under the ray, which now reaches the floor at 5 without
    // a step between.
    EXPECT_NEAR(Physics3D::Raycast(down).value().distance, 5.f, 0.01f);
    Object("Lid").GetTransform().SetLocalScale(8.f);
    // At 8 wide and centred on x 3, the lid spans -1 to 7 and covers the ray at 0.1 again.
    EXPECT_EQ(nameHit(Physics3D::Raycast(down)), "Lid");
    EXPECT_NEAR(Get<Collider3D>("Lid").WorldBounds().Size().x, 8.f, 1e-3f);

    const Ref<Mesh> none;
    // Without a mesh the collider has no surface, and the ray goes through to the floor.
    Get<MeshCollider3D>("Lid").SetSharedMesh(none);
    EXPECT_EQ(nameHit(Physics3D::Raycast(down)), "Floor");
}

}  // namespace
