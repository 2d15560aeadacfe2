#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {

/// The work of one `WebRequest`, on a thread of its own: name look-ups and TLS handshakes take longer than a frame.
class HttpTransfer {
public:
    struct Request {
        std::string url;
        std::optional<std::string> postBody;
        std::vector<std::pair<std::string, std::string>> headers;
        float timeout;
    };

    struct Response {
        int code = 0;
        std::string body;
        std::string error;  ///< Why there was no whole answer; empty when there was.
    };

    explicit HttpTransfer(Request request);

    /// Asks the thread to end, which takes it a few milliseconds. The destructor does so too, and waits.
    void Cancel() { m_Thread.request_stop(); }
    bool IsFinished() const { return m_Finished; }
    /// Only once it is finished.
    Response TakeResponse() { return std::move(m_Response); }

private:
    Response m_Response;
    std::atomic<bool> m_Finished = false;
    std::jthread m_Thread;  ///< Last, so that it ends before what it writes to.
};

}  // namespace Engine
