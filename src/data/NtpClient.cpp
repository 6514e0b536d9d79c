/*
 * Asks a time server for the current time over UDP and turns its answer into local time.
 * GetNetworkTime builds a request with a random stamp, sends it, and waits for a datagram that
 * echoes the stamp. CheckAnswer sorts each datagram into accepted, refused or stray, and
 * ReadAnswer converts an accepted one. The result is left in now, with running at 0 on success and
 * -1 on failure. The call blocks its thread during the name lookup and the wait.
 */
#include "data/NtpClient.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>

#include "engine/Debug.h"

namespace {
constexpr size_t kPacketSize = 48;
constexpr std::uint8_t kClientRequest = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
constexpr std::uint8_t kServerMode = 4;
constexpr std::uint8_t kLeapAlarm = 3;  // the server's clock is not synchronised
constexpr int kMaxStratum = 15;         // 0 is a kiss-o'-death, 16 and above unsynchronised
constexpr size_t kOriginate = 24;
constexpr size_t kTransmitSeconds = 40;
constexpr size_t kTransmitFraction = 44;
constexpr std::int64_t kNtpToUnixSeconds = 2208988800;  // 1900-01-01 to 1970-01-01
constexpr std::uint64_t kEraSeconds = std::uint64_t(1) << 32;

using Packet = std::array<std::uint8_t, kPacketSize>;

std::uint64_t BigEndian32(std::span<const std::uint8_t> data, size_t at) {
    // Each byte is widened before the shift, since a byte of 0x80 or more moved up by 24 would not
    // fit a signed 32-bit int. The caller makes sure that four bytes exist from at.
    return std::uint64_t(data[at]) << 24 | std::uint64_t(data[at + 1]) << 16 |
           std::uint64_t(data[at + 2]) << 8 | std::uint64_t(data[at + 3]);
}

std::uint64_t BigEndian64(std::span<const std::uint8_t> data, size_t at) {
    return BigEndian32(data, at) << 32 | BigEndian32(data, at + 4);
}

void PutBigEndian64(Packet& data, size_t at, std::uint64_t value) {
    // The highest byte goes first: i = 0 shifts by 56, i = 7 by 0.
    for (size_t i = 0; i < 8; ++i) data[at + i] = std::uint8_t(value >> (56 - 8 * i));
}

// The request's transmit stamp: random, so that only the server that got the request can echo it.
std::uint64_t RequestStamp() {
    std::random_device random;
    // One draw gives 32 bits, so two are joined to fill the 64-bit stamp.
    return std::uint64_t(random()) << 32 | random();
}

struct AddressList {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

// Owns the descriptor and closes it on every way out of GetNetworkTime. Copying is barred because
// two owners would close the same number twice. A negative descriptor from a failed call may be
// held and is not closed.
class Socket {
  public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

// Sends the request to the server's first address on a socket connected to it, so that the
// socket takes datagrams from that address and port only; false when the server cannot be
// reached (logged).
bool SendRequest(const Socket& socket, const std::string& host, std::uint16_t port, const Packet& request) {
    addrinfo hints{};
    // Has to match the IPv4 socket that GetNetworkTime opens, or the connect would fail.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); error != 0) {
        engine::Debug::LogError("GetNetworkTime cannot resolve " + host + ": " + gai_strerror(error));
        return false;
    }
    std::unique_ptr<addrinfo, AddressList> addresses(found);
    // Connecting a UDP socket sends nothing; it just fixes the peer, so it must come before send,
    // which names no address.
    if (socket.fd() < 0 || connect(socket.fd(), addresses->ai_addr, addresses->ai_addrlen) != 0 ||
        send(socket.fd(), request.data(), request.size(), 0) != ssize_t(request.size())) {
        engine::Debug::LogError("GetNetworkTime cannot reach " + host);
        return false;
    }
    return true;
}

// Reads datagrams until the server's answer to the request comes or the timeout passes; the
// accepted answer's time, or none.
std::optional<engine::DateTime> AwaitAnswer(const Socket& socket, std::uint64_t requestStamp, int timeoutMs) {
    using std::chrono::steady_clock;
    // Fixed once, so stray datagrams and interrupted waits use up the same time instead of
    // starting it anew. The steady clock is unaffected when the system time is changed.
    const steady_clock::time_point deadline = steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    Packet answer{};
    for (;;) {
        // Rounded up, so that a remaining 0.4 ms becomes a wait of 1 ms rather than ending the
        // wait early.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now()).count();
        pollfd waiting{socket.fd(), POLLIN, 0};
        const int ready = left > 0 ? poll(&waiting, 1, int(left)) : 0;
        // A signal interrupted the wait; the loop works out the time left and waits again.
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            engine::Debug::Log("GetNetworkTime socket.Receive(ntpData) len = 0");
            return std::nullopt;
        }
        const ssize_t length = recv(socket.fd(), answer.data(), answer.size(), 0);
        engine::Debug::Log("GetNetworkTime socket.Receive(ntpData) len = " + std::to_string(length));
        if (length < 0) {
            engine::Debug::LogError(std::string("GetNetworkTime receive failed: ") + std::strerror(errno));
            return std::nullopt;
        }
        // Limited to the bytes just received, since the buffer may still hold the end of an
        // earlier, longer datagram.
        const std::span<const std::uint8_t> received = std::span(answer).first(size_t(length));
        switch (NtpClient::CheckAnswer(received, requestStamp)) {
            case NtpClient::AnswerCheck::accepted:
                return NtpClient::ReadAnswer(received);
            case NtpClient::AnswerCheck::refused:
                engine::Debug::LogError("GetNetworkTime: the server's answer gives no time (mode " +
                                        std::to_string(answer[0] & 7) + ", stratum " +
                                        std::to_string(answer[1]) + ", leap " +
                                        std::to_string(answer[0] >> 6) + ")");
                return std::nullopt;
            case NtpClient::AnswerCheck::stray:
                engine::Debug::Log(
                    "GetNetworkTime: a datagram that answers no request of ours is passed over");
                break;
        }
    }
}
}  // namespace

void NtpClient::Awake() {
    running = -1;
    StartSyncTime();
}

// Takes the device's clock as the starting time, without asking the network.
void NtpClient::StartSyncTime() {
    now = engine::Clock::Now();
    running = 0;
}

void NtpClient::GetNetworkTime() {
    Packet request{};
    request[0] = kClientRequest;
    const std::uint64_t stamp = RequestStamp();
    PutBigEndian64(request, kTransmitSeconds, stamp);
    const Socket socket(::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP));
    std::optional<engine::DateTime> time;
    if (SendRequest(socket, ntpServer, ntpPort, request))
        time = AwaitAnswer(socket, stamp, std::max(1, receiveTimeoutMs));
    // On failure now keeps its earlier value, so running tells whether the last request succeeded.
    if (!time) {
        running = -1;
        return;
    }
    now = *time;
    running = 0;
}

NtpClient::AnswerCheck NtpClient::CheckAnswer(std::span<const std::uint8_t> answer,
                                              std::uint64_t requestStamp) {
    // The length is tested first, which keeps the reads below within the data. A stray datagram
    // lets the wait go on, while a refused answer ends it.
    if (answer.size() < kPacketSize || BigEndian64(answer, kOriginate) != requestStamp)
        return AnswerCheck::stray;
    // The first byte packs leap (2 bits), version (3) and mode (3): 0x1C gives leap 0 and mode 4,
    // which is usable, while 0xDC gives leap 3 and is refused.
    const int leap = answer[0] >> 6;
    const int mode = answer[0] & 7;
    const int stratum = answer[1];
    const bool stamped = BigEndian64(answer, kTransmitSeconds) != 0;
    const bool usable = mode == kServerMode && stratum >= 1 && stratum <= kMaxStratum && leap != kLeapAlarm;
    return usable && stamped ? AnswerCheck::accepted : AnswerCheck::refused;
}

std::optional<engine::DateTime> NtpClient::ReadAnswer(std::span<const std::uint8_t> answer) {
    if (answer.size() < kPacketSize) return std::nullopt;
    std::uint64_t seconds = BigEndian32(answer, kTransmitSeconds);
    std::uint64_t fraction = BigEndian32(answer, kTransmitFraction);
    // Stamps with the top bit clear belong to the era that began in 2036.
    if (seconds < kEraSeconds / 2) seconds += kEraSeconds;
    // The fraction counts 1/2^32 seconds: 0x80000000 * 1000 >> 32 is 500 ms. Rounding down keeps
    // it at 999 or less, so it never carries into the seconds.
    std::uint64_t millis = seconds * 1000 + ((fraction * 1000) >> 32);
    // The seconds are made signed before subtracting, because a stamp from before 1970 gives a
    // negative result. A stamp of 0 becomes 4294967296 above and 2085978496 here, in February
    // 2036.
    engine::DateTime time = engine::Clock::ToLocal(std::int64_t(millis / 1000) - kNtpToUnixSeconds);
    time.millisecond = int(millis % 1000);
    return time;
}
