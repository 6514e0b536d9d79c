// Preloaded into the program by window_cpu.sh: counts the frames it presents. SDL_RenderPresent is
// wrapped, and the count is kept in the 8-byte file that PRESENT_COUNT_FILE names, mapped into
// memory, so that a script can read it while the program runs.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

struct SDL_Renderer;

namespace {

std::atomic<std::uint64_t>* MapCount() {
    const char* path = std::getenv("PRESENT_COUNT_FILE");
    if (!path) return nullptr;
    const int fd = open(path, O_RDWR | O_CREAT, 0644);
    if (fd < 0) return nullptr;
    void* memory = MAP_FAILED;
    if (ftruncate(fd, sizeof(std::uint64_t)) == 0)
        memory = mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    return memory == MAP_FAILED ? nullptr : static_cast<std::atomic<std::uint64_t>*>(memory);
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static std::atomic<std::uint64_t>* const count = MapCount();
    if (count) count->fetch_add(1, std::memory_order_relaxed);
    real(renderer);
}
