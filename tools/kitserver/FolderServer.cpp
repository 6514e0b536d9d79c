/*
 * Serves the files of one folder over local HTTP and can fake slow, broken or failing answers.
 * Start registers the handler, binds, and only then listens on a thread of its own. For each GET
 * request Prepare counts it and chooses the answer, which the handler sends at once or in timed
 * pieces. The counters are shared between server threads and callers under a mutex, while an
 * atomic flag lets Stop cut short an answer that is pausing.
 */
#include "FolderServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace kitserver {

namespace fs = std::filesystem;

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kSelfPlaceholder = "{{kit_server}}";
// Pieces an answer is cut into when it is spread over time.
constexpr int kSlowPieces = 20;

// The comparison is case-sensitive: ".JSON" is not text here, and ContentType gives it the binary
// default.
bool IsText(const fs::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".json" || extension == ".csv" || extension == ".txt";
}

std::string ContentType(const fs::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".csv") return "text/csv";
    if (extension == ".txt") return "text/plain";
    if (extension == ".png") return "image/png";
    if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
    return "application/octet-stream";
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a `to` that contains `from` cannot loop
    // forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The file under the root that the request path names, or empty.
fs::path Resolve(const fs::path& root, const std::string& path) {
    // An embedded null character would cut the name short once it reaches the operating system.
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos) return {};
    const fs::path relative = fs::path(path.substr(1)).lexically_normal();
    // After normalising, ".." can stand first only if the path climbs above its start: "/a/../b"
    // becomes "b", but "/../x" becomes "../x" and is refused. "//etc" leaves the absolute "/etc",
    // refused too.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return {};
    std::error_code ec;
    const fs::path base = fs::canonical(root, ec);
    if (ec) return {};
    // Resolves symbolic links, so the comparison below sees where a link inside the root really
    // leads.
    const fs::path file = fs::weakly_canonical(base / relative, ec);
    if (ec || !fs::is_regular_file(file, ec)) return {};
    // Compares whole path components: with the root /srv/kit, the file /srv/kit2/x differs at
    // "kit2", where a plain string prefix would match.
    const auto [end, unused] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    return end == base.end() ? file : fs::path();
}

}  // namespace

// The defaults form the 404 answer, which Prepare returns as `{}`.
struct FolderServer::Answer {
    int status = 404;
    std::string body = "not found";
    std::string type = "text/plain";
};

FolderServer::FolderServer(Options options)
    : options_(std::move(options)), server_(std::make_unique<httplib::Server>()) {}

FolderServer::~FolderServer() {
    Stop();
}

std::string FolderServer::address() const {
    return std::string("http://") + kHost + ":" + std::to_string(port_);
}

bool FolderServer::Start() {
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        // Shared because the content provider runs after this handler has returned; its copy of
        // the pointer keeps the body alive.
        auto body = std::make_shared<std::string>();
        Answer answer = Prepare(request.path);
        response.status = answer.status;
        *body = std::move(answer.body);
        if (!options_.slowSeconds && !options_.drop) {
            response.set_content(*body, answer.type);
            return;
        }
        // Sent piece by piece: spread over the slow time, or cut off half-way.
        const size_t piece = std::max<size_t>(1, body->size() / kSlowPieces + 1);
        response.set_content_provider(body->size(), answer.type,
                                      [this, body, piece](size_t offset, size_t, httplib::DataSink& sink) {
                                          // The full size has been announced, so ending here
                                          // leaves the client with a short answer. For 100 bytes
                                          // the pieces are 6 bytes long: the one at offset 48 is
                                          // still sent, and the call at offset 54 stops, after 54
                                          // bytes.
                                          if (options_.drop && offset >= body->size() / 2) return false;
                                          // Without a slow time this does not wait, so a drop
                                          // alone cuts the answer quickly.
                                          if (!Pause(options_.slowSeconds / kSlowPieces)) return false;
                                          const size_t length = std::min(piece, body->size() - offset);
                                          sink.write(body->data() + offset, length);
                                          return true;
                                      });
    });
    // One request per connection: a connection kept open would hold up Stop for its idle time.
    server_->set_keep_alive_max_count(1);
    if (options_.log)
        server_->set_logger([](const httplib::Request& request, const httplib::Response& response) {
            std::fprintf(stderr, "kitserver: %s %s %d\n", request.method.c_str(), request.path.c_str(),
                         response.status);
        });
    if (options_.port > 0) {
        if (!server_->bind_to_port(kHost, options_.port)) return false;
        port_ = options_.port;
    } else {
        // port_ is set before the thread starts, because the handler reads it through address()
        // without a lock.
        port_ = server_->bind_to_any_port(kHost);
        if (port_ <= 0) return false;
    }
    // listen_after_bind blocks until the server stops, hence the thread. Binding has already
    // happened, so Start can report a failed bind to its caller.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Until it listens, a stop would go unseen and the thread would never end.
    for (int i = 0; i < 2000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return server_->is_running();
}

void FolderServer::Stop() {
    // Set before the server is stopped, so that pausing answers give up instead of holding up the
    // join. The joinable test lets the destructor call Stop again after an explicit one.
    stopping_ = true;
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
}

int FolderServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = requests_.find(path);
    return it == requests_.end() ? 0 : it->second;
}

int FolderServer::TotalRequests() const {
    std::lock_guard lock(mutex_);
    return total_;
}

FolderServer::Answer FolderServer::Prepare(const std::string& path) {
    int count = 0;
    {
        // The lock covers only the counters, so reading a file does not block other requests.
        // Taking the total inside it gives each request its own number.
        std::lock_guard lock(mutex_);
        ++requests_[path];
        count = ++total_;
    }
    // Counts over all paths: with failFirst 2, the first two requests fail, whatever they ask for.
    if (count <= options_.failFirst) return {500, "failing on purpose", "text/plain"};
    // The explicit length is needed because the third byte is null, where construction from the
    // pointer alone would stop.
    if (options_.garbage)
        return {200, std::string("\xff\xfe\x00{\"garbage\x80\xc3(", 15), "application/json"};
    const fs::path file = Resolve(options_.root, path);
    if (file.empty()) return {};
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    // On an error file_size returns the largest value of its type, which must not become the
    // length of the string.
    std::string body(ec ? 0 : size, '\0');
    std::ifstream in(file, std::ios::binary);
    // A file that shrank since its size was taken fails the read and gives 500. An empty file
    // reads zero bytes and is served as an empty 200.
    if (ec || !in || !in.read(body.data(), std::streamsize(body.size())))
        return {500, "cannot read the file", "text/plain"};
    if (IsText(file)) ReplaceAll(body, kSelfPlaceholder, address());
    return {200, std::move(body), ContentType(file)};
}

bool FolderServer::Pause(double seconds) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Sleeps in short steps, so a stop is noticed after about 5 ms rather than at the end of the
    // pause.
    while (std::chrono::steady_clock::now() < until) {
        if (stopping_) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !stopping_;
}

}  // namespace kitserver
