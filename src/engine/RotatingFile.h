#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

// An append-only file of lines kept to a bounded size: a write that would take it past its limit
// first renames it to <path>.1, the previous .1 to .2, and drops the older .2, so the newest
// lines stay in at most three files of about the limit each. Every write is flushed whole.
class RotatingFile {
  public:
    static constexpr std::uintmax_t kDefaultLimit = 4u << 20;

    RotatingFile() = default;
    ~RotatingFile();
    RotatingFile(const RotatingFile&) = delete;
    RotatingFile& operator=(const RotatingFile&) = delete;

    // Opens the file for appending, closing the one before; false when it cannot be opened.
    bool Open(const std::string& path);
    void Close();
    bool isOpen() const { return file_ != nullptr; }
    // The size past which the file starts over; for the next writes.
    void SetLimit(std::uintmax_t bytes) { limit_ = bytes; }
    // False when the text could not be written.
    bool Write(std::string_view text);

  private:
    void Rotate();

    std::string path_;
    std::uintmax_t limit_ = kDefaultLimit;
    std::uintmax_t size_ = 0;
    std::FILE* file_ = nullptr;
};

}  // namespace engine
