#pragma once
#include <string>

namespace engine {

// The persistent key/value preference store: integers and strings under string keys, kept in an
// SQLite database in the player's data directory and mirrored in memory, so reads never touch the
// disk. Writes are kept in memory until Save() hands them to a writer thread, which commits each
// save whole, in order (WAL, full synchronous), while the frame goes on; the next frame starts
// once they are on disk (so a kill loses at most the saves of the frame it hits), and Flush()
// waits for them at once; then the backend is told to make them last (Platform::PersistData). A
// build without worker threads commits each save at once, on the frame. A value on disk survives
// a crash or power cut. What is saved on pausing is on disk within that frame, and an engine that
// ends has committed everything.
// Only a database that SQLite reports corrupt, or that fails its quick check, is moved aside
// (kept beside the new file) and replaced by an empty one. Any other failure to open it (a lock,
// a full disk, a read-only file, a missing journal) leaves the file untouched: the store runs in
// memory for the session, starting from whatever it could read, and tries the file again at the
// next start. A commit that fails keeps its changes and tries them again at the next save, logged
// once until a commit succeeds.
class PlayerPrefs {
  public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits every pending write, off the frame; inside a Transaction, at the end of the outermost
    // one.
    static void Save();
    // Waits until every save so far is on disk; false when one could not be written (or the store
    // is in memory only).
    static bool Flush();
    // False when the database could not be used at start and the store lives in memory only.
    static bool IsPersistent();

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
