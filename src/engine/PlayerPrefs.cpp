#include "engine/PlayerPrefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/PrefsWriter.h"
#include "engine/SqliteStatement.h"
#include "engine/WorkerThreads.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// How long a lock held by another connection is waited for: at start, and by each commit (which
// the next frame may wait for).
constexpr int kOpenBusyMilliseconds = 1000;
constexpr int kCommitBusyMilliseconds = 100;

// How an attempt to open the database ended.
enum class Opening { Ready, Corrupt, Unusable };

// The preference database of one engine and the values it holds, mirrored in memory. Opening,
// checking and reading happen here, at start; then a writer thread owns the database and commits
// the changes each save hands it.
class PrefsStore : public EngineService {
  public:
    PrefsStore() : dir_(Application::persistentDataPath()), path_((fs::path(dir_) / "prefs.db").string()) {
        std::error_code ec;
        fs::create_directories(dir_, ec);
        Opening opening = Open();
        if (opening == Opening::Corrupt) {
            Debug::LogError("PlayerPrefs: '" + path_ + "' is corrupt (" + lastError_ + "); moving it aside");
            Close();
            if (!MoveAside()) return;
            opening = Open();
        }
        if (opening == Opening::Ready) {
            writer_ = PrefsWriter::Start(db_);
            if (writer_) {
                db_ = nullptr;
                return;
            }
            Failure();
        }
        Debug::LogError("PlayerPrefs: cannot use '" + path_ + "' (" + lastError_ +
                        "); the file is left as it is and preferences are kept in memory for this session");
        Close();
    }
    ~PrefsStore() override {
        Save();
        Flush();
    }

    bool persistent() const { return writer_ != nullptr; }

    const PrefValue* Find(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }

    void Set(const std::string& key, PrefValue value) {
        auto it = values_.find(key);
        if (it != values_.end() && it->second == value) return;
        pending_.values.insert_or_assign(key, value);
        values_.insert_or_assign(key, std::move(value));
    }

    void Delete(const std::string& key) {
        if (values_.erase(key)) pending_.values.insert_or_assign(key, std::nullopt);
    }

    void Clear() {
        values_.clear();
        pending_ = {};
        pending_.clearAll = true;
    }

    void Save() {
        if (transactionDepth_ > 0 || pending_.empty()) return;
        if (writer_) {
            writer_->Submit(std::move(pending_));
            unflushed_ = true;
        }
        pending_ = {};
        // Without a writer thread the commit is done: it goes on to lasting storage at once.
        if constexpr (!kWorkerThreads) Flush();
    }

    bool Flush() {
        if (!writer_) return false;
        bool onDisk = writer_->Flush();
        if (unflushed_) Engine::Get().platform().PersistData();
        unflushed_ = false;
        ReportFailure();
        return onDisk;
    }

    void BeginTransaction() { ++transactionDepth_; }
    void EndTransaction() {
        if (--transactionDepth_ == 0) Save();
    }

    // The saves of a frame are committed while it draws and waits for the next; that one starts
    // when they are on disk. This comes after the frame's pause was sent, so what is saved on
    // pausing is on disk before anything else runs.
    void OnInput(const std::vector<PlatformEvent>&) override {
        if (unflushed_) Flush();
    }

  private:
    // Opens the database, checks it, reads it whole and proves it writable. Values read stay in
    // memory when a later step fails.
    Opening Open() {
        values_.clear();
        if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            return Failure();
        // Until the file proves sound, closing it must not delete its journal: a corrupt database
        // is moved aside whole, and an unusable one is left as it was.
        KeepJournalOnClose(true);
        // A read-only file is left unread: the journal files that reading makes would take its
        // read-only mode and outlast it.
        if (sqlite3_db_readonly(db_, "main") == 1) {
            lastError_ = "read-only";
            return Opening::Unusable;
        }
        sqlite3_busy_timeout(db_, kOpenBusyMilliseconds);
        if (Opening checked = QuickCheck(); checked != Opening::Ready) return checked;
        if (Opening read = ReadAll(); read != Opening::Ready) return read;
        // The write lock taken and given back: another writer holding it shows here, not at the
        // first save.
        if (sqlite3_exec(db_,
                         "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; "
                         "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
                         "NOT NULL, int_value INTEGER, text_value TEXT); BEGIN IMMEDIATE; COMMIT;",
                         nullptr, nullptr, nullptr) != SQLITE_OK)
            return Failure();
        KeepJournalOnClose(false);
        sqlite3_busy_timeout(db_, kCommitBusyMilliseconds);
        return Opening::Ready;
    }

    void KeepJournalOnClose(bool keep) {
        int persist = keep;
        sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    }

    Opening QuickCheck() {
        SqliteStatement check;
        if (!check.Prepare(db_, "PRAGMA quick_check") || sqlite3_step(check.get()) != SQLITE_ROW)
            return Failure();
        auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (result && std::string_view(result) == "ok") return Opening::Ready;
        lastError_ = "quick_check: " + std::string(result ? result : "no answer");
        std::replace(lastError_.begin(), lastError_.end(), '\n', ' ');
        return Opening::Corrupt;
    }

    // Reads every stored value; a new database has no table yet.
    Opening ReadAll() {
        SqliteStatement exists, select;
        if (!exists.Prepare(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'"))
            return Failure();
        int rc = sqlite3_step(exists.get());
        if (rc == SQLITE_DONE) return Opening::Ready;
        if (rc != SQLITE_ROW || !select.Prepare(db_, "SELECT key, kind, int_value, text_value FROM prefs"))
            return Failure();
        sqlite3_stmt* s = select.get();
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            std::string name(key ? key : "", size_t(sqlite3_column_bytes(s, 0)));
            if (sqlite3_column_int(s, 1) == kPrefIntKind) {
                values_.insert_or_assign(std::move(name), sqlite3_column_int(s, 2));
            } else {
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 3));
                values_.insert_or_assign(std::move(name),
                                         std::string(text ? text : "", size_t(sqlite3_column_bytes(s, 3))));
            }
        }
        if (rc == SQLITE_DONE) return Opening::Ready;
        values_.clear();
        return Failure();
    }

    // Notes why the last call failed and whether that means the file is corrupt.
    Opening Failure() {
        if (!db_) {
            lastError_ = "out of memory";
            return Opening::Unusable;
        }
        lastError_ = sqlite3_errmsg(db_);
        int code = sqlite3_errcode(db_) & 0xff;
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? Opening::Corrupt : Opening::Unusable;
    }

    void Close() {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }

    // Renames the database and its journal files to prefs.db.corrupt-<unix seconds>; false, with
    // the reason logged, when a file stays: a new database beside an old journal would read it.
    bool MoveAside() {
        values_.clear();
        auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
        const std::string base = path_ + ".corrupt-" + std::to_string(seconds);
        std::string aside = base;
        std::error_code ec;
        for (int n = 1; fs::exists(aside, ec); ++n) aside = base + "." + std::to_string(n);
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
            if (!fs::exists(path_ + suffix, ec)) continue;
            fs::rename(path_ + suffix, aside + suffix, ec);
            if (ec) {
                Debug::LogError("PlayerPrefs: cannot move '" + path_ + suffix + "' aside (" + ec.message() +
                                "); preferences are kept in memory for this session");
                return false;
            }
        }
        Debug::LogError("PlayerPrefs: moved the corrupt database to '" + aside + "'");
        return true;
    }

    // Logs a failing commit once, until one succeeds again.
    void ReportFailure() {
        std::string failure = writer_->failure();
        if (!failure.empty() && !failureReported_)
            Debug::LogError("PlayerPrefs: cannot save to '" + path_ + "' (" + failure +
                            "); the changes are kept in memory and saved with the next save");
        failureReported_ = !failure.empty();
    }

    std::string dir_;
    std::string path_;
    std::string lastError_;
    sqlite3* db_ = nullptr;  // while opening; then the writer's
    std::unique_ptr<PrefsWriter> writer_;
    std::unordered_map<std::string, PrefValue> values_;
    PrefsChanges pending_;  // since the last save
    bool unflushed_ = false;
    bool failureReported_ = false;
    int transactionDepth_ = 0;
};

PrefsStore& Store() {
    return Engine::Get().Service<PrefsStore>();
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store().Set(key, value);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const auto* value = Store().Find(key);
    const int* i = value ? std::get_if<int>(value) : nullptr;
    return i ? *i : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store().Set(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const auto* value = Store().Find(key);
    const std::string* s = value ? std::get_if<std::string>(value) : nullptr;
    return s ? *s : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().Find(key) != nullptr;
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Store().Delete(key);
}
void PlayerPrefs::DeleteAll() {
    Store().Clear();
}
void PlayerPrefs::Save() {
    Store().Save();
}
bool PlayerPrefs::Flush() {
    return Store().Flush();
}
bool PlayerPrefs::IsPersistent() {
    return Store().persistent();
}

PlayerPrefs::Transaction::Transaction() {
    Store().BeginTransaction();
}
PlayerPrefs::Transaction::~Transaction() {
    Store().EndTransaction();
}

}  // namespace engine
