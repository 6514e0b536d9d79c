// The desktop notification service over D-Bus, against a private session bus started for the test
// and a fake notification server on it; skipped where no bus can be started.
#include <fcntl.h>
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "services/DbusNotificationService.h"

extern char** environ;

namespace {

// Serves both as the bus name the server owns and as the interface its signals are sent on.
constexpr const char* kName = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
// Applies to a single wait, not to the whole start: ReadAddress may wait this long again for the
// next byte.
constexpr int kStartWaitMs = 5000;
constexpr int kMaxRounds = 5000;  // of at most a millisecond each
// At a sleep of a millisecond a round, this gives late messages some 50 ms to arrive.
constexpr int kSettleRounds = 50;

// A bus configuration of a session bus that starts no services of its own: the only notification
// service on it is the test's.
constexpr const char* kBusConfig = R"(<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=%s</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/>
  </policy>
</busconfig>)";

// A session bus of its own (dbus-daemon) for one test, listening on a fresh socket; no address
// when it cannot be started.
class SessionBus {
  public:
    // Writes the configuration, starts the bus and waits for its address. A failure at any step
    // leaves address_ empty instead of throwing, and the fixture then skips the test.
    SessionBus() {
        const std::string folder = std::filesystem::temp_directory_path().string();
        std::string config = folder + "/solitaire-bus-XXXXXX";
        // mkstemp replaces the X characters in the string itself, so config names the real file
        // from here on.
        const int configFd = mkstemp(config.data());
        if (configFd < 0) return;
        std::string text = kBusConfig;
        text.replace(text.find("%s"), 2, folder);
        const bool written = write(configFd, text.data(), text.size()) == ssize_t(text.size());
        close(configFd);
        int out[2];
        // With O_CLOEXEC the bus inherits neither pipe end as such, just the copy made on its
        // standard output. Once the bus exits and Start has closed the write end, the reader sees
        // the end of the stream instead of waiting for the timeout.
        if (written && pipe2(out, O_CLOEXEC) == 0) {
            Start("--config-file=" + config, out);
            ReadAddress(out[0]);
            close(out[0]);
        }
        // Removed after ReadAddress has returned: by the time the bus prints its address it has
        // read the file.
        std::filesystem::remove(config);
    }
    ~SessionBus() {
        // The check matters beyond tidiness: kill with a pid of -1 would signal every process this
        // user may signal.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Collects the ended child, which would otherwise stay as a zombie until the test program
        // exits.
        waitpid(pid_, nullptr, 0);
    }
    // A copy would stop and wait for the same process a second time.
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;
    const std::string& address() const { return address_; }

  private:
    // Takes over the write end of the pipe and closes it whether or not the spawn worked; the read
    // end stays with the caller.
    void Start(const std::string& config, const int out[2]) {
        // With --nofork the bus stays the direct child, so pid_ is the process to stop.
        // --print-address sends the address to standard output, which is the pipe.
        const char* argv[] = {"dbus-daemon", "--nofork", "--print-address", config.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // After a failed spawn the content of pid_ is unspecified, so it is set back to -1, the
        // value ReadAddress and the destructor test for.
        if (posix_spawnp(&pid_, "dbus-daemon", &actions, nullptr, const_cast<char**>(argv), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
    }
    // The first line the bus prints; it ends the line once it listens.
    void ReadAddress(int fd) {
        std::string line;
        pollfd waiting{fd, POLLIN, 0};
        char c = 0;
        // Reads byte by byte, so nothing past the newline is consumed. A failed spawn, a timeout
        // or the end of the stream ends the loop with address_ still empty, even if part of a line
        // had come in.
        while (pid_ > 0 && poll(&waiting, 1, kStartWaitMs) > 0 && read(fd, &c, 1) == 1) {
            if (c == '\n') {
                address_ = line;
                return;
            }
            line += c;
        }
    }

    pid_t pid_ = -1;
    std::string address_;
};

// Opens a new connection, not the shared session one, so each caller gets its own unique name on
// the bus. The message bus flag makes GDBus register with the bus, without which it would route
// nothing. Errors are dropped and show as a null result; the caller owns the reference.
GDBusConnection* Connect(const std::string& address) {
    return g_dbus_connection_new_for_address_sync(
        address.c_str(),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
}

// The order of the arguments is what OnCall unpacks by: app, replaced id, icon, summary, body,
// actions, hints, timeout, with the new id as the answer.
constexpr const char* kInterfaceXml = R"(<node><interface name="org.freedesktop.Notifications">
  <method name="Notify">
    <arg direction="in" type="s"/><arg direction="in" type="u"/><arg direction="in" type="s"/>
    <arg direction="in" type="s"/><arg direction="in" type="s"/><arg direction="in" type="as"/>
    <arg direction="in" type="a{sv}"/><arg direction="in" type="i"/><arg direction="out" type="u"/>
  </method>
  <method name="CloseNotification"><arg direction="in" type="u"/></method>
</interface></node>)";

// The notification server: it owns the service's name on the bus, answers Notify with ids from 1
// up (or the id replaced), records the calls, and sends the service's signals. It answers only
// while Dispatch runs.
class FakeNotificationServer {
  public:
    // Holds copies of the strings, because those in the message are valid only while the call is
    // being handled.
    struct Notified {
        std::string app;
        guint32 replaces = 0;
        std::string summary;
        std::string body;
        std::vector<std::string> actions;
    };
    std::vector<Notified> notified;
    std::vector<guint32> closed;

    // The server's own context is the thread's default while it connects and registers, so calls
    // arrive there and wait for Dispatch. It is popped at the end so that a service created later
    // in this thread does not land on it. The name is requested last: whoever sees it on the bus
    // finds the object already in place.
    explicit FakeNotificationServer(const std::string& address) {
        g_main_context_push_thread_default(context_);
        connection_ = Connect(address);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterfaceXml, nullptr);
        static const GDBusInterfaceVTable vtable{OnCall, nullptr, nullptr, {}};
        g_dbus_connection_register_object(connection_, kPath, node->interfaces[0], &vtable, this, nullptr,
                                          nullptr);
        // The registration keeps its own reference to the interface description, so the parsed
        // node can go.
        g_dbus_node_info_unref(node);
        GVariant* reply = g_dbus_connection_call_sync(
            connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "RequestName", g_variant_new("(su)", kName, 4u), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
            kStartWaitMs, nullptr, nullptr);
        g_variant_unref(reply);
        g_main_context_pop_thread_default(context_);
    }
    ~FakeNotificationServer() {
        // The connection is closed and released first; the loop then runs what that left queued in
        // the context before the context itself is released.
        g_dbus_connection_close_sync(connection_, nullptr, nullptr);
        g_object_unref(connection_);
        while (g_main_context_iteration(context_, FALSE)) {
        }
        g_main_context_unref(context_);
    }
    FakeNotificationServer(const FakeNotificationServer&) = delete;
    FakeNotificationServer& operator=(const FakeNotificationServer&) = delete;

    void Dispatch() {
        // FALSE means never wait: the loop handles what is ready and returns, so the service gets
        // its turn in the same thread.
        while (g_main_context_iteration(context_, FALSE)) {
        }
    }
    void Signal(const char* name, GVariant* parameters) { Emit(connection_, name, parameters); }
    // A signal of the service's interface and path, from a connection that does not own the name.
    static void Emit(GDBusConnection* from, const char* name, GVariant* parameters) {
        // Without a destination the signal goes to all who listen. The floating parameters are
        // consumed here, so callers do not release them.
        g_dbus_connection_emit_signal(from, nullptr, kPath, kName, name, parameters, nullptr);
        // The flush sends the signal out before returning, so a caller may release the connection
        // right after, as the stranger's test does.
        g_dbus_connection_flush_sync(from, nullptr, nullptr);
    }

  private:
    // Runs inside Dispatch, on the test's thread, so the records need no lock. The interface
    // declares two methods, and what is not CloseNotification is therefore Notify.
    static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
        auto& self = *static_cast<FakeNotificationServer*>(data);
        if (g_strcmp0(method, "CloseNotification") == 0) {
            guint32 id = 0;
            g_variant_get(parameters, "(u)", &id);
            self.closed.push_back(id);
            g_dbus_method_invocation_return_value(invocation, nullptr);
            return;
        }
        const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        const gchar** actions = nullptr;
        GVariant* hints = nullptr;
        gint32 timeout = 0;
        Notified call;
        // The & formats borrow strings from the message, ^a&s allocates the array but not its
        // strings, and @a{sv} hands over a reference. Hence one g_free for the array, one unref
        // for the hints and nothing for the texts.
        g_variant_get(parameters, "(&su&s&s&s^a&s@a{sv}i)", &app, &call.replaces, &icon, &summary, &body,
                      &actions, &hints, &timeout);
        call.app = app;
        call.summary = summary;
        call.body = body;
        // The array ends with a null pointer and alternates key and label, such as "default" and
        // "Open".
        for (const gchar** action = actions; *action; ++action) call.actions.emplace_back(*action);
        g_free(actions);
        g_variant_unref(hints);
        // A first Notify with replaces 0 gets id 1. One that replaces 1 gets 1 again and leaves
        // lastId_ alone, so ids do not skip.
        const guint32 id = call.replaces != 0 ? call.replaces : ++self.lastId_;
        self.notified.push_back(std::move(call));
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
    }

    GMainContext* context_ = g_main_context_new();
    GDBusConnection* connection_ = nullptr;
    // Raised before use, so 0 is never given out and can keep meaning "replaces nothing".
    guint32 lastId_ = 0;
};

// The warnings logged while it lives.
class Warnings {
  public:
    // The sink holds a pointer to this object, so the destructor must take it out again and copies
    // are forbidden.
    Warnings()
        : sink_(engine::Debug::AddSink([this](engine::LogLevel level, const std::string& line) {
              if (level == engine::LogLevel::Warning) lines.push_back(line);
          })) {}
    ~Warnings() { engine::Debug::RemoveSink(sink_); }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;
    // Declared before sink_ and so constructed before the sink is added; a warning logged at once
    // finds a list to go into.
    std::vector<std::string> lines;

  private:
    int sink_;
};

// Starts a fresh bus for each test, as GoogleTest builds a new fixture every time. The bus comes
// up with the member bus_, so SetUp merely looks at the outcome and skips the test body when there
// is no address.
class DbusNotificationServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (bus_.address().empty()) GTEST_SKIP() << "no D-Bus session bus could be started (dbus-daemon)";
    }
    const std::string& address() const { return bus_.address(); }
    // Polls the service and runs the server (either, if given) until done or a bound of rounds;
    // what the service reported opened meanwhile goes to opened.
    bool RunUntil(NotificationService* service, FakeNotificationServer* server,
                  const std::function<bool()>& done) {
        // Service and server share one thread and take turns; done is asked after both had theirs.
        // It may therefore rely on what this round delivered.
        for (int round = 0; round < kMaxRounds; ++round) {
            if (service)
                for (int id : service->Poll()) opened.push_back(id);
            if (server) server->Dispatch();
            if (done()) return true;
            g_usleep(1000);
        }
        return false;
    }
    // A few rounds more, for what is still on its way.
    void Settle(NotificationService* service, FakeNotificationServer* server) {
        int rounds = 0;
        // The condition just counts: it turns true in round 50, so the result of RunUntil says
        // nothing and is ignored.
        RunUntil(service, server, [&] { return ++rounds == kSettleRounds; });
    }

    // Grows over all RunUntil and Settle calls of a test, so a notification reported twice shows
    // as two entries.
    std::vector<int> opened;

  private:
    SessionBus bus_;
};

TEST_F(DbusNotificationServiceTest, ShowsANotificationInPlaceReportsItsOpeningAndClosesIt) {
    // Created before the service, so the name is owned by the time the first Show goes out.
    FakeNotificationServer server(address());
    const std::unique_ptr<NotificationService> service = MakeDbusNotificationService("Solitaire", address());
    service->Show({10002, "Solitaire", "An unfinished game is waiting for you!"});
    ASSERT_TRUE(RunUntil(service.get(), &server, [&] { return server.notified.size() == 1; }));
    EXPECT_EQ(server.notified[0].app, "Solitaire");
    EXPECT_EQ(server.notified[0].replaces, 0u);
    EXPECT_EQ(server.notified[0].summary, "Solitaire");
    EXPECT_EQ(server.notified[0].body, "An unfinished game is waiting for you!");
    EXPECT_EQ(server.notified[0].actions, (std::vector<std::string>{"default", "Open"}));

    // The 1 is the id the server gave its first notification; the service has to turn it back into
    // the game's own 10002.
    server.Signal("ActionInvoked", g_variant_new("(us)", 1u, "default"));
    ASSERT_TRUE(RunUntil(service.get(), &server, [&] { return !opened.empty(); }));
    EXPECT_EQ(opened, std::vector<int>{10002});

    service->Show({10002, "Solitaire", "again"});
    // The service is deliberately not polled here: the server has answered the second show, but
    // that answer is still unread when Close is called.
    ASSERT_TRUE(RunUntil(nullptr, &server, [&] { return server.notified.size() == 2; }));
    EXPECT_EQ(server.notified[1].replaces, 1u) << "shown in place of the one before";
    service->Close(10002);  // before the server's answer to the new show has come in
    ASSERT_TRUE(RunUntil(service.get(), &server, [&] { return !server.closed.empty(); }));
    // A second close would arrive within these rounds and make the list longer than one.
    Settle(service.get(), &server);
    EXPECT_EQ(server.closed, std::vector<guint32>{1}) << "closed once";
}

TEST_F(DbusNotificationServiceTest, OnlyTheServicesOwnSignalOfItsOwnNotificationOpensTheGame) {
    FakeNotificationServer server(address());
    const std::unique_ptr<NotificationService> service = MakeDbusNotificationService("Solitaire", address());
    service->Show({10001, "Solitaire", "bonus"});
    ASSERT_TRUE(RunUntil(service.get(), &server, [&] { return server.notified.size() == 1; }));

    // A second connection has another unique name, so its signal carries the right path, interface
    // and id but not the right sender.
    GDBusConnection* stranger = Connect(address());
    ASSERT_NE(stranger, nullptr);
    FakeNotificationServer::Emit(stranger, "ActionInvoked", g_variant_new("(us)", 1u, "default"));
    g_object_unref(stranger);
    // Four signals from the right sender that must open nothing: another action, an id never given
    // out, arguments of the wrong type, and the closing of a foreign notification, which must not
    // make the service forget its own.
    server.Signal("ActionInvoked", g_variant_new("(us)", 1u, "snooze"));
    server.Signal("ActionInvoked", g_variant_new("(us)", 7u, "default"));
    server.Signal("ActionInvoked", g_variant_new("(s)", "default"));
    server.Signal("NotificationClosed", g_variant_new("(uu)", 9u, 2u));
    // The genuine signal comes last. Since signals of one sender keep their order, the earlier
    // ones have been handled once this one is reported.
    server.Signal("ActionInvoked", g_variant_new("(us)", 1u, "default"));
    ASSERT_TRUE(RunUntil(service.get(), &server, [&] { return !opened.empty(); }));
    Settle(service.get(), &server);
    EXPECT_EQ(opened, std::vector<int>{10001});

    // After this the service no longer knows id 1, so the Close below has nothing to send to the
    // server.
    server.Signal("NotificationClosed", g_variant_new("(uu)", 1u, 2u));
    Settle(service.get(), &server);
    service->Close(10001);
    Settle(service.get(), &server);
    EXPECT_TRUE(server.closed.empty()) << "closed by the player: nothing left to close";
}

TEST_F(DbusNotificationServiceTest, WithoutAServiceOrABusItWarnsOnceAndGoesOn) {
    struct Case {
        const char* what;
        std::string address;
        const char* warning;
    };
    // A random number in the socket's name makes it all but certain that nothing listens there.
    std::random_device random;
    // The first case uses the fixture's real bus but creates no server, and the bus starts none
    // itself, so nobody owns the name.
    const Case cases[] = {
        {"a bus without a notification service", address(), "the notification service does not answer"},
        {"a bus that is not there", "unix:abstract=solitaire-no-bus-" + std::to_string(random()),
         "the session bus does not answer"},
        {"no session bus", "", "no desktop session bus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Warnings warnings;
        const std::unique_ptr<NotificationService> service =
            MakeDbusNotificationService("Solitaire", c.address);
        // Two shows go out before the first failure is known, so both may fail and must still
        // share one warning.
        service->Show({10002, "Solitaire", "first"});
        service->Show({10001, "Solitaire", "second"});
        ASSERT_TRUE(RunUntil(service.get(), nullptr, [&] { return !warnings.lines.empty(); }));
        Settle(service.get(), nullptr);
        // Calls made after the failure has been reported must neither warn again nor stop the
        // test.
        service->Show({10000, "Solitaire", "third"});
        service->Close(10002);
        Settle(service.get(), nullptr);
        // An assertion, because the next check reads the first element.
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_NE(warnings.lines[0].find(c.warning), std::string::npos) << warnings.lines[0];
        EXPECT_TRUE(opened.empty());
    }
}

}  // namespace
