/*
 * Checks the time client against a small UDP server on the loopback address. ClientOf points the
 * client at the server's port; GetNetworkTime() then sends a request, which the server's thread
 * records and passes to the test's script to make the replies. ServerAnswer builds a valid answer
 * that tests use as it is or spoil. The outcome is read from running, 0 for success and -1 for
 * failure, and from now, which may change only on success.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "GameHarness.h"
#include "data/NtpClient.h"
#include "engine/Clock.h"

using testing_support::GameHarness;

namespace {
using Bytes = std::vector<std::uint8_t>;

// One datagram the responder sends back, from its own port or from another one.
struct Reply {
    Bytes bytes;
    bool fromOtherPort = false;
};
// The replies to a request, made from the request's bytes.
using Script = std::function<std::vector<Reply>(const Bytes& request)>;

// The port is left at 0, so the system picks a free one for each socket.
int LoopbackSocket() {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return fd;
}

// A UDP responder on the loopback address: it waits (at most 5 s) for one request and sends the
// replies its script makes of it.
class LoopbackNtpServer {
  public:
    explicit LoopbackNtpServer(Script script) : fd_(LoopbackSocket()), otherFd_(LoopbackSocket()) {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        // Asks which port the system chose, as the client has to be told.
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Without this limit the destructor's join would wait forever if no request came.
        timeval bound{5, 0};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
        // Started last, because the thread uses the sockets set up above.
        thread_ = std::thread([this, script = std::move(script)] { AnswerOnce(script); });
    }
    ~LoopbackNtpServer() {
        // The thread may still be receiving or sending, so it must end before the sockets are
        // closed.
        thread_.join();
        close(fd_);
        close(otherFd_);
    }
    std::uint16_t port() const { return port_; }
    // The request as received; only read once the query has returned.
    const Bytes& request() const { return request_; }

  private:
    void AnswerOnce(const Script& script) {
        sockaddr_in client{};
        socklen_t length = sizeof client;
        std::array<std::uint8_t, 64> buffer{};
        const ssize_t received =
            recvfrom(fd_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&client), &length);
        // A timeout gives -1 and leaves the request empty.
        if (received <= 0) return;
        request_.assign(buffer.begin(), buffer.begin() + received);
        // The replies go out in the order of the script, which the test with strays depends on.
        for (const Reply& reply : script(request_))
            sendto(reply.fromOtherPort ? otherFd_ : fd_, reply.bytes.data(), reply.bytes.size(), 0,
                   reinterpret_cast<sockaddr*>(&client), length);
    }

    int fd_;
    int otherFd_;
    std::uint16_t port_ = 0;
    Bytes request_;
    std::thread thread_;
};

// NTP counts seconds from 1900, and 2208988800 is the distance to 1970. The sum, 3976257600, still
// fits in 32 bits unsigned.
constexpr std::uint32_t kNtpOf2026 = 1767268800u + 2208988800u;  // 2026-01-01 12:00:00 UTC

void Put32(Bytes& packet, size_t at, std::uint32_t value) {
    // Writes the highest byte first, as network order demands: 0x01020304 becomes 1, 2, 3, 4.
    for (size_t i = 0; i < 4; ++i) packet[at + i] = std::uint8_t(value >> (24 - 8 * i));
}

// A synchronised server's answer to the request: version 4, server mode, stratum 2, the request's
// transmit stamp echoed as the originate stamp, and the given transmit stamp.
Bytes ServerAnswer(const Bytes& request, std::uint32_t seconds, std::uint32_t fraction = 0) {
    Bytes answer(48, 0);
    // 0x24 is binary 00 100 100: leap 0, version 4, mode 4.
    answer[0] = 0x24;
    answer[1] = 2;
    // Bytes 40 to 47 of the request go to 24 to 31 of the answer, so the request must be at least
    // 48 bytes long.
    std::copy(request.begin() + 40, request.begin() + 48, answer.begin() + 24);
    Put32(answer, 40, seconds);
    Put32(answer, 44, fraction);
    return answer;
}

// Points the client at the responder.
NtpClient& ClientOf(const LoopbackNtpServer& server, int timeoutMs) {
    NtpClient& ntp = *NtpClient::Instance();
    ntp.ntpServer = "127.0.0.1";
    ntp.ntpPort = server.port();
    ntp.receiveTimeoutMs = timeoutMs;
    return ntp;
}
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
    LoopbackNtpServer server([](const Bytes& request) {
        // 75 seconds after noon is 12:01:15, and 0x80000000 is half of 2^32, so 500 ms. The local
        // offset of one hour makes it 13:01:15.500.
        return std::vector<Reply>{{ServerAnswer(request, kNtpOf2026 + 75, 0x80000000u)}};
    });
    NtpClient& ntp = ClientOf(server, 5000);
    // Starting from the failure value shows that the query itself sets 0.
    ntp.running = -1;
    ntp.GetNetworkTime();
    EXPECT_EQ(ntp.running, 0);
    EXPECT_EQ(ntp.now, (engine::DateTime{2026, 1, 1, 13, 1, 15, 500}));
    ASSERT_EQ(server.request().size(), 48u);
    // 0x1B is binary 00 011 011: leap 0, version 3, mode 3, a client's request.
    EXPECT_EQ(server.request()[0], 0x1B);
}

TEST(NtpClient, StraysBeforeTheServersAnswerArePassedOver) {
    GameHarness h;
    LoopbackNtpServer server([](const Bytes& request) {
        Bytes otherRequest = ServerAnswer(request, kNtpOf2026 + 3600);
        // Byte 24 begins the echoed stamp, so this answer no longer matches the request. Its time
        // is an hour ahead, which would show in now if it were taken.
        otherRequest[24] ^= 0xFF;
        return std::vector<Reply>{{Bytes(47, 0)}, {otherRequest}, {ServerAnswer(request, kNtpOf2026)}};
    });
    NtpClient& ntp = ClientOf(server, 5000);
    ntp.GetNetworkTime();
    EXPECT_EQ(ntp.running, 0);
    EXPECT_EQ(ntp.now, (engine::DateTime{2026, 1, 1, 12, 0, 0, 0}));
}

TEST(NtpClient, AHostileOrBrokenAnswerFailsTheQueryAndKeepsTheDate) {
    struct Case {
        const char* what;
        // Left empty, the answer is sent unchanged.
        std::function<void(Bytes& answer)> spoil;  // turns the server's answer into this case's
        bool fromOtherPort = false;
        bool silent = false;
    };
    // Each case spoils one property of a valid answer. Mode sits in the low three bits of byte 0,
    // so 0x23 is mode 3 and 0x25 mode 5, while 0xC0 sets both leap bits. Byte 31 is the last of
    // the echoed stamp, so a difference of one bit there must be noticed.
    const Case cases[] = {
        {"no answer at all", {}, false, true},
        {"an empty datagram", [](Bytes& a) { a.clear(); }},
        {"an answer cut short to 47 bytes", [](Bytes& a) { a.resize(47); }},
        {"a whole answer from another port", {}, true},
        {"an answer to another request", [](Bytes& a) { a[31] ^= 1; }},
        {"the request sent back in client mode", [](Bytes& a) { a[0] = 0x23; }},
        {"a broadcast instead of a server's answer", [](Bytes& a) { a[0] = 0x25; }},
        {"a kiss-o'-death (stratum 0, RATE)",
         [](Bytes& a) {
             a[1] = 0;
             std::copy_n("RATE", 4, a.begin() + 12);
         }},
        {"a server whose clock is not synchronised (leap 3)", [](Bytes& a) { a[0] |= 0xC0; }},
        {"stratum 16", [](Bytes& a) { a[1] = 16; }},
        {"no transmit stamp", [](Bytes& a) { std::fill(a.begin() + 40, a.end(), 0); }},
    };
    GameHarness h;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Capturing c by reference works because the server's destructor joins the thread before
        // the loop moves on.
        LoopbackNtpServer server([&c](const Bytes& request) {
            if (c.silent) return std::vector<Reply>{};
            // The answer lies 40 days ahead, so taking it by mistake would visibly change the
            // date.
            Bytes answer = ServerAnswer(request, kNtpOf2026 + 86400 * 40);
            if (c.spoil) c.spoil(answer);
            return std::vector<Reply>{{answer, c.fromOtherPort}};
        });
        // The wait is short because the silent case can only end by running out of time.
        NtpClient& ntp = ClientOf(server, 300);
        ntp.StartSyncTime();
        // Taken after StartSyncTime(), so that the comparison covers the query alone.
        const engine::DateTime before = ntp.now;
        ntp.GetNetworkTime();
        EXPECT_EQ(ntp.running, -1);
        EXPECT_EQ(ntp.now, before);
    }
}
