#include "engine/RotatingFile.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

RotatingFile::~RotatingFile() {
    Close();
}

bool RotatingFile::Open(const std::string& path) {
    Close();
    path_ = path;
    file_ = std::fopen(path.c_str(), "a");
    std::error_code ec;
    size_ = file_ ? fs::file_size(path, ec) : 0;
    if (ec) size_ = 0;
    return file_ != nullptr;
}

void RotatingFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool RotatingFile::Write(std::string_view text) {
    if (file_ && size_ > 0 && size_ + text.size() > limit_) Rotate();
    if (!file_) return false;
    size_t written = std::fwrite(text.data(), 1, text.size(), file_);
    size_ += written;
    return std::fflush(file_) == 0 && written == text.size();
}

void RotatingFile::Rotate() {
    std::fclose(file_);
    std::error_code ec;
    const std::string first = path_ + ".1", second = path_ + ".2";
    fs::remove(second, ec);
    if (fs::exists(first, ec)) fs::rename(first, second, ec);
    fs::rename(path_, first, ec);
    file_ = std::fopen(path_.c_str(), "a");
    // Counted from nothing even when the rename failed, so a file that cannot be renamed is
    // tried again a limit later rather than at every write.
    size_ = 0;
}

}  // namespace engine
