#pragma once
#include <sqlite3.h>

#include <string_view>

namespace engine {

// A prepared SQLite statement, finalized with its owner.
class SqliteStatement {
  public:
    SqliteStatement() = default;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement() { Finalize(); }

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

}  // namespace engine
