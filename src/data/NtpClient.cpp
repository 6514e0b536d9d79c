#include "data/NtpClient.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/Debug.h"

namespace {
constexpr size_t kPacketSize = 48;
constexpr std::uint8_t kClientRequest = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
constexpr size_t kTransmitSeconds = 40;
constexpr size_t kTransmitFraction = 44;
constexpr std::int64_t kNtpToUnixSeconds = 2208988800;  // 1900-01-01 to 1970-01-01
constexpr std::uint64_t kEraSeconds = std::uint64_t(1) << 32;

using Packet = std::array<std::uint8_t, kPacketSize>;

std::uint64_t BigEndian32(std::span<const std::uint8_t> data, size_t at) {
    return std::uint64_t(data[at]) << 24 | std::uint64_t(data[at + 1]) << 16 |
           std::uint64_t(data[at + 2]) << 8 | std::uint64_t(data[at + 3]);
}

struct AddressList {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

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

// Sends the request to the server and waits for the answer; the received length, or 0 or less
// when nothing came (a failure to reach the server is logged). timeoutMs is positive.
ssize_t Query(const std::string& host, std::uint16_t port, int timeoutMs, Packet& data) {
#ifdef __EMSCRIPTEN__
    // A web page has no UDP (the browser would try a WebSocket to a made-up address instead).
    engine::Debug::LogError("GetNetworkTime cannot reach " + host + " from a web page");
    return -1;
#endif
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); error != 0) {
        engine::Debug::LogError("GetNetworkTime cannot resolve " + host + ": " + gai_strerror(error));
        return -1;
    }
    std::unique_ptr<addrinfo, AddressList> addresses(found);
    Socket socket(::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP));
    timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    if (socket.fd() < 0 || setsockopt(socket.fd(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) != 0 ||
        connect(socket.fd(), addresses->ai_addr, addresses->ai_addrlen) != 0 ||
        send(socket.fd(), data.data(), data.size(), 0) != ssize_t(data.size())) {
        engine::Debug::LogError("GetNetworkTime cannot reach " + host);
        return -1;
    }
    return recv(socket.fd(), data.data(), data.size(), 0);
}
}  // namespace

void NtpClient::Awake() {
    running = -1;
    StartSyncTime();
}

void NtpClient::StartSyncTime() {
    now = engine::Clock::Now();
    running = 0;
}

void NtpClient::GetNetworkTime() {
    Packet data{};
    data[0] = kClientRequest;
    ssize_t length = Query(ntpServer, ntpPort, std::max(1, receiveTimeoutMs), data);
    engine::Debug::Log("GetNetworkTime socket.Receive(ntpData) len = " + std::to_string(length));
    const size_t received = size_t(std::max<ssize_t>(length, 0));
    std::optional<engine::DateTime> time = ReadAnswer(std::span(data).first(received));
    if (!time) {
        running = -1;
        return;
    }
    now = *time;
    running = 0;
}

std::optional<engine::DateTime> NtpClient::ReadAnswer(std::span<const std::uint8_t> answer) {
    if (answer.size() < kPacketSize) return std::nullopt;
    std::uint64_t seconds = BigEndian32(answer, kTransmitSeconds);
    std::uint64_t fraction = BigEndian32(answer, kTransmitFraction);
    // Stamps with the top bit clear belong to the era that began in 2036.
    if (seconds < kEraSeconds / 2) seconds += kEraSeconds;
    std::uint64_t millis = seconds * 1000 + ((fraction * 1000) >> 32);
    engine::DateTime time = engine::Clock::ToLocal(std::int64_t(millis / 1000) - kNtpToUnixSeconds);
    time.millisecond = int(millis % 1000);
    return time;
}
