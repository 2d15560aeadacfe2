#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Testing {

/// A small HTTP server on a free port of 127.0.0.1, which answers from a thread of its own.
///
///     LoopbackServer server([](const auto& request) { return LoopbackServer::Response{200, request.body}; });
///     auto request = WebRequest::Post(server.Url("/echo"), "a=1");
///     request.Send();
///     ASSERT_TRUE(PollUntil([&] { return Step(), request.IsDone(); }));
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string headers;  ///< As they came, one a line.
        std::string body;
    };

    struct Response {
        int status = 200;
        std::string body;
        std::string headers;  ///< Whole lines, each with its "\r\n".
    };

    /// Runs on the server's thread. Giving none leaves the client waiting.
    using Handler = std::function<std::optional<Response>(const Request&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    std::string Url(std::string_view path = "/") const;
    /// Oldest first.
    std::vector<Request> Requests() const;

private:
    void Serve();

    Handler m_Handler;
    int m_Listener;
    int m_Port;
    mutable std::mutex m_Mutex;
    std::vector<Request> m_Requests;
    std::thread m_Thread;
};

/// Calls `done` every millisecond until it holds, for at most that much wall-clock time. The network does not follow
/// the frame clock, so `RunUntil` would give up too soon.
[[nodiscard]] bool PollUntil(const std::function<bool()>& done, double seconds = 20.0);

}  // namespace Testing
