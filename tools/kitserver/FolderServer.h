#pragma once
// A small HTTP server on 127.0.0.1 that serves the files of one folder, for the kit's tests and
// for anyone who wants to see the kit at work. It answers GET requests for files under its root
// (404 for anything else; no request path leaves the root). In the text files it serves
// (.json, .csv, .txt), "{{kit_server}}" stands for its own address. For the kit's failure paths it
// can spread every answer over some seconds, answer the first requests with 500, drop every
// connection half-way through its answer, or answer bytes that are neither JSON nor UTF-8. It
// never listens on any other address; Stop (or its end) ends every answer in progress.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace kitserver {

struct Options {
    std::string root;
    int port = 0;            // 0: any free port
    double slowSeconds = 0;  // every answer is spread over this long
    int failFirst = 0;       // the first requests answered with 500
    bool drop = false;       // connections closed half-way through each answer
    bool garbage = false;    // answers replaced by bytes that are neither JSON nor UTF-8
    bool log = false;        // one line per request on standard error
};

class FolderServer {
  public:
    explicit FolderServer(Options options);
    ~FolderServer();
    FolderServer(const FolderServer&) = delete;
    FolderServer& operator=(const FolderServer&) = delete;

    // Binds 127.0.0.1 and serves on a thread of its own; false when the port cannot be bound.
    bool Start();
    void Stop();
    int port() const { return port_; }
    // "http://127.0.0.1:PORT".
    std::string address() const;
    // How many requests asked for the path ("/remote-config/x.json").
    int RequestCount(const std::string& path) const;
    int TotalRequests() const;

  private:
    struct Answer;
    Answer Prepare(const std::string& path);
    // Sleeps up to the given seconds; false when the server is stopping.
    bool Pause(double seconds) const;

    Options options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, int> requests_;
    int total_ = 0;
};

}  // namespace kitserver
