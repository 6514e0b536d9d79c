#include "engine/PlayerPrefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <variant>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr int kIntKind = 0;
constexpr int kStringKind = 1;
// How long a lock held by another connection is waited for: at start, and for each later commit
// (which runs on the frame).
constexpr int kOpenBusyMilliseconds = 1000;
constexpr int kCommitBusyMilliseconds = 100;

// A prepared statement, finalized with its owner.
class Statement {
  public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { Finalize(); }

    void Finalize() {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }

    bool Prepare(sqlite3* db, std::string_view sql) {
        return sqlite3_prepare_v3(db, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                                  nullptr) == SQLITE_OK;
    }
    sqlite3_stmt* get() const { return stmt_; }

    // Steps once and resets; true when the statement finished without error.
    bool Run() {
        int rc = sqlite3_step(stmt_);
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

// How an attempt to open the database ended.
enum class Opening { Ready, Corrupt, Unusable };

// The preference database of one engine and the values it holds, mirrored in memory. Changes
// since the last commit are kept as the keys they touched; a commit writes their current values.
class PrefsStore : public EngineService {
  public:
    using Value = std::variant<int, std::string>;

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
        if (opening == Opening::Ready) return;
        Debug::LogError("PlayerPrefs: cannot use '" + path_ + "' (" + lastError_ +
                        "); the file is left as it is and preferences are kept in memory for this session");
        Close();
    }
    ~PrefsStore() override {
        Save();
        Close();
    }

    bool persistent() const { return db_ != nullptr; }

    const Value* Find(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }

    void Set(const std::string& key, Value value) {
        auto it = values_.find(key);
        if (it != values_.end() && it->second == value) return;
        values_.insert_or_assign(key, std::move(value));
        pending_.insert(key);
    }

    void Delete(const std::string& key) {
        if (values_.erase(key)) pending_.insert(key);
    }

    void Clear() {
        values_.clear();
        pending_.clear();
        clearAll_ = true;
    }

    bool Save() {
        if (transactionDepth_ > 0 || !db_) return false;
        if (pending_.empty() && !clearAll_) return true;
        if (Commit()) {
            pending_.clear();
            clearAll_ = false;
            commitFailing_ = false;
            return true;
        }
        std::string error = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) rollback_.Run();
        if (!commitFailing_)
            Debug::LogError("PlayerPrefs: cannot save to '" + path_ + "' (" + error +
                            "); the changes are kept in memory and saved with the next save");
        commitFailing_ = true;
        return false;
    }

    void BeginTransaction() { ++transactionDepth_; }
    void EndTransaction() {
        if (--transactionDepth_ == 0) Save();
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
        if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr,
                         nullptr) != SQLITE_OK ||
            sqlite3_exec(
                db_,
                "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                "int_value INTEGER, text_value TEXT)",
                nullptr, nullptr, nullptr) != SQLITE_OK)
            return Failure();
        bool prepared = upsert_.Prepare(db_,
                                        "INSERT OR REPLACE INTO prefs (key, kind, int_value, text_value) "
                                        "VALUES (?1, ?2, ?3, ?4)") &&
                        deleteKey_.Prepare(db_, "DELETE FROM prefs WHERE key = ?1") &&
                        deleteAll_.Prepare(db_, "DELETE FROM prefs") &&
                        begin_.Prepare(db_, "BEGIN IMMEDIATE") && commit_.Prepare(db_, "COMMIT") &&
                        rollback_.Prepare(db_, "ROLLBACK");
        // The write lock taken and given back: another writer holding it shows here, not at the
        // first save.
        if (!prepared || !begin_.Run() || !commit_.Run()) return Failure();
        KeepJournalOnClose(false);
        sqlite3_busy_timeout(db_, kCommitBusyMilliseconds);
        return Opening::Ready;
    }

    void KeepJournalOnClose(bool keep) {
        int persist = keep;
        sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    }

    Opening QuickCheck() {
        Statement check;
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
        Statement exists, select;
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
            if (sqlite3_column_int(s, 1) == kIntKind) {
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
        for (Statement* s : {&upsert_, &deleteKey_, &deleteAll_, &begin_, &commit_, &rollback_})
            s->Finalize();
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

    // Writes every change since the last commit in one transaction.
    bool Commit() {
        if (!begin_.Run() || (clearAll_ && !deleteAll_.Run())) return false;
        for (const std::string& key : pending_) {
            const Value* value = Find(key);
            if (!(value ? Write(key, *value) : Erase(key))) return false;
        }
        return commit_.Run();
    }

    bool Write(const std::string& key, const Value& value) {
        sqlite3_stmt* s = upsert_.get();
        sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(s, 2, kIntKind);
            sqlite3_bind_int(s, 3, *i);
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_int(s, 2, kStringKind);
            sqlite3_bind_text(s, 4, text.data(), int(text.size()), SQLITE_STATIC);
        }
        return upsert_.Run();
    }

    bool Erase(const std::string& key) {
        sqlite3_bind_text(deleteKey_.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
        return deleteKey_.Run();
    }

    std::string dir_;
    std::string path_;
    std::string lastError_;
    sqlite3* db_ = nullptr;
    Statement upsert_, deleteKey_, deleteAll_, begin_, commit_, rollback_;
    std::unordered_map<std::string, Value> values_;
    std::set<std::string> pending_;  // keys set or deleted since the last commit
    bool clearAll_ = false;          // DeleteAll since the last commit
    bool commitFailing_ = false;     // the last commit failed (logged once until one succeeds)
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
bool PlayerPrefs::Save() {
    return Store().Save();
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
