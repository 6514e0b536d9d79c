/*
 * Shows desktop notifications by calling the freedesktop service over D-Bus through GIO, without
 * blocking the caller. The constructor starts connecting, Show queues or sends, and Close
 * withdraws. Answers and signals are handled only while Poll, or the destructor, runs the object's
 * own main context, so Poll has to be called regularly. The map shown_ ties the caller's ids to
 * the server's, and numbered Shows tell a current answer from an outdated one. The count in
 * pending_ keeps the object alive until its callbacks have run.
 */
#include "services/DbusNotificationService.h"

#include <gio/gio.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "engine/Debug.h"

namespace {
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr const char* kOpenAction = "default";  // a click on the notification itself
// A call that takes longer ends with an error, which reaches its callback like any other failure.
constexpr int kCallTimeoutMs = 5000;
// Bounds the work of one Poll, so that a burst of bus traffic cannot hold up the caller. The rest
// waits for the next Poll.
constexpr int kMaxDispatchesPerPoll = 64;
constexpr int kMaxShutdownWaits = 2000;  // of a millisecond each

// Text as D-Bus carries it: valid UTF-8.
std::string Utf8(const std::string& text) {
    // GVariant accepts only valid UTF-8 as a string, so text from outside is repaired here first,
    // with bad bytes replaced.
    if (g_utf8_validate(text.data(), gssize(text.size()), nullptr)) return text;
    gchar* valid = g_utf8_make_valid(text.data(), gssize(text.size()));
    std::string out(valid);
    g_free(valid);
    return out;
}

// The desktop session's bus: the address its session gives, else the login session's socket.
std::string SessionBusAddress() {
    // A variable that is set but empty counts as not set.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return {};
    const std::string socket = std::string(runtime) + "/bus";
    struct stat info {};
    // Without a real socket at that path the result is empty, which the constructor takes to mean
    // that there is no bus.
    if (stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return {};
    // Some characters, such as the comma, have a meaning of their own in a D-Bus address. A plain
    // path like /run/user/1000/bus comes through unchanged and gives
    // "unix:path=/run/user/1000/bus".
    gchar* escaped = g_dbus_address_escape_value(socket.c_str());
    std::string address = std::string("unix:path=") + escaped;
    g_free(escaped);
    return address;
}

// Tells the cancelling done by the destructor from a real failure, so that shutdown logs no
// warning.
bool Cancelled(const GError* error) {
    return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
}

class DbusNotificationService final : public NotificationService {
  public:
    DbusNotificationService(const std::string& appName, const std::string& address);
    ~DbusNotificationService() override;
    // Pending callbacks hold a raw pointer to this object, so it must stay at one address.
    DbusNotificationService(const DbusNotificationService&) = delete;
    DbusNotificationService& operator=(const DbusNotificationService&) = delete;

    void Show(const DesktopNotification& notification) override;
    void Close(int id) override;
    std::vector<int> Poll() override;

  private:
    // A notification on the screen or on its way there: the server's id (0 until it first
    // answers), the Show it came from, and whether the server has answered that Show.
    struct Shown {
        guint32 serverId = 0;
        unsigned show = 0;
        bool answered = false;
    };
    // What an answer to Notify needs to know.
    struct NotifyCall {
        DbusNotificationService* self;
        int id;
        // Compared with Shown::show to see whether a later Show has overtaken this call.
        unsigned show;
    };

    // Runs start with this service's context as the thread's default: the answers to the calls
    // it starts come to Poll.
    template <class F>
    void InContext(F start) {
        g_main_context_push_thread_default(context_);
        start();
        g_main_context_pop_thread_default(context_);
    }
    void Notify(const DesktopNotification& notification);
    void CloseOnServer(guint32 serverId);
    void Unavailable(const std::string& why);
    bool cancelled() const { return g_cancellable_is_cancelled(cancellable_); }

    static void OnConnected(GObject*, GAsyncResult* result, gpointer data);
    static void OnNotified(GObject* source, GAsyncResult* result, gpointer data);
    static void OnClosed(GObject* source, GAsyncResult* result, gpointer data);
    static void OnOwner(GDBusConnection*, const gchar*, const gchar* owner, gpointer data);
    static void OnNoOwner(GDBusConnection*, const gchar*, gpointer data);
    static void OnSignal(GDBusConnection*, const gchar* sender, const gchar*, const gchar*,
                         const gchar* signal, GVariant* parameters, gpointer data);
    static void OnWatchEnded(gpointer data);

    std::string appName_;
    // A context of its own keeps the callbacks off the program's other main loops. They run inside
    // Poll on the calling thread, so the members need no lock.
    GMainContext* context_ = g_main_context_new();
    GCancellable* cancellable_ = g_cancellable_new();
    GDBusConnection* connection_ = nullptr;
    bool connecting_ = false;
    // Raised before each call or watch starts and lowered once in its final callback. A missed
    // decrement makes the destructor wait in vain, and a missed increment lets it free the object
    // too early.
    int pending_ = 0;  // answers still to come, and ends of watches
    guint ownerWatch_ = 0;
    std::vector<guint> subscriptions_;
    std::string owner_;  // the unique bus name of the service, the only sender of its signals
    std::vector<DesktopNotification> waiting_;  // shown while the connection was being made
    std::map<int, Shown> shown_;
    // Numbers the Shows across all ids.
    unsigned shows_ = 0;
    std::vector<int> opened_;
    bool unavailableLogged_ = false;
};

DbusNotificationService::DbusNotificationService(const std::string& appName, const std::string& address)
    : appName_(Utf8(appName)) {
    // Neither connected nor connecting from here on, so later Shows are dropped.
    if (address.empty()) {
        Unavailable("no desktop session bus");
        return;
    }
    connecting_ = true;
    ++pending_;
    InContext([&] {
        // When connecting by address, GIO must be told that the other end is a message bus, so
        // that it registers there and receives a unique name.
        g_dbus_connection_new_for_address(
            address.c_str(),
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, cancellable_, OnConnected, this);
    });
}

DbusNotificationService::~DbusNotificationService() {
    // Cancelling and ending the watches only queues their last callbacks. The loop below runs
    // them, and only afterwards may the connection, the cancellable and the context be released.
    // Idle turns sleep a millisecond each, so the wait is limited to about two seconds.
    g_cancellable_cancel(cancellable_);
    if (ownerWatch_) g_bus_unwatch_name(ownerWatch_);
    for (guint subscription : subscriptions_) g_dbus_connection_signal_unsubscribe(connection_, subscription);
    // Cancelled calls answer at once, and every callback that holds this must run before it goes.
    // A bus that stalls even that is left behind: nothing runs this context again.
    for (int i = 0; pending_ > 0 && i < kMaxShutdownWaits; ++i)
        if (!g_main_context_iteration(context_, FALSE)) g_usleep(1000);
    if (connection_) g_object_unref(connection_);
    g_object_unref(cancellable_);
    g_main_context_unref(context_);
}

void DbusNotificationService::Show(const DesktopNotification& notification) {
    if (connection_) {
        Notify(notification);
    } else if (connecting_) {
        // Only the latest Show of an id is kept while connecting, so an outdated text is never
        // sent.
        std::erase_if(waiting_, [&](const DesktopNotification& n) { return n.id == notification.id; });
        waiting_.push_back(notification);
    }
}

void DbusNotificationService::Close(int id) {
    // A notification still waiting for the connection is simply forgotten, as the server has not
    // heard of it.
    std::erase_if(waiting_, [id](const DesktopNotification& n) { return n.id == id; });
    auto it = shown_.find(id);
    if (it == shown_.end()) return;
    // Before the server has answered the last Show, its answer closes it.
    if (it->second.answered) CloseOnServer(it->second.serverId);
    // With the entry gone, OnNotified sees that a late answer is no longer wanted.
    shown_.erase(it);
}

std::vector<int> DbusNotificationService::Poll() {
    // FALSE means not to block: the loop ends as soon as nothing is ready.
    for (int i = 0; i < kMaxDispatchesPerPoll && g_main_context_iteration(context_, FALSE); ++i) {
    }
    // Hands over the ids and empties the list, so each click is reported once.
    return std::exchange(opened_, {});
}

void DbusNotificationService::Notify(const DesktopNotification& notification) {
    // An existing entry keeps its server id, which is sent as the id to replace. The first Show of
    // id 7 sends 0 and gets, say, 42; the next one sends 42, and the server updates that
    // notification instead of adding another.
    Shown& shown = shown_[notification.id];
    shown.show = ++shows_;
    shown.answered = false;
    GVariantBuilder actions;
    g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
    // Actions go as pairs, a key and then its label.
    g_variant_builder_add(&actions, "s", kOpenAction);
    g_variant_builder_add(&actions, "s", "Open");
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    const std::string title = Utf8(notification.title);
    const std::string body = Utf8(notification.body);
    // The call consumes both builders, and g_dbus_connection_call takes over the floating result,
    // so none of them is freed here. The final -1 leaves the display time to the server.
    GVariant* parameters = g_variant_new("(susssasa{sv}i)", appName_.c_str(), shown.serverId, "",
                                         title.c_str(), body.c_str(), &actions, &hints, -1);
    ++pending_;
    // Owned by the pending call until OnNotified takes it back, which also happens on failure or
    // cancellation.
    auto* call = new NotifyCall{this, notification.id, shown.show};
    InContext([&] {
        g_dbus_connection_call(connection_, kService, kPath, kInterface, "Notify", parameters,
                               G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, cancellable_,
                               OnNotified, call);
    });
}

void DbusNotificationService::CloseOnServer(guint32 serverId) {
    ++pending_;
    InContext([&] {
        g_dbus_connection_call(connection_, kService, kPath, kInterface, "CloseNotification",
                               g_variant_new("(u)", serverId), nullptr, G_DBUS_CALL_FLAGS_NONE,
                               kCallTimeoutMs, cancellable_, OnClosed, this);
    });
}

void DbusNotificationService::Unavailable(const std::string& why) {
    // Logs only the first reason, so that a desktop without the service does not fill the log.
    if (std::exchange(unavailableLogged_, true)) return;
    engine::Debug::LogWarning("Notifications: " + why + "; notifications are not shown on this desktop");
}

void DbusNotificationService::OnConnected(GObject*, GAsyncResult* result, gpointer data) {
    auto& self = *static_cast<DbusNotificationService*>(data);
    --self.pending_;
    self.connecting_ = false;
    GError* error = nullptr;
    GDBusConnection* connection = g_dbus_connection_new_for_address_finish(result, &error);
    // The connection may have succeeded just before the destructor cancelled it. It is then
    // released here and never stored.
    if (!connection || self.cancelled()) {
        if (connection) g_object_unref(connection);
        if (error && !Cancelled(error))
            self.Unavailable(std::string("the session bus does not answer (") + error->message + ")");
        if (error) g_error_free(error);
        self.waiting_.clear();
        return;
    }
    self.connection_ = connection;
    self.InContext([&] {
        ++self.pending_;
        // Signals carry the sender's unique name, not the well-known one, so the current owner has
        // to be tracked to recognise them.
        self.ownerWatch_ = g_bus_watch_name_on_connection(connection, kService, G_BUS_NAME_WATCHER_FLAGS_NONE,
                                                          OnOwner, OnNoOwner, &self, OnWatchEnded);
        for (const char* signal : {"ActionInvoked", "NotificationClosed"}) {
            // Each subscription counts as pending until its OnWatchEnded has run.
            ++self.pending_;
            self.subscriptions_.push_back(
                g_dbus_connection_signal_subscribe(connection, kService, kInterface, signal, kPath, nullptr,
                                                   G_DBUS_SIGNAL_FLAGS_NONE, OnSignal, &self, OnWatchEnded));
        }
    });
    // Sent after subscribing, so that the bus knows which signals are wanted before the first
    // notification goes out.
    for (const DesktopNotification& notification : std::exchange(self.waiting_, {}))
        self.Notify(notification);
}

void DbusNotificationService::OnNotified(GObject* source, GAsyncResult* result, gpointer data) {
    // Frees the call on every way out.
    const std::unique_ptr<NotifyCall> call(static_cast<NotifyCall*>(data));
    DbusNotificationService& self = *call->self;
    --self.pending_;
    GError* error = nullptr;
    GVariant* answer = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
    const auto it = self.shown_.find(call->id);
    // False if the notification was closed or shown again since this call started.
    const bool current = it != self.shown_.end() && it->second.show == call->show;
    if (!answer) {
        if (!Cancelled(error))
            self.Unavailable(std::string("the notification service does not answer (") + error->message +
                             ")");
        g_error_free(error);
        // When an older Show fails, the entry of a newer one is left alone.
        if (current) self.shown_.erase(it);
        return;
    }
    guint32 serverId = 0;
    g_variant_get(answer, "(u)", &serverId);
    g_variant_unref(answer);
    // Suppose id 7 is shown twice before any answer. Both calls send 0, so the server makes two
    // notifications, say 41 and 42. The answer 41 is outdated and differs from the stored 0, so 41
    // is closed; 42 is then stored. If both calls had replaced 41, the outdated answer would equal
    // the stored id and be left open, because the newer Show uses it.
    if (current)
        it->second = {serverId, call->show, true};
    else if (!self.cancelled() && (it == self.shown_.end() || it->second.serverId != serverId))
        self.CloseOnServer(serverId);  // closed, or shown anew, while this answer was on its way
}

void DbusNotificationService::OnClosed(GObject* source, GAsyncResult* result, gpointer data) {
    --static_cast<DbusNotificationService*>(data)->pending_;
    GError* error = nullptr;
    // An error: already off the screen, or no service; nothing to do either way.
    if (GVariant* answer = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error))
        g_variant_unref(answer);
    else
        g_error_free(error);
}

void DbusNotificationService::OnOwner(GDBusConnection*, const gchar*, const gchar* owner, gpointer data) {
    static_cast<DbusNotificationService*>(data)->owner_ = owner;
}

void DbusNotificationService::OnNoOwner(GDBusConnection*, const gchar*, gpointer data) {
    // With no owner, OnSignal ignores every signal until the service returns.
    static_cast<DbusNotificationService*>(data)->owner_.clear();
}

void DbusNotificationService::OnSignal(GDBusConnection*, const gchar* sender, const gchar*, const gchar*,
                                       const gchar* signal, GVariant* parameters, gpointer data) {
    auto& self = *static_cast<DbusNotificationService*>(data);
    // Any peer can send a signal to this connection; only the service's own count.
    if (self.owner_.empty() || g_strcmp0(sender, self.owner_.c_str()) != 0) return;
    // Only two signals are subscribed, so anything else here is "NotificationClosed".
    const bool opened = g_strcmp0(signal, "ActionInvoked") == 0;
    guint32 serverId = 0;
    if (opened && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) {
        const gchar* action = nullptr;
        // The "&s" borrows the string from parameters, so it is not freed and must not outlive
        // them.
        g_variant_get(parameters, "(u&s)", &serverId, &action);
        if (g_strcmp0(action, kOpenAction) != 0) return;
    } else if (!opened && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)"))) {
        // Read only because the format has two values; the entry goes whatever the reason.
        guint32 reason = 0;
        g_variant_get(parameters, "(uu)", &serverId, &reason);
    }
    // The id stays 0 if the parameters had an unexpected type. Entries without a first answer hold
    // 0 too, so 0 must match none of them.
    const auto it = std::find_if(self.shown_.begin(), self.shown_.end(), [serverId](const auto& entry) {
        return serverId != 0 && entry.second.serverId == serverId;
    });
    if (it == self.shown_.end()) return;  // another application's, or not well formed
    // A click leaves the entry in place; it goes when the server reports the notification closed
    // or Close is called.
    if (opened)
        self.opened_.push_back(it->first);
    else
        self.shown_.erase(it);
}

// Runs when GIO lets go of the user data of the name watch or of a signal subscription, after
// which neither calls back again.
void DbusNotificationService::OnWatchEnded(gpointer data) {
    --static_cast<DbusNotificationService*>(data)->pending_;
}
}  // namespace

std::unique_ptr<NotificationService> MakeDbusNotificationService(const std::string& appName,
                                                                 const std::string& address) {
    return std::make_unique<DbusNotificationService>(appName, address);
}

std::unique_ptr<NotificationService> MakeDesktopNotificationService(const std::string& appName) {
    return MakeDbusNotificationService(appName, SessionBusAddress());
}
