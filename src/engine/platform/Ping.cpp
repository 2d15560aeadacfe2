/*
 * Sends one ICMP echo over a non-blocking socket and looks for its answer at each poll. The socket
 * carries the progress: while it is open the answer is awaited, and once it is closed the ping was
 * answered or has failed. Only an answer sets the round trip time.
 */
#include "engine/platform/Ping.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <utility>

#include <arpa/inet.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Engine {
namespace {

struct Echo {
    icmphdr header;
    std::array<std::uint32_t, 2> token;
};

// The Internet checksum, taken while the checksum field is still zero. Folding a carry can give
// another, hence the loop: 0x1ffff becomes 0x10000, and then 1.
std::uint16_t Checksum(const Echo& echo) {
    std::uint32_t sum = 0;
    for (const std::uint16_t word : std::bit_cast<std::array<std::uint16_t, sizeof(Echo) / 2>>(echo)) sum += word;
    while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

}  // namespace

Ping::Ping(const std::string& address) {
    sockaddr_in target{.sin_family = AF_INET};
    if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) return;

    // Ordinary users get the datagram kind where the system allows it; the raw kind needs a privilege.
    constexpr int FLAGS = SOCK_NONBLOCK | SOCK_CLOEXEC;
    m_Socket = socket(AF_INET, SOCK_DGRAM | FLAGS, IPPROTO_ICMP);
    m_Raw = m_Socket < 0;
    if (m_Raw) m_Socket = socket(AF_INET, SOCK_RAW | FLAGS, IPPROTO_ICMP);
    if (m_Socket < 0) return;

    static std::uint32_t s_Sent = 0;
    // The process id tells programs apart, and the counter tells apart the pings of this one.
    m_Token = {static_cast<std::uint32_t>(getpid()), ++s_Sent};
    Echo echo{.header = {.type = ICMP_ECHO}, .token = m_Token};
    echo.header.checksum = Checksum(echo);

    m_SentAt = std::chrono::steady_clock::now();
    const bool connected = connect(m_Socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0;
    if (!connected || send(m_Socket, &echo, sizeof echo, 0) < 0) Close();
}

Ping::~Ping() {
    Close();
}

bool Ping::IsDone() {
    // Packets that are not the answer are dropped until the queue is empty, so one poll can read
    // several.
    while (m_Socket >= 0) {
        std::array<unsigned char, 128> packet{};
        const ssize_t size = recv(m_Socket, packet.data(), packet.size(), 0);
        if (size < 0) {
            if (errno == EAGAIN || errno == EINTR) return false;
            Close();
            break;
        }

        // A raw socket hands over the IP header too, whose first byte holds its length in words.
        const std::size_t start = m_Raw ? (packet[0] & 0x0fu) * 4 : 0;
        // An IP header has at most 15 words, 60 bytes, so the 16 bytes of the echo end within the
        // packet's 128.
        Echo answer;
        std::memcpy(&answer, packet.data() + start, sizeof answer);
        if (answer.header.type == ICMP_ECHOREPLY && answer.token == m_Token) {
            const auto elapsed = std::chrono::steady_clock::now() - m_SentAt;
            // Rounds down, so an answer after 0.9 ms gives 0, which still differs from the
            // negative value for none.
            m_RoundTripTime = static_cast<int>(elapsed / std::chrono::milliseconds(1));
            Close();
        }
    }
    return true;
}

void Ping::Close() {
    if (m_Socket >= 0) close(std::exchange(m_Socket, -1));
}

}  // namespace Engine
