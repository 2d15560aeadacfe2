/*
 * Runs web requests and pings against the loopback and checks how each outcome is reported. The
 * fixture owns a small HTTP server whose handler picks its answer by path, and Finish drives a
 * request to its end by stepping the engine, since a request is not done right after Send. The
 * certificate test starts a real TLS server as a child process and waits for its port to accept
 * before it connects. Pings are judged by whether the system lets this process open an ICMP
 * socket.
 */
#include <cstdlib>
#include <filesystem>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/platform/Ping.h"
#include "engine/platform/WebRequest.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace Engine;
using testing::HasSubstr;
using Testing::LoopbackServer;
using Result = WebRequest::Result;

class WebRequestTest : public Testing::EngineTest {
protected:
    WebRequestTest() : EngineTest({WebRequest::Register}) {}

    Result Finish(WebRequest& request) {
        request.Send();
        // Holds even for requests that are bound to fail, such as a file URL: the failure too
        // arrives in a later step, not inside Send.
        EXPECT_FALSE(request.IsDone());
        EXPECT_TRUE(Testing::PollUntil([&] { return Step(), request.IsDone(); }));
        return request.GetResult();
    }

    // No value leaves the request unanswered. Any path not named here echoes the method, a space
    // and the body, so a GET without a body reads "GET " with the trailing space.
    LoopbackServer m_Server{[](const LoopbackServer::Request& request) -> std::optional<LoopbackServer::Response> {
        if (request.path == "/silent") return std::nullopt;
        if (request.path == "/missing") return {{404, "gone"}};
        if (request.path == "/moved") return {{302, "", "Location: /\r\n"}};
        if (request.path == "/to-file") return {{302, "", "Location: file:///etc/hostname\r\n"}};
        return {{200, request.method + " " + request.body}};
    }};
};

TEST_F(WebRequestTest, PostsItsBodyAndHeadersAndReadsTheAnswer) {
    auto request = WebRequest::Post(m_Server.Url(), "a=1&b=2");
    request.SetRequestHeader("x-level", "1");
    request.SetRequestHeader("X-Level", "2");
    EXPECT_THROW(request.SetRequestHeader("X-Level", "3\r\nX-Other: 4"), ArgumentError);

    EXPECT_EQ(Finish(request), Result::Success);
    EXPECT_EQ(request.Text(), "POST a=1&b=2");
    // Header names match without regard to case: the second call replaced the first, name and
    // value. The value with a line break threw and left "2" in place.
    EXPECT_THAT(m_Server.Requests().at(0).headers, testing::AllOf(HasSubstr("X-Level: 2"), Not(HasSubstr("x-level"))));
    EXPECT_THROW(request.Send(), InvalidOperationError);
}

TEST_F(WebRequestTest, TellsAnswersFromFailures) {
    const struct {
        std::string url;
        Result result;
        int code;
        std::string text;
    } cases[] = {
        {m_Server.Url("/moved"), Result::Success, 200, "GET "},
        {m_Server.Url("/missing"), Result::ProtocolError, 404, "gone"},
        {m_Server.Url("/to-file"), Result::ConnectionError, 0, ""},
        {"file:///etc/hostname", Result::ConnectionError, 0, ""},
        {"http://127.0.0.1:1/", Result::ConnectionError, 0, ""},
    };
    // The redirect to "/" is followed and ends as the echoed GET. A redirect to a file URL fails
    // just as asking for one directly does, with code 0 and no text.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.url);
        auto request = WebRequest::Get(expected.url);
        EXPECT_EQ(Finish(request), expected.result);
        EXPECT_EQ(request.ResponseCode(), expected.code);
        EXPECT_EQ(request.Text(), expected.text);
        EXPECT_EQ(request.ErrorText().empty(), expected.result == Result::Success);
    }
}

TEST_F(WebRequestTest, ASilentServerHoldsUpNeitherOtherRequestsNorQuitting) {
    auto endless = WebRequest::Get(m_Server.Url("/silent"));
    endless.SetTimeout(3600.f);
    endless.Send();
    auto limited = WebRequest::Get(m_Server.Url("/silent"));
    limited.SetTimeout(0.05f);

    EXPECT_EQ(Finish(limited), Result::ConnectionError);
    EXPECT_FALSE(endless.IsDone());
    // The endless request still has most of its hour to run, so Stop has to abandon it rather than
    // wait.
    Stop();
}

/// A free port of the loopback, for a server that picks none itself.
int FreePort() {
    // Binding to port 0 lets the system choose a port; getsockname then reads the choice back, in
    // network byte order.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

bool Accepts(int port) {
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    const bool connected = connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(client);
    return connected;
}

TEST_F(WebRequestTest, AServerWhoseCertificateNobodyVouchesForIsRefused) {
    // The build installs the openssl program, which makes the certificate and serves it.
    const std::filesystem::path folder = Application::DataFolder() / "tls";
    std::filesystem::create_directories(folder);
    const std::string cert = (folder / "cert.pem").string(), key = (folder / "key.pem").string();
    ASSERT_EQ(std::system(("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
                           "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
                           key + " -out " + cert + " 2>/dev/null")
                              .c_str()),
              0);
    const int port = FreePort();
    const std::string accept = "127.0.0.1:" + std::to_string(port);
    struct Child {
        // Runs on every way out of the test, including a failed ASSERT, so no server outlives it,
        // and waitpid reaps the process. The guard matters because kill treats 0 and -1 as whole
        // groups of processes, not as one child.
        ~Child() {
            if (pid <= 0) return;
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        pid_t pid;
    } server{fork()};
    if (server.pid == 0) {
        execlp("openssl", "openssl", "s_server", "-quiet", "-www", "-accept", accept.c_str(), "-cert", cert.c_str(),
               "-key", key.c_str(), static_cast<char*>(nullptr));
        // Reached only if execlp fails. _exit ends the child without running the destructors and
        // exit handlers it copied from the test process.
        _exit(127);
    }
    ASSERT_GT(server.pid, 0);
    // The child needs time to start and bind, and a request sent too early would fail for the
    // wrong reason.
    ASSERT_TRUE(Testing::PollUntil([&] { return Accepts(port); }, 10.0));

    auto request = WebRequest::Get("https://" + accept + "/");
    EXPECT_EQ(Finish(request), Result::ConnectionError);
    EXPECT_THAT(request.ErrorText(), HasSubstr("certificate"));
}

bool SystemAllowsPings() {
    // A refused socket is -1, and closing -1 fails as well, so one comparison covers both.
    const auto opens = [](int kind) { return close(socket(AF_INET, kind, IPPROTO_ICMP)) == 0; };
    return opens(SOCK_DGRAM) || opens(SOCK_RAW);
}

TEST(PingTest, TheLoopbackAnswersWhereAllowedAndAMalformedAddressFails) {
    Ping loopback("127.0.0.1");
    EXPECT_TRUE(Testing::PollUntil([&] { return loopback.IsDone(); }, 2.0));
    // Where neither kind of socket opens, the ping must still finish, with a negative time.
    EXPECT_EQ(loopback.RoundTripTime() >= 0, SystemAllowsPings());

    Ping malformed("127.0.0.1; true");
    EXPECT_TRUE(malformed.IsDone());
    EXPECT_LT(malformed.RoundTripTime(), 0);
}

}  // namespace
