#include "engine/PlayerPrefs.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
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

// The open preference database of one engine and the values it holds, mirrored in memory so
// that reads never touch the disk.
class PrefsStore : public EngineService {
  public:
    using Value = std::variant<int, std::string>;

    PrefsStore() : dir_(Application::persistentDataPath()), path_((fs::path(dir_) / "prefs.db").string()) {
        std::error_code ec;
        fs::create_directories(dir_, ec);
        if (Open()) return;
        Debug::LogError("PlayerPrefs: cannot use '" + path_ + "' (" + lastError_ + "); moving it aside");
        Close();
        MoveAside();
        if (!Open()) {
            Debug::LogError("PlayerPrefs: cannot create '" + path_ + "' (" + lastError_ +
                            "); preferences are kept in memory only");
            Close();
        }
    }
    ~PrefsStore() override {
        Save();
        Close();
    }

    const Value* Find(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }

    void Set(const std::string& key, Value value) {
        if (db_ && BeginWrite()) {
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
            Check(upsert_.Run(), "write");
        }
        values_.insert_or_assign(key, std::move(value));
    }

    void Delete(const std::string& key) {
        if (!values_.erase(key)) return;
        if (db_ && BeginWrite()) {
            sqlite3_bind_text(deleteKey_.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
            Check(deleteKey_.Run(), "delete");
        }
    }

    void Clear() {
        values_.clear();
        if (db_ && BeginWrite()) Check(deleteAll_.Run(), "delete");
    }

    void Save() {
        if (transactionDepth_ > 0) return;
        if (db_ && !sqlite3_get_autocommit(db_)) Check(commit_.Run(), "commit");
    }

    void BeginTransaction() { ++transactionDepth_; }
    void EndTransaction() {
        if (--transactionDepth_ == 0) Save();
    }

  private:
    bool Open() {
        values_.clear();
        if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            return Fail();
        // Until the file proves sound, closing it must not delete its journal: an unusable
        // database is moved aside whole.
        KeepJournalOnClose(true);
        if (sqlite3_db_readonly(db_, "main") == 1) {
            lastError_ = "read-only";
            return false;
        }
        sqlite3_busy_timeout(db_, 2000);
        if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr,
                         nullptr) != SQLITE_OK)
            return Fail();
        if (!QuickCheck()) return false;
        if (sqlite3_exec(
                db_,
                "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                "int_value INTEGER, text_value TEXT)",
                nullptr, nullptr, nullptr) != SQLITE_OK)
            return Fail();
        Statement select;
        bool prepared = select.Prepare(db_, "SELECT key, kind, int_value, text_value FROM prefs") &&
                        upsert_.Prepare(db_,
                                        "INSERT OR REPLACE INTO prefs (key, kind, int_value, text_value) "
                                        "VALUES (?1, ?2, ?3, ?4)") &&
                        deleteKey_.Prepare(db_, "DELETE FROM prefs WHERE key = ?1") &&
                        deleteAll_.Prepare(db_, "DELETE FROM prefs") && begin_.Prepare(db_, "BEGIN") &&
                        commit_.Prepare(db_, "COMMIT");
        if (!prepared || !ReadAll(select.get())) return Fail();
        KeepJournalOnClose(false);
        return true;
    }

    void KeepJournalOnClose(bool keep) {
        int persist = keep;
        sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    }

    bool QuickCheck() {
        Statement check;
        if (!check.Prepare(db_, "PRAGMA quick_check")) return Fail();
        int rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return Fail();
        auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (result && std::string_view(result) == "ok") return true;
        lastError_ = "quick_check: " + std::string(result ? result : "no answer");
        return false;
    }

    bool ReadAll(sqlite3_stmt* select) {
        int rc;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            std::string name(key ? key : "", size_t(sqlite3_column_bytes(select, 0)));
            if (sqlite3_column_int(select, 1) == kIntKind) {
                values_.insert_or_assign(std::move(name), sqlite3_column_int(select, 2));
            } else {
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 3));
                values_.insert_or_assign(
                    std::move(name), std::string(text ? text : "", size_t(sqlite3_column_bytes(select, 3))));
            }
        }
        return rc == SQLITE_DONE;
    }

    bool Fail() {
        lastError_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
        return false;
    }

    void Close() {
        for (Statement* s : {&upsert_, &deleteKey_, &deleteAll_, &begin_, &commit_}) s->Finalize();
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }

    // Renames the unusable database and its journal files to prefs.db.corrupt-<unix seconds>.
    void MoveAside() {
        auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
        const std::string base = path_ + ".corrupt-" + std::to_string(seconds);
        std::string aside = base;
        std::error_code ec;
        for (int n = 1; fs::exists(aside, ec); ++n) aside = base + "." + std::to_string(n);
        for (const char* suffix : {"", "-wal", "-shm"}) {
            if (!fs::exists(path_ + suffix, ec)) continue;
            fs::rename(path_ + suffix, aside + suffix, ec);
            if (ec)
                Debug::LogError("PlayerPrefs: cannot move '" + path_ + suffix + "' aside: " + ec.message());
        }
        Debug::LogError("PlayerPrefs: moved the unusable database to '" + aside + "'");
    }

    // Opens the write transaction unless one is open; false when it cannot.
    bool BeginWrite() { return !sqlite3_get_autocommit(db_) || Check(begin_.Run(), "begin"); }

    bool Check(bool ok, const char* what) {
        if (!ok)
            Debug::LogError(std::string("PlayerPrefs: ") + what + " failed in '" + path_ +
                            "': " + sqlite3_errmsg(db_));
        return ok;
    }

    std::string dir_;
    std::string path_;
    std::string lastError_;
    sqlite3* db_ = nullptr;
    Statement upsert_, deleteKey_, deleteAll_, begin_, commit_;
    std::unordered_map<std::string, Value> values_;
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

PlayerPrefs::Transaction::Transaction() {
    Store().BeginTransaction();
}
PlayerPrefs::Transaction::~Transaction() {
    Store().EndTransaction();
}

}  // namespace engine
