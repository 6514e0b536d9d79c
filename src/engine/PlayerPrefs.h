#pragma once
#include <string>

namespace engine {

// The persistent key/value preference store: integers and strings under string keys, kept in an
// SQLite database in the player's data directory. Writes are buffered in an open transaction;
// Save() commits them (WAL, full synchronous), so a flushed value survives a crash or power cut.
// A database that cannot be opened or is corrupt is moved aside (kept beside the new file) and
// replaced by an empty one, with a log line.
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits every pending write to disk; inside a Transaction, at the end of the outermost one.
    static void Save();

    // Groups the writes of one event into one commit: every Save() while a Transaction lives is
    // put off until the outermost one ends, which commits. Transactions nest.
    class Transaction {
      public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    };
};

}  // namespace engine
