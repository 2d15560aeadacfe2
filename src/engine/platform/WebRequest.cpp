/*
 * Runs web requests as transfers in a shared list and brings their outcomes back to the request
 * objects. `Register` must come first; `Send` then adds a transfer, and `CollectFinished`, run in
 * the input phase, moves a finished response into the request's state. The getters read only that
 * state, so an outcome appears when it is collected and not when the transfer ends.
 */
#include "engine/platform/WebRequest.h"

#include <list>

#include <fmt/format.h>
#include <strings.h>

#include "engine/app/Registry.h"
#include "engine/core/Errors.h"
#include "engine/platform/HttpTransfer.h"

namespace Engine {

struct WebRequest::State {
    /// A transfer outlives an abandoned request until its thread has ended, so that nobody waits for it.
    struct Running {
        Running(const std::shared_ptr<State>& state) : transfer(state->request), owner(state) {}

        HttpTransfer transfer;
        // Weak, so that a running transfer does not keep an abandoned request's state alive.
        std::weak_ptr<State> owner;
    };

    // The status is looked at last and overrides a connection error: 404 gives `ProtocolError` and
    // its own error text, while the body stays.
    void Finish(HttpTransfer::Response answer) {
        constexpr int FIRST_ERROR_STATUS = 400;
        response = std::move(answer);
        result = response.error.empty() ? Result::Success : Result::ConnectionError;
        if (response.code >= FIRST_ERROR_STATUS) {
            result = Result::ProtocolError;
            response.error = fmt::format("HTTP status {}", response.code);
        }
    }

    // A list builds each entry in place and does not move it when others are removed.
    static inline std::list<Running> s_Running;
    static inline bool s_Registered = false;

    HttpTransfer::Request request;
    HttpTransfer::Response response;
    Result result = Result::InProgress;
    bool sent = false;
};

WebRequest::WebRequest(std::string url) : m_State(std::make_shared<State>()) {
    m_State->request = {.url = std::move(url), .timeout = DEFAULT_TIMEOUT};
}

WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

WebRequest WebRequest::Get(std::string url) {
    return WebRequest(std::move(url));
}

WebRequest WebRequest::Post(std::string url, std::string body) {
    WebRequest request(std::move(url));
    request.m_State->request.postBody = std::move(body);
    return request;
}

// Guards each change to the request, since its transfer has been started from these settings once
// it is sent.
WebRequest::State& WebRequest::Unsent() {
    if (m_State->sent) throw InvalidOperationError("The web request has already been sent");
    return *m_State;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    // A line break would end the header early and start another one.
    if (name.empty() || name.find_first_of(":\r\n") != std::string::npos ||
        value.find_first_of("\r\n") != std::string::npos) {
        throw ArgumentError("A request header needs a plain name, and a value of one line");
    }
    auto& headers = Unsent().request.headers;
    // Header names ignore case, so "content-type" replaces "Content-Type".
    std::erase_if(headers, [&](const auto& header) { return strcasecmp(header.first.c_str(), name.c_str()) == 0; });
    headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetTimeout(float seconds) {
    Unsent().request.timeout = seconds;
}

void WebRequest::Send() {
    // Checked before the request is marked, so this error leaves it unsent.
    if (!State::s_Registered) throw InvalidOperationError("The program does not list the module WebRequest::Register");
    Unsent().sent = true;
    State::s_Running.emplace_back(m_State);
}

const std::string& WebRequest::Url() const {
    return m_State->request.url;
}

WebRequest::Result WebRequest::GetResult() const {
    return m_State->result;
}

int WebRequest::ResponseCode() const {
    return m_State->response.code;
}

const std::string& WebRequest::Text() const {
    return m_State->response.body;
}

const std::string& WebRequest::ErrorText() const {
    return m_State->response.error;
}

void WebRequest::CollectFinished() {
    State::s_Running.remove_if([](State::Running& running) {
        const auto owner = running.owner.lock();
        const bool wanted = owner && owner->result == Result::InProgress;
        // An unwanted transfer is cancelled but stays listed until it reports that it has
        // finished, so a later pass removes it.
        if (!wanted) running.transfer.Cancel();
        if (!running.transfer.IsFinished()) return false;
        if (wanted) owner->Finish(running.transfer.TakeResponse());
        return true;
    });
}

void WebRequest::Register(Registry& registry) {
    State::s_Registered = true;
    registry.AddSystem(Phase::Input, CollectFinished);
    // Drops the transfers that are still listed, which would otherwise last until static objects
    // are destroyed.
    registry.AddSystem(Phase::Shutdown, [] { State::s_Running.clear(); });
}

}  // namespace Engine
