/*
 * Makes one non-blocking attempt to lock a file in the data directory; the descriptor then stays
 * open, because closing it ends the lock.
 */
#include "app/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

DataDirLock::DataDirLock(const std::string& dataDir) {
    const std::string path = (std::filesystem::path(dataDir) / "solitaire.lock").string();
    // O_CLOEXEC keeps the descriptor, and with it the lock, out of programs this process may start
    // with exec.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        reason_ = "cannot open " + path + ": " + std::strerror(errno);
        return;
    }
    int rc;
    do rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        state_ = State::Held;
    } else if (errno == EWOULDBLOCK) {
        state_ = State::Taken;
    } else {
        reason_ = "cannot lock " + path + ": " + std::strerror(errno);
    }
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) ::close(fd_);
}
