#pragma once
#include <sqlite3.h>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "engine/SqliteStatement.h"

namespace engine {

using PrefValue = std::variant<int, std::string>;
// The kind column of the prefs table.
constexpr int kPrefIntKind = 0;
constexpr int kPrefStringKind = 1;

// Writes of the preference store not yet on disk: everything deleted first when clearAll is set,
// then each key set to its value, or deleted when it has none.
struct PrefsChanges {
    bool clearAll = false;
    std::map<std::string, std::optional<PrefValue>> values;

    bool empty() const { return !clearAll && values.empty(); }
    // Adds later changes on top, as if both had been made in order.
    void Merge(PrefsChanges later);
};

// The thread that owns the preference database once it is open and commits the changes it is
// given, so that no commit (a synchronous write to the disk) runs on the frame; in a build without
// worker threads, Submit and Flush commit at once on the caller's thread. Each Submit is
// committed whole or not at all, in the order given; changes that pile up while a commit runs go
// into the next one together. Changes whose commit fails are kept and tried again, first, at the
// next Submit or Flush.
class PrefsWriter {
  public:
    // Takes over the open database, which has the prefs table; nullptr, leaving the database to
    // the caller, when its statements cannot be prepared.
    static std::unique_ptr<PrefsWriter> Start(sqlite3* db);
    // Commits what was submitted, then closes the database.
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    void Submit(PrefsChanges changes);
    // Waits until everything submitted so far has been tried (changes that failed before are
    // tried again); true when it is all on disk.
    bool Flush();
    // Why the last commit failed; empty while commits succeed.
    std::string failure() const;

  private:
    explicit PrefsWriter(sqlite3* db) : db_(db) {}
    void Run();
    // Without a thread: answers the requests so far on the caller's thread.
    void AnswerRequests();
    // Commits what is queued and answers the requests up to now; true when the last was the stop.
    bool AnswerRequest(std::unique_lock<std::mutex>& lock);
    bool Commit(const PrefsChanges& changes);
    bool Write(const std::string& key, const PrefValue& value);
    bool Erase(const std::string& key);

    sqlite3* db_;
    SqliteStatement upsert_, deleteKey_, deleteAll_, begin_, commit_, rollback_;

    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    PrefsChanges queued_;          // submitted, not yet committed
    std::uint64_t requested_ = 0;  // Submit and Flush calls so far
    std::uint64_t tried_ = 0;      // requests the thread has answered
    std::string failure_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine
