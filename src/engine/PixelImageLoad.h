#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/PixelImage.h"

namespace engine {

// A picture file read and decoded on a worker thread of its own, so that a large file costs the
// frames nothing: the main thread polls isDone() (a routine waits with Wait::Until) and then
// makes a texture of image(). A file over maxFileBytes is refused unread, a picture larger than
// maxSide is scaled down (PixelImage::Decode). Dropping the last reference stops the worker at
// its next row and waits for it. A build without worker threads reads and decodes it in Start.
class PixelImageLoad {
  public:
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(32) << 20;
    static constexpr int kMaxSide = 4096;

    static std::shared_ptr<PixelImageLoad> Start(std::string filePath,
                                                 std::uintmax_t maxFileBytes = kMaxFileBytes,
                                                 int maxSide = kMaxSide);
    ~PixelImageLoad();
    PixelImageLoad(const PixelImageLoad&) = delete;
    PixelImageLoad& operator=(const PixelImageLoad&) = delete;

    bool isDone() const { return done_.load(std::memory_order_acquire); }
    // Once done: the pixels, or none when error() says why.
    const std::optional<PixelImage>& image() const { return image_; }
    const std::string& error() const { return error_; }

  private:
    explicit PixelImageLoad(std::string filePath) : filePath_(std::move(filePath)) {}
    void Run(std::uintmax_t maxFileBytes, int maxSide);
    bool ReadFile(std::uintmax_t maxFileBytes, std::string& bytes);

    const std::string filePath_;
    std::optional<PixelImage> image_;
    std::string error_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    std::thread worker_;
};

}  // namespace engine
