/*
 * Tests WebRequest against a small HTTP server on a thread of its own, against local files and
 * against addresses it can't serve. HTTP transfers advance as the test runs engine frames, while
 * file and unservable addresses must be finished when Get returns. The server and the test share
 * only the listening socket, the port and an atomic stop flag.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ServiceTest.h"
#include "engine/WebRequest.h"

using engine::WebRequest;
using engine_services_test::ServiceTest;

namespace {

// An HTTP server on 127.0.0.1 with a few canned answers, one connection at a time.
class LoopbackServer {
  public:
    // The port stays zero in the address, so the system picks a free one and getsockname reads it
    // back. Listening starts before the thread does, so an early connection waits in the queue
    // instead of being refused.
    LoopbackServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener_, raw, size) == 0 && listen(listener_, 8) == 0 &&
            getsockname(listener_, raw, &size) == 0)
            port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // The thread uses the listener until it has seen the flag, so the socket is closed only
        // after the join.
        stop_ = true;
        thread_.join();
        close(listener_);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Long enough to need many reads, and the running numbers make a lost or swapped piece show up
    // in the comparison.
    static std::string LongBody() {
        std::string body;
        for (int i = 0; body.size() < 300000; ++i) body += std::to_string(i) + ' ';
        return body;
    }

  private:
    void Serve() {
        while (!stop_) {
            pollfd ready{listener_, POLLIN, 0};
            // The 20 ms limit brings an idle loop back to the stop flag, which keeps the
            // destructor from hanging.
            if (poll(&ready, 1, 20) <= 0) continue;
            int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            Answer(connection);
            close(connection);
        }
    }

    static void Answer(int connection) {
        std::string request;
        char buffer[4096];
        // A request may arrive in pieces, so it is gathered until the blank line that ends the
        // headers. A client silent for two seconds gets no answer.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd ready{connection, POLLIN, 0};
            if (poll(&ready, 1, 2000) <= 0) return;
            ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, size_t(n));
        }
        // For "GET /hello HTTP/1.1" start is 4 and the next space is at 10, so six characters are
        // taken: "/hello".
        const size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        std::string status = "404 Not Found", extra, body = "not here";
        if (path == "/hello") {
            status = "200 OK";
            body = LongBody();
        } else if (path == "/moved") {
            status = "302 Found";
            extra = "Location: /hello\r\n";
        } else if (path == "/loop") {
            status = "302 Found";
            extra = "Location: /loop\r\n";
        }
        const std::string response = "HTTP/1.1 " + status +
                                     "\r\nContent-Length: " + std::to_string(body.size()) +
                                     "\r\nConnection: close\r\n" + extra + "\r\n" + body;
        // One send may take only part of the response. MSG_NOSIGNAL makes a client that has gone
        // away an error return; otherwise SIGPIPE could end the test program.
        for (size_t sent = 0; sent < response.size();) {
            ssize_t n = send(connection, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += size_t(n);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

struct WebRequestTest : ::testing::Test, ServiceTest {
    // Runs up to 10000 frames with at least 1 ms between them, so the transfer has ten seconds or
    // more. A request that isn't done by then fails the test but is still returned.
    std::shared_ptr<WebRequest> Fetch(const std::string& url) {
        auto request = WebRequest::Get(url, 10);
        EXPECT_TRUE(RunUntil([&] { return request->isDone(); }, 10000)) << url;
        return request;
    }
};

TEST_F(WebRequestTest, HttpGetsFollowRedirectsAndReportFailures) {
    LoopbackServer server;
    struct Case {
        const char* path;
        long code;
        std::string body;
        std::string error;
    };
    // The server has no case for "/missing" and sends its default 404, whose body must stay
    // readable beside the error.
    const std::vector<Case> cases = {
        {"/hello", 200, LoopbackServer::LongBody(), ""},
        {"/moved", 200, LoopbackServer::LongBody(), ""},
        {"/missing", 404, "not here", "HTTP 404"},
    };
    for (const Case& c : cases) {
        auto request = Fetch(server.url(c.path));
        EXPECT_EQ(request->responseCode(), c.code) << c.path;
        EXPECT_EQ(request->text(), c.body) << c.path;
        EXPECT_EQ(request->error(), c.error) << c.path;
        EXPECT_EQ(request->progress(), 1.0f);
    }
    // "/loop" redirects to itself, so the request can end only when the client gives up.
    auto loop = Fetch(server.url("/loop"));
    EXPECT_NE(loop->error().find("redirect"), std::string::npos) << loop->error();
}

TEST_F(WebRequestTest, FileAddressesReadLocalFiles) {
    const auto file = dir.path() / "my notes" / "deal #1.txt";
    engine_services_test::WriteFile(file, "line one\nline two");
    const std::string encoded = (dir.path() / "my%20notes" / "deal%20%231.txt").string();
    // The same file as an escaped path, with a host name, and unescaped. In the last the '#' must
    // count as part of the file name, not as the start of a fragment.
    for (const std::string& url :
         {"file://" + encoded, "file://localhost" + encoded, "file://" + file.string()}) {
        auto request = WebRequest::Get(url);
        // No frame has run since Get, so the file must have been read inside that call.
        ASSERT_TRUE(request->isDone()) << url;
        EXPECT_EQ(request->error(), "") << url;
        EXPECT_EQ(request->responseCode(), 200) << url;
        EXPECT_EQ(request->text(), "line one\nline two") << url;
    }
}

TEST_F(WebRequestTest, UnservableAddressesFailAtOnce) {
    for (const std::string& url :
         {"file://" + (dir.path() / "none.txt").string(), std::string("ftp://127.0.0.1/x"),
          std::string("gopher://127.0.0.1/"), std::string("no address")}) {
        auto request = WebRequest::Get(url);
        ASSERT_TRUE(request->isDone()) << url;
        EXPECT_NE(request->error(), "") << url;
        EXPECT_EQ(request->responseCode(), 0) << url;
        EXPECT_EQ(request->text(), "") << url;
    }
}

TEST_F(WebRequestTest, EndingTheEngineAbortsOpenTransfers) {
    LoopbackServer server;
    auto request = WebRequest::Get(server.url("/hello"));
    // No frame runs between Get and this call, so the transfer is still open. The shared pointer
    // keeps the request readable after the engine has gone.
    StopEngine();
    EXPECT_TRUE(request->isDone());
    EXPECT_NE(request->error().find("aborted"), std::string::npos);
}

}  // namespace
