/*
 * Reads a picture file into memory in chunks and decodes it, on a worker thread where the build
 * has them, otherwise before Start returns. The result and error fields are plain members,
 * published by the release store to done_ that ends Run. A reader must therefore see isDone()
 * return true before touching them.
 */
#include "engine/PixelImageLoad.h"

#include <fstream>
#include <system_error>

#include "engine/WorkerThreads.h"

namespace engine {

namespace {
constexpr std::size_t kReadChunk = std::size_t(1) << 20;
}

std::shared_ptr<PixelImageLoad> PixelImageLoad::Start(std::string filePath, std::uintmax_t maxFileBytes,
                                                      int maxSide) {
    std::shared_ptr<PixelImageLoad> load(new PixelImageLoad(std::move(filePath)));
    if constexpr (!kWorkerThreads) {
        // Bounded by the file size and the decoded side: one long frame when a picture is chosen.
        load->Run(maxFileBytes, maxSide);
        return load;
    }
    try {
        // The worker gets a raw pointer, not a shared one: a shared one would keep the load alive,
        // so dropping the caller's last reference would no longer cancel it. The destructor's join
        // keeps the pointer valid.
        load->worker_ =
            std::thread([raw = load.get(), maxFileBytes, maxSide] { raw->Run(maxFileBytes, maxSide); });
    } catch (const std::system_error& e) {
        load->error_ = "cannot start reading " + load->filePath_ + ": " + e.what();
        // No worker will run, so done is set here; otherwise pollers would wait forever.
        load->done_.store(true, std::memory_order_release);
    }
    return load;
}

PixelImageLoad::~PixelImageLoad() {
    cancelled_.store(true, std::memory_order_relaxed);
    if (worker_.joinable()) worker_.join();
}

void PixelImageLoad::Run(std::uintmax_t maxFileBytes, int maxSide) {
    try {
        std::string bytes;
        if (ReadFile(maxFileBytes, bytes)) {
            std::string why;
            image_ = PixelImage::Decode(bytes, maxSide, why, &cancelled_);
            if (!image_) error_ = filePath_ + " is " + why;
        }
    } catch (const std::exception& e) {
        image_.reset();
        error_ = "cannot read " + filePath_ + ": " + e.what();
    }
    done_.store(true, std::memory_order_release);
}

bool PixelImageLoad::ReadFile(std::uintmax_t maxFileBytes, std::string& bytes) {
    std::ifstream in(filePath_, std::ios::binary);
    if (!in) {
        error_ = "cannot open " + filePath_;
        return false;
    }
    while (in && !cancelled_.load(std::memory_order_relaxed)) {
        const std::size_t had = bytes.size();
        bytes.resize(had + kReadChunk);
        in.read(bytes.data() + had, std::streamsize(kReadChunk));
        // The last read usually comes up short, so the buffer is trimmed to what arrived: 2.5 MiB
        // grows it to 1, 2, then 2.5 MiB.
        bytes.resize(had + std::size_t(in.gcount()));
        if (bytes.size() > maxFileBytes) {
            error_ = filePath_ + " is larger than " + std::to_string(maxFileBytes >> 20) + " MB";
            return false;
        }
    }
    if (cancelled_.load(std::memory_order_relaxed)) {
        error_ = "cancelled";
        return false;
    }
    // Reaching the end also sets failbit, so only badbit counts as a read error.
    if (in.bad()) {
        error_ = "cannot read " + filePath_;
        return false;
    }
    return true;
}

}  // namespace engine
