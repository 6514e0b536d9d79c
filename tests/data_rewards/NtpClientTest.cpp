#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <thread>

#include "GameHarness.h"
#include "data/NtpClient.h"
#include "engine/Clock.h"

using testing_support::GameHarness;

namespace {
// A UDP socket on the loopback address that answers one request with the given transmit stamp,
// or never when answer is false.
class LoopbackNtpServer {
  public:
    LoopbackNtpServer(bool answer, std::uint32_t seconds, std::uint32_t fraction) {
        fd_ = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        if (answer) thread_ = std::thread([=, this] { AnswerOnce(seconds, fraction); });
    }
    ~LoopbackNtpServer() {
        if (thread_.joinable()) thread_.join();
        close(fd_);
    }
    std::uint16_t port() const { return port_; }
    std::uint8_t firstRequestByte() const { return request_[0]; }
    ssize_t requestLength() const { return requestLength_; }

  private:
    void AnswerOnce(std::uint32_t seconds, std::uint32_t fraction) {
        sockaddr_in client{};
        socklen_t length = sizeof client;
        requestLength_ =
            recvfrom(fd_, request_.data(), request_.size(), 0, reinterpret_cast<sockaddr*>(&client), &length);
        std::array<std::uint8_t, 48> reply{};
        for (int i = 0; i < 4; ++i) {
            reply[size_t(40 + i)] = std::uint8_t(seconds >> (24 - 8 * i));
            reply[size_t(44 + i)] = std::uint8_t(fraction >> (24 - 8 * i));
        }
        sendto(fd_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&client), length);
    }

    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::array<std::uint8_t, 64> request_{};
    ssize_t requestLength_ = 0;
    std::thread thread_;
};

constexpr std::uint32_t kNtpOf2026 = 1767268800u + 2208988800u;  // 2026-01-01 12:00:00 UTC
}  // namespace

TEST(NtpClient, StartsOnTheDeviceTime) {
    GameHarness h;
    NtpClient& ntp = *NtpClient::Instance();
    EXPECT_EQ(ntp.running, 0);
    EXPECT_EQ(ntp.now.Date(), engine::Clock::Now().Date());
}

TEST(NtpClient, TheNetworkQueryReadsTheServersTransmitTimeInLocalTime) {
    GameHarness h;
    h.clock().SetLocalOffset(3600);
    NtpClient& ntp = *NtpClient::Instance();
    LoopbackNtpServer server(true, kNtpOf2026 + 75, 0x80000000u);
    ntp.ntpServer = "127.0.0.1";
    ntp.ntpPort = server.port();
    ntp.running = -1;
    ntp.GetNetworkTime();
    EXPECT_EQ(ntp.running, 0);
    EXPECT_EQ(ntp.now, (engine::DateTime{2026, 1, 1, 13, 1, 15, 500}));
    EXPECT_EQ(server.requestLength(), 48);
    EXPECT_EQ(server.firstRequestByte(), 0x1B);
}

TEST(NtpClient, ASilentServerFailsTheQueryAndKeepsTheDate) {
    GameHarness h;
    NtpClient& ntp = *NtpClient::Instance();
    engine::DateTime before = ntp.now;
    LoopbackNtpServer server(false, 0, 0);
    ntp.ntpServer = "127.0.0.1";
    ntp.ntpPort = server.port();
    ntp.receiveTimeoutMs = 50;
    ntp.GetNetworkTime();
    EXPECT_EQ(ntp.running, -1);
    EXPECT_EQ(ntp.now, before);
}
