/*
 * Commits batches of preference changes to SQLite, on its own thread or on the caller's when there
 * is none. Submit merges changes into one queue and raises requested_; AnswerRequest takes the
 * whole queue, commits it as one transaction and raises tried_ to the request it saw. Flush waits
 * for that number. The mutex guards the queue, counters and failure text, and is released during
 * the commit so that Submit need not wait for the disk.
 */
#include "engine/PrefsWriter.h"

#include "engine/WorkerThreads.h"

namespace engine {

void PrefsChanges::Merge(PrefsChanges later) {
    // A later clear wipes out everything queued before it, so the older changes are dropped whole.
    if (later.clearAll) {
        *this = std::move(later);
        return;
    }
    for (auto& [key, value] : later.values) values.insert_or_assign(key, std::move(value));
}

std::unique_ptr<PrefsWriter> PrefsWriter::Start(sqlite3* db) {
    std::unique_ptr<PrefsWriter> writer(new PrefsWriter(db));
    bool prepared =
        writer->upsert_.Prepare(
            db, "INSERT OR REPLACE INTO prefs (key, kind, int_value, text_value) VALUES (?1, ?2, ?3, ?4)") &&
        writer->deleteKey_.Prepare(db, "DELETE FROM prefs WHERE key = ?1") &&
        writer->deleteAll_.Prepare(db, "DELETE FROM prefs") &&
        writer->begin_.Prepare(db, "BEGIN IMMEDIATE") && writer->commit_.Prepare(db, "COMMIT") &&
        writer->rollback_.Prepare(db, "ROLLBACK");
    if (!prepared) {
        // On failure the connection stays with the caller; a null db_ keeps the destructor from
        // closing it.
        writer->db_ = nullptr;
        return nullptr;
    }
    if constexpr (kWorkerThreads) writer->thread_ = std::thread([w = writer.get()] { w->Run(); });
    return writer;
}

PrefsWriter::~PrefsWriter() {
    if (!db_) return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        // Counts as a request so that the worker wakes even with nothing queued, commits what is
        // left and then sees stop_.
        ++requested_;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
    else
        AnswerRequests();
    // The statements are finalized before the connection they belong to is closed.
    for (SqliteStatement* s : {&upsert_, &deleteKey_, &deleteAll_, &begin_, &commit_, &rollback_})
        s->Finalize();
    sqlite3_close_v2(db_);
}

void PrefsWriter::Submit(PrefsChanges changes) {
    {
        std::lock_guard lock(mutex_);
        queued_.Merge(std::move(changes));
        ++requested_;
    }
    wake_.notify_one();
    if (!thread_.joinable()) AnswerRequests();
}

bool PrefsWriter::Flush() {
    std::unique_lock lock(mutex_);
    // Every request answered and nothing left: all is on disk.
    if (tried_ == requested_ && queued_.empty()) return true;
    // A new request also retries changes left over from a failed commit.
    const std::uint64_t request = ++requested_;
    if (!thread_.joinable()) {
        lock.unlock();
        AnswerRequests();
        lock.lock();
    }
    wake_.notify_one();
    done_.wait(lock, [&] { return tried_ >= request; });
    return queued_.empty();
}

std::string PrefsWriter::failure() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

void PrefsWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return requested_ > tried_; });
        if (AnswerRequest(lock)) return;
    }
}

void PrefsWriter::AnswerRequests() {
    std::unique_lock lock(mutex_);
    if (requested_ > tried_) AnswerRequest(lock);
}

bool PrefsWriter::AnswerRequest(std::unique_lock<std::mutex>& lock) {
    // Taken under the same lock as the queue, so a Submit during the commit gets a higher number
    // and another round.
    const std::uint64_t request = requested_;
    const bool last = stop_;
    PrefsChanges changes = std::move(queued_);
    queued_ = {};
    if (!changes.empty()) {
        lock.unlock();
        bool committed = Commit(changes);
        // The message is copied before the rollback, which would overwrite it.
        std::string error = committed ? "" : sqlite3_errmsg(db_);
        // Autocommit is off only while a transaction is open; if BEGIN itself failed, there is
        // nothing to roll back.
        if (!committed && !sqlite3_get_autocommit(db_)) rollback_.Run();
        lock.lock();
        failure_ = error;
        if (!committed) {
            // Changes queued meanwhile are newer, so they go on top of the failed ones: a failed
            // a=1 and a queued a=2 leave a=2.
            changes.Merge(std::move(queued_));
            queued_ = std::move(changes);
        }
    }
    tried_ = request;
    done_.notify_all();
    return last;
}

bool PrefsWriter::Commit(const PrefsChanges& changes) {
    // The clear runs before the writes, since the values in a batch were set after it.
    if (!begin_.Run() || (changes.clearAll && !deleteAll_.Run())) return false;
    for (const auto& [key, value] : changes.values)
        if (!(value ? Write(key, *value) : Erase(key))) return false;
    return commit_.Run();
}

bool PrefsWriter::Write(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* s = upsert_.get();
    // SQLITE_STATIC makes SQLite use the caller's bytes without copying, so key and value must
    // stay unchanged until the statement has run.
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(s, 2, kPrefIntKind);
        sqlite3_bind_int(s, 3, *i);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(s, 2, kPrefStringKind);
        sqlite3_bind_text(s, 4, text.data(), int(text.size()), SQLITE_STATIC);
    }
    return upsert_.Run();
}

bool PrefsWriter::Erase(const std::string& key) {
    sqlite3_bind_text(deleteKey_.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
    return deleteKey_.Run();
}

}  // namespace engine
