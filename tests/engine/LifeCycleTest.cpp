/*
 * Checks when the engine calls components and in what order: creation, activity, destruction,
 * copying, messages, delayed calls, scene loads and the phases of a frame. Probe notes its
 * callbacks in s_Calls as "object.call", and can run a given action inside one of them. A test
 * causes something, runs frames with Step or RunFor, and compares what TakeCalls returns.
 * Clockwork does the same for frame phases, in a string of its own.
 */
#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> s_Calls;

// Empties the list as it returns it, so each check covers just the calls since the one before.
std::vector<std::string> TakeCalls() {
    return std::exchange(s_Calls, {});
}

/// Notes its callbacks, and runs `act` inside the one named `actIn`.
class Probe : public Component {
public:
    // Names the fields that scene text can set. The remaining public fields are set by code alone.
    static void Describe(Fields<Probe>& fields) {
        fields.Add("partner", &Probe::partner);
        fields.Add("others", &Probe::others);
        fields.Add("value", &Probe::value);
    }

    void Shout(std::string text) { Note(text); }

    Ref<Probe> partner;
    std::vector<Ref<SceneObject>> others;
    int value = 0;
    // Filled in OnCreate, to show whether the partner's fields were already set at that moment.
    int partnersValueAtCreation = 0;
    std::string actIn;
    std::function<void()> act;

private:
    // Notes the call first, so whatever `act` causes comes later in the list. `act` runs last
    // because it may destroy this very probe, after which no member may be touched. It must be set
    // whenever `actIn` names a call, as an empty std::function throws.
    void Note(const std::string& call) {
        s_Calls.push_back(Object().Name() + "." + call);
        if (call == actIn) act();
    }

    void OnCreate() override {
        if (partner) partnersValueAtCreation = partner->value;
        Note("create");
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// Being a Probe, it has the same fields and callbacks and is found by searches for Probe; its
// creation order of -1 puts it ahead of plain probes.
struct Hub : Probe {
    static constexpr int CREATION_ORDER = -1;
};

class LifeCycleTest : public Testing::EngineTest {
protected:
    // Registers the names by which scene text finds the components and by which messages find
    // Shout.
    LifeCycleTest()
        : EngineTest({[](Registry& registry) {
              registry.AddComponent<Probe>();
              registry.AddComponent<Hub>();
              registry.AddMethod("Shout", &Probe::Shout);
          }}) {}
};

TEST_F(LifeCycleTest, CallbacksFollowActivityAndDestructionWaitsForTheEndOfTheFrame) {
    const auto object = SceneObject::Create("a");
    object->SetActive(false);
    const auto probe = object->AddComponent<Probe>();
    Step();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // Creation and enabling happen at once, inside SetActive; the start waits for the next frame,
    // just before the first update.
    object->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "a.enable"));
    Step();
    probe->SetEnabled(false);
    Step();
    // Enabling again repeats neither the creation nor the start.
    probe->SetEnabled(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.start", "a.update", "a.disable", "a.enable"));

    Destroy(object);
    // Destroy only marks the object: it lives on, and is updated once more, until the frame ends.
    EXPECT_TRUE(probe);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.update", "a.disable", "a.destroy"));
    EXPECT_FALSE(object || probe);
}

TEST_F(LifeCycleTest, ASceneHasAllItsFieldsBeforeAnyCreationAndHubsComeFirst) {
    // "a" refers to "c", which comes later in the text, so reading 7 at its creation takes the
    // fields of the whole scene being set first.
    LoadObjects(R"([{"name": "a", "components": {"Probe": {"partner": "c"}}, "children": [
                        {"name": "b", "components": {"Probe": {"enabled": false}}}]},
                    {"name": "c", "components": {"Hub": {"value": 7}}}])");
    // "c" leads because it is a Hub. "b" is created although its component is disabled, but it is
    // not enabled.
    EXPECT_THAT(TakeCalls(), ElementsAre("c.create", "c.enable", "a.create", "a.enable", "b.create"));
    EXPECT_EQ(Get<Probe>("a").partnersValueAtCreation, 7);
    EXPECT_EQ(Scene::FindComponents<Probe>().size(), 3u);
    EXPECT_EQ(Scene::FindComponent<Hub>(), Object("c").GetComponent<Hub>());
}

TEST_F(LifeCycleTest, AnObjectMayDestroyItselfOrItsParentInsideAnyCallback) {
    const std::size_t liveBefore = Referable::LiveCount();
    for (const char* callback : {"create", "enable", "start", "update", "disable", "destroy"}) {
        for (const bool parentToo : {false, true}) {
            SCOPED_TRACE(callback);
            const auto parent = SceneObject::Create("parent");
            // Kept inactive until the probe is set up; otherwise "create" would have passed before
            // there was anything to do in it.
            parent->SetActive(false);
            const auto child = SceneObject::Create("a", parent->GetTransform());
            const auto probe = child->AddComponent<Probe>();
            probe->actIn = callback;
            probe->act = [&] { DestroyImmediate(parentToo ? parent : child); };
            parent->SetActive(true);
            Step();
            // The "disable" and "destroy" cases act inside this call, as nothing ends the child
            // before it. In the other cases the child may already be gone.
            DestroyImmediate(child);
            Step();

            const std::vector<std::string> calls = TakeCalls();
            EXPECT_EQ(std::ranges::count(calls, "a.destroy"), 1);
            // Compared with each other rather than with 1, since a child destroyed inside "create"
            // need not be enabled at all.
            EXPECT_EQ(std::ranges::count(calls, "a.enable"), std::ranges::count(calls, "a.disable"));
            EXPECT_EQ(!parent, parentToo);
            // Clears away the parent where it survived, so that the live count can return to its
            // starting value.
            DestroyImmediate(parent);
        }
    }
    EXPECT_EQ(Referable::LiveCount(), liveBefore);
}

TEST_F(LifeCycleTest, AnErrorEndsOneCallAndIsLoggedWithThePath) {
    const auto broken = Spawn<Probe>("a");
    broken->actIn = "update";
    // Using an empty Ref throws, which ends this update of "a" while "b" still gets its own.
    broken->act = [] { Ref<Probe>()->Shout(""); };
    Spawn<Probe>("b");
    Step();
    EXPECT_EQ(TakeCalls().back(), "b.update");
    EXPECT_EQ(m_Log.entries.at(0).context, "/a:Probe");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LifeCycleTest, ACopyPointsIntoItselfButKeepsReferencesToTheOutside) {
    // References are paths: "." is the object itself, ".." its parent, "b" its child, and
    // "outside" another root object.
    LoadObjects(R"([{"name": "outside"}, {"name": "a", "position": [1, 2],
        "components": {"Probe": {"partner": "b", "others": ["outside", ".", "b"]}},
        "children": [{"name": "b", "active": false, "components": {"Probe": {"partner": "..", "value": 3}}}]}])");
    const Ref<Probe> copy = Instantiate(Object("a").GetComponent<Probe>(), Object("outside").GetTransform());

    SceneObject& child = copy->GetTransform().Child(0).Object();
    EXPECT_EQ(copy->Object().Path(), "/outside/a");
    EXPECT_EQ(copy->GetTransform().LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(copy->partnersValueAtCreation, 3);
    // The copied child's ".." must lead to the copy; a plain copy of the references would lead
    // back to the original pair.
    EXPECT_EQ(copy->partner->partner, copy);
    EXPECT_EQ(copy->others, (std::vector<Ref<SceneObject>>{Object("outside"), copy->Object(), child}));
    EXPECT_FALSE(child.ActiveSelf());
}

TEST_F(LifeCycleTest, MessagesReachActiveDescendantsAndDelayedCallsEndWithTheirOwner) {
    LoadObjects(R"([{"name": "a", "children": [{"name": "b", "components": {"Hub": {"enabled": false}}},
                                               {"name": "c", "components": {"Probe": {"enabled": false}}}]}])");
    Object("c").SetActive(false);
    // Drops the calls made while loading.
    TakeCalls();
    // "b" hears it although its component is disabled, because its object is active; "c" is
    // skipped as its object is not.
    EXPECT_TRUE(BroadcastMessage(Object("a"), "Shout", "hello"));
    // SendMessage stays with the object itself, and "a" has no component that takes it.
    EXPECT_FALSE(SendMessage(Object("a"), "Shout", "hello"));
    EXPECT_THAT(TakeCalls(), ElementsAre("b.hello"));

    for (const char* name : {"b", "c"}) Get<Probe>(name).Invoke([name] { s_Calls.push_back(name); }, 0.5f);
    // "b" goes at 0.2 s, before its call falls due at 0.5 s. The call of "c" still comes, although
    // its object is inactive.
    Destroy(Object("b"), 0.2f);
    RunFor(0.45);
    EXPECT_THAT(TakeCalls(), ElementsAre("b.destroy"));
    RunFor(0.05);
    EXPECT_THAT(TakeCalls(), ElementsAre("c"));
}

TEST_F(LifeCycleTest, ABackgroundLoadIsHeldUntilAllowedAndSparesSurvivors) {
    std::string objects = R"({"name": "new", "components": {"Probe": {}}})";
    // Enough objects that the load cannot finish in one frame. They are inactive, so they add no
    // calls to the list.
    for (int i = 0; i < 150; ++i) objects += R"(, {"active": false, "components": {"Probe": {}}})";
    WriteAsset("Next.json", R"({"objects": [)" + objects + "]}");
    const auto old = SceneObject::Create("old"), survivor = SceneObject::Create("survivor");
    Scene::KeepAcrossLoads(*survivor);

    SceneLoad load = Scene::LoadAsync("Next");
    load.SetAllowActivation(false);
    Step();
    EXPECT_GT(load.Progress(), 0.f);
    EXPECT_LT(load.Progress(), SceneLoad::READY);
    Step(10);
    // However many frames pass, progress stops at READY until activation is allowed.
    EXPECT_EQ(load.Progress(), SceneLoad::READY);
    EXPECT_FALSE(load.IsDone() || Scene::FindObject("new"));

    load.SetAllowActivation(true);
    Step();
    EXPECT_TRUE(load.IsDone() && survivor && !old);
    EXPECT_THAT(TakeCalls(), ElementsAre("new.create", "new.enable"));
}

struct Clockwork : Component {
    Routine Co_Note() {
        for (;;) {
            // Waits before noting anything, so "routine" marks where in a frame a waiting routine
            // resumes: after the updates and before the late ones.
            co_await NextFrame();
            order += "routine ";
            co_await EndOfFrame();
            order += "end ";
        }
    }

    void OnStart() override { order += "start "; }
    // During a fixed update DeltaTime must be the fixed step, not the length of the frame.
    void OnFixedUpdate() override { order += Time::DeltaTime() == 0.02f ? "fixed " : "wrong "; }
    void OnUpdate() override { order += "update "; }
    void OnLateUpdate() override { order += "late "; }

    std::string order;
};

TEST_F(LifeCycleTest, AFrameRunsItsPhasesInOrderAndALongOneIsCapped) {
    const auto clockwork = Spawn<Clockwork>();
    clockwork->StartRoutine(clockwork->Co_Note());
    // Holds two fixed steps of 0.02 s and leaves 0.005 s, a quarter of a step.
    m_FrameTime = 0.045;
    Step();
    EXPECT_EQ(clockwork->order, "start fixed fixed update routine late end ");
    EXPECT_NEAR(Time::FixedStepFraction(), 0.25f, 1e-4f);

    // A frame of a minute counts as 0.1 s, so the clock goes from 0.045 to 0.145.
    m_FrameTime = 60.0;
    Step();
    EXPECT_NEAR(Time::Now(), 0.145, 1e-6);
}

}  // namespace
