/*
 * Sends requests to a server on this machine and checks what the completion callback sees, for an
 * answer as well as for a refusal or a time-out. A request is set up first, then sent, and
 * finishes only through repeated calls of Update.
 */
#include "foundation/FoundationTest.h"
#include "foundation/web/ExtendedWebRequest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace Engine;
using namespace Kestrune::ExtendedWebRequests;
using Testing::LoopbackServer;

class ExtendedWebRequestTest : public Testing::FoundationTest {
protected:
    void SetUp() override {
        Start();
        Engine::WebRequest::Register(Engine::Registry::Current());
    }

    // Sends the request and then, at each poll, advances the engine by a step before asking Update
    // whether the request is done.
    bool Complete(ExtendedWebRequest& request) {
        request.SendWebRequest();
        return Testing::PollUntil([&] { return Step(), request.Update(); });
    }

    // /echo returns the body it was sent and other paths get a 404, but /silent gets no answer, so
    // only the time-out can end that request.
    LoopbackServer m_Server{[](const LoopbackServer::Request& request) -> std::optional<LoopbackServer::Response> {
        if (request.path == "/silent") return std::nullopt;
        return LoopbackServer::Response{request.path == "/echo" ? 200 : 404, request.body};
    }};
};

TEST_F(ExtendedWebRequestTest, TheCallbackGetsTheAnswerAndTheSendersNotes) {
    std::string seen;
    ExtendedPostWebRequest request(m_Server.Url("/echo"), "a=1", [&](ExtendedWebRequest& done) {
        // Appending instead of assigning makes a second callback show up in the final comparison.
        seen += done.GetBlackboard("who") + ":" + done.DownloadHandler();
    });
    request.SetRequestHeader("X-Player", "7");
    request.SetBlackboard("who", "shop");
    request.SetBlackboard("count", 3);
    // Before sending, Update reports that the request is not done, and the callback must not run.
    EXPECT_FALSE(request.Update());

    ASSERT_TRUE(Complete(request));
    EXPECT_EQ(seen, "shop:a=1");
    EXPECT_THAT(m_Server.Requests().at(0).headers, testing::HasSubstr("X-Player: 7"));

    // A key can be set only once, and reading the int stored under count as text fails instead of
    // converting it.
    EXPECT_THROW(request.SetBlackboard("who", "x"), ArgumentError);
    EXPECT_THROW(request.GetBlackboard("count"), InvalidCastError);
    EXPECT_THROW(request.GetBlackboard("other"), KeyNotFoundError);
}

TEST_F(ExtendedWebRequestTest, ARefusalAndATimeOutAreLoggedAndStillCallBack) {
    for (const std::string path : {"/missing", "/silent"}) {
        int calls = 0;
        ExtendedGetWebRequest request(m_Server.Url(path), [&](ExtendedWebRequest&) { ++calls; });
        request.WebRequest().SetTimeout(0.3f);
        ASSERT_TRUE(Complete(request));
        EXPECT_EQ(calls, 1);
        // Exactly one error is expected for each request; the reason after the colon is left open
        // because it differs between the two failures.
        EXPECT_THAT(TakeErrors(),
                    testing::ElementsAre(testing::StartsWith(
                        "[EnginePackageParser] Error while processing web request for " + m_Server.Url(path) + ": ")));
    }
}

}  // namespace
