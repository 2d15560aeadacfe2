/*
 * Serves HTTP on the loopback for tests of web requests. The constructor opens the port and starts
 * a thread, where Serve accepts one connection at a time, reads the request, records it and sends
 * what the handler gives. Only m_Requests is shared under the mutex. PollUntil lets the test wait
 * in real time meanwhile.
 */
#include "support/LoopbackServer.h"

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {
namespace {

bool ReadMore(int connection, std::string& bytes) {
    char buffer[4096];
    // Zero means that the client closed; a negative count is an error or the receive timeout. Both
    // end the request.
    const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
    if (count > 0) bytes.append(buffer, static_cast<std::size_t>(count));
    return count > 0;
}

std::optional<LoopbackServer::Request> ReadRequest(int connection) {
    constexpr std::string_view HEAD_END = "\r\n\r\n";
    constexpr std::string_view LENGTH = "Content-Length: ";

    std::string bytes;
    while (bytes.find(HEAD_END) == std::string::npos) {
        if (!ReadMore(connection, bytes)) return std::nullopt;
    }
    const std::size_t bodyStart = bytes.find(HEAD_END) + HEAD_END.size();
    // The last read may have run past the blank line, so the body starts with those bytes. If "a="
    // of "a=1" came along, the loop below waits for one more byte.
    LoopbackServer::Request request{.headers = bytes.substr(0, bodyStart), .body = bytes.substr(bodyStart)};
    std::istringstream(bytes) >> request.method >> request.path;

    const std::size_t at = request.headers.find(LENGTH);
    // Without a length the body is whatever came with the head.
    const std::size_t length = at == std::string::npos ? 0 : std::stoul(request.headers.substr(at + LENGTH.size()));
    while (request.body.size() < length) {
        if (!ReadMore(connection, request.body)) return std::nullopt;
    }
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : m_Handler(std::move(handler)), m_Listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Lets clients that honour this variable connect directly even where a proxy is set.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The address leaves the port at 0, so the system picks a free one, and getsockname reads back
    // which.
    if (bind(m_Listener, generic, size) || listen(m_Listener, 16) || getsockname(m_Listener, generic, &size)) {
        throw std::runtime_error("Cannot listen on the loopback");
    }
    m_Port = ntohs(address.sin_port);
    // Started last, when all that Serve uses is in place.
    m_Thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Makes the blocked accept fail, which ends Serve. Closing waits for the join, as the thread
    // still uses the descriptor.
    shutdown(m_Listener, SHUT_RDWR);
    m_Thread.join();
    close(m_Listener);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", m_Port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(m_Mutex);
    return m_Requests;
}

void LoopbackServer::Serve() {
    std::vector<int> waiting;
    for (int connection; (connection = accept(m_Listener, nullptr, nullptr)) >= 0;) {
        const timeval patience{.tv_sec = 2};
        // A client that falls silent would otherwise hold up the only thread, and with it the
        // destructor.
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (const auto request = ReadRequest(connection)) {
            {
                const std::lock_guard lock(m_Mutex);
                // Recorded before the answer goes out, so a test that has its response also finds
                // the request. The lock is released before the handler runs.
                m_Requests.push_back(*request);
            }
            const auto response = m_Handler(*request);
            if (!response) {
                // Kept open until the server ends, since closing would tell the client that no
                // answer is coming.
                waiting.push_back(connection);
                continue;
            }
            const std::string bytes =
                fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}",
                            response->status, response->body.size(), response->headers, response->body);
            // With this flag, a client that has gone causes an error here instead of a SIGPIPE
            // that ends the process.
            send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        }
        close(connection);
    }
    for (const int connection : waiting) close(connection);
}

bool PollUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace Testing
