#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace Engine {

/// One ICMP echo, sent by the constructor and polled; nothing here waits. An echo that nobody answers is never done,
/// so the caller sets the time limit. One that cannot be sent (the system forbids it, there is no route, the address is
/// not in dotted IPv4 form) has failed at once.
class Ping {
public:
    explicit Ping(const std::string& address);
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;
    ~Ping();

    /// Looks for the answer.
    bool IsDone();
    /// Milliseconds until `IsDone` saw the answer; negative before that, and after a failure.
    int RoundTripTime() const { return m_RoundTripTime; }

private:
    /// The echo's payload, which tells its answer from those to other programs.
    using Token = std::array<std::uint32_t, 2>;

    void Close();

    int m_Socket = -1;
    bool m_Raw = false;
    Token m_Token{};
    std::chrono::steady_clock::time_point m_SentAt;
    int m_RoundTripTime = -1;
};

}  // namespace Engine
