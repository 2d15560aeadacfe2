#include "engine/core/Errors.h"
#include "engine/core/Event.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using EventTest = Testing::EngineTest;

struct IShape {
    virtual ~IShape() = default;
    int corners = 4;
};

struct Square : IShape, Referable {};

TEST(Ref, AStaleHandleStaysFalseWhenItsSlotIsReusedAndThrowsWhenUsed) {
    auto first = std::make_unique<Square>();
    const Ref<IShape> stale = first.get();
    const std::int64_t id = first->InstanceId();
    EXPECT_EQ(stale->corners, 4);

    first.reset();
    Square second;
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale, nullptr);
    EXPECT_NE(second.InstanceId(), id);
    EXPECT_THROW(static_cast<void>(stale->corners), NullReferenceError);
}

TEST(Ref, HandlesSurviveTheTableGrowing) {
    Square early;
    const Ref<Square> handle = early;
    const std::vector<Square> many(20'000);
    EXPECT_EQ(handle.Get(), &early);
}

TEST_F(EventTest, ARaiseSkipsWhoeverLeftDuringItAndWhoeverJoined) {
    Event<int> event;
    std::vector<std::string> heard;
    Referable first, leaver, joiner;
    auto doomed = std::make_unique<Referable>();
    event.Subscribe(first, [&](int) {
        heard.push_back("first");
        event.Unsubscribe(first);
        event.Unsubscribe(leaver);
        doomed.reset();
        event.Subscribe(joiner, [&](int value) { heard.push_back("joiner " + std::to_string(value)); });
    });
    event.Subscribe(leaver, [&](int) { heard.push_back("leaver"); });
    event.Subscribe(doomed.get(), [&](int) { heard.push_back("doomed"); });
    {
        const Subscription scoped = event.SubscribeScoped([&](int) { heard.push_back("scoped"); });
        event.Raise(1);
    }
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre("first", "scoped", "joiner 2"));
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST_F(EventTest, TheOthersAreStillCalledAfterAnErrorOrTheEventsOwnEnd) {
    auto event = std::make_unique<Event<>>();
    const auto object = SceneObject::Create("Listener");
    int calls = 0;
    event->Subscribe(object, [] { throw Error("broken"); });
    event->Subscribe(object, [&] { event.reset(); });
    event->Subscribe(object, [&] { ++calls; });
    event->Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m_Log.entries.at(0).context, "/Listener");
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

}  // namespace
