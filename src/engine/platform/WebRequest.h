#pragma once

#include <memory>
#include <string>

namespace Engine {

class Registry;

/// One HTTP or HTTPS request. It runs off the main thread and its outcome appears at the start of a frame, so it never
/// holds one up. Certificates are verified and redirects followed. Destroying it abandons the transfer.
///
///     auto request = WebRequest::Get("https://example.org/news.json");
///     request.Send();
///     while (!request.IsDone()) co_await NextFrame();
///     if (request.GetResult() == WebRequest::Result::Success) Show(request.Text());
class WebRequest {
public:
    enum class Result {
        InProgress,  ///< Also before it is sent.
        Success,
        ConnectionError,  ///< No answer: a bad address, a refusal, a bad certificate, the time limit, `Abort`.
        ProtocolError,    ///< An answer with a status of 400 or more; its body is there to read.
    };

    static constexpr float DEFAULT_TIMEOUT = 30.f;

    static WebRequest Get(std::string url);
    /// A form POST. `body` is sent as it is; `Url::Escape` prepares its values.
    static WebRequest Post(std::string url, std::string body);

    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    /// Replaces a header of that name. Raises `ArgumentError` for an empty name, or a line break in name or value.
    void SetRequestHeader(std::string name, std::string value);
    /// Seconds of wall-clock time for the whole transfer.
    void SetTimeout(float seconds);
    /// Raises `InvalidOperationError` when the request was sent before, and so do the two above.
    void Send();

    const std::string& Url() const;
    bool IsDone() const { return GetResult() != Result::InProgress; }
    Result GetResult() const;
    /// The HTTP status; 0 without an answer.
    int ResponseCode() const;
    /// The answer's body.
    const std::string& Text() const;
    /// Empty unless it has failed.
    const std::string& ErrorText() const;

    /// A module of its own, to pass to the runtime beside the others; without it `Send` raises `InvalidOperationError`.
    /// A program that leaves it out is spared loading libcurl and the thirty libraries under that at every start.
    static void Register(Registry& registry);

private:
    struct State;

    explicit WebRequest(std::string url);
    State& Unsent();
    static void CollectFinished();

    std::shared_ptr<State> m_State;
};

}  // namespace Engine
