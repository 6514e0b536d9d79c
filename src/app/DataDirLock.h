#pragma once
#include <string>

// An exclusive lock on the player's data directory, held while the object lives, so that two
// programs never share one preference store and log. It is an advisory lock (flock) on the file
// "solitaire.lock" in the directory, which the kernel lets go when the process ends, however it
// ends: a killed program leaves no stale lock.
class DataDirLock {
  public:
    enum class State { Held, Taken, Unavailable };

    explicit DataDirLock(const std::string& dataDir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    // Held: this object has the lock. Taken: another process holds it. Unavailable: the lock file
    // cannot be opened or locked (reason() says why).
    State state() const { return state_; }
    const std::string& reason() const { return reason_; }

  private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string reason_;
};
