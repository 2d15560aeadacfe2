/*
 * Checks calls from C++ into Java objects and the messages that travel back to components.
 * RegisterNotebook goes to the fixture's base and defines a class in C++ whose objects hold one
 * optional string, so the tests create objects by class name and call methods by name. Messages go
 * the other way, by object and method name, to a spawned Mailbox.
 */
#include "engine/platform/Haptics.h"
#include "engine/platform/Java.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

struct Mailbox : Component {
    void Receive(std::string text) { received.push_back(std::move(text)); }

    std::vector<std::string> received;
};

void RegisterNotebook(Registry& registry) {
    registry.AddComponent<Mailbox>();
    registry.AddMethod("Receive", &Mailbox::Receive);
    const auto construct = [](JavaPeer& notebook) {
        // Each construct call makes its own optional, which the two lambdas share, so a fresh
        // notebook reads null even after another was written.
        auto note = std::make_shared<std::optional<std::string>>();
        notebook.AddMethod("Write", [note](const std::string& text) { *note = text; });
        notebook.AddMethod("Read", [note] { return *note; });
    };
    registry.Add(JavaClassDefinition{.name = "test.Notebook", .construct = construct});
}

struct JavaTest : Testing::EngineTest {
    JavaTest() : EngineTest({RegisterNotebook}) {}
};

TEST_F(JavaTest, EachObjectKeepsItsOwnStateAndNullCrosses) {
    const JavaClass notebooks("test.Notebook");
    const JavaObject written = notebooks.New();
    written.Call("Write", "hello");

    EXPECT_EQ(written.Call<std::string>("Read"), "hello");
    EXPECT_EQ(notebooks.New().Call<std::optional<std::string>>("Read"), std::nullopt);
}

TEST_F(JavaTest, CallsThatFitNothingRaise) {
    const JavaObject notebook = JavaClass("test.Notebook").New();

    EXPECT_THROW(JavaClass("test.Missing"), JavaError);
    EXPECT_THROW(notebook.Call("Erase"), JavaError);
    EXPECT_THROW(notebook.Call("Write"), JavaError);
    EXPECT_THROW(notebook.Call("Write", 3), JavaError);
    EXPECT_THROW(JavaObject().Call("Read"), NullReferenceError);
}

TEST_F(JavaTest, MessagesArriveInTheNextFrameInOrder) {
    const auto mailbox = Spawn<Mailbox>("Post");
    Java::PostMessage("Post", "Receive", "1");
    Java::PostMessage("Nobody", "Receive", "2");
    Java::PostMessage("Post", "Receive", "3");
    EXPECT_TRUE(mailbox->received.empty());

    Step(2);
    EXPECT_THAT(mailbox->received, testing::ElementsAre("1", "3"));
    // The one warning belongs to message "2", whose target does not exist; it holds up neither
    // neighbour.
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

}  // namespace
