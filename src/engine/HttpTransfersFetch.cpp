// HTTP transfers through the browser's fetch, for the web page: the browser runs them, and each
// frame the engine collects those that ended. The browser's rules for other origins apply (the
// server must allow the page's origin).
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/Engine.h"
#include "engine/HttpTransfers.h"

namespace {

// The transfers live in the page, by number: 0 running, 1 answered, 2 failed.
// clang-format off
EM_JS(int, solitaire_fetch_start, (const char* url, int timeoutMs), {
    const fetches = Module.solitaireFetches || (Module.solitaireFetches = {next: 1, live: new Map()});
    const id = fetches.next++;
    const entry = {state: 0, status: 0, body: null, error: "", loaded: 0, total: 0,
                   controller: new AbortController(), timedOut: false};
    fetches.live.set(id, entry);
    const timer = timeoutMs > 0 ? setTimeout(() => { entry.timedOut = true; entry.controller.abort(); }, timeoutMs) : 0;
    fetch(UTF8ToString(url), {signal: entry.controller.signal, credentials: "omit"})
        .then(async (response) => {
            entry.status = response.status;
            entry.total = Number(response.headers.get("Content-Length")) || 0;
            const reader = response.body.getReader();
            const chunks = [];
            for (;;) {
                // The body arrives in chunks of any size; loaded sums their lengths, so it serves
                // both as the progress while running and as the exact size of the joined body
                // afterwards.
                const {done, value} = await reader.read();
                if (done) break;
                chunks.push(value);
                entry.loaded += value.length;
            }
            entry.body = new Uint8Array(entry.loaded);
            let at = 0;
            for (const chunk of chunks) {
                // Chunks are laid end to end: chunks of 3 and 5 bytes go to offsets 0 and 3 of an
                // 8-byte body.
                entry.body.set(chunk, at);
                at += chunk.length;
            }
            entry.state = 1;
        })
        .catch((error) => {
            entry.error = entry.timedOut ? "timed out" : String((error && error.message) || error);
            entry.state = 2;
        })
        .finally(() => clearTimeout(timer));
    return id;
});

EM_JS(int, solitaire_fetch_poll, (int id, double* progress, int* status, int* size), {
    const entry = Module.solitaireFetches.live.get(id);
    HEAPF64[progress >> 3] = entry.total > 0 ? Math.min(1, entry.loaded / entry.total) : 0;
    HEAP32[status >> 2] = entry.status;
    HEAP32[size >> 2] = entry.body ? entry.body.length : 0;
    return entry.state;
});

// Copies the result out and forgets the transfer, so id is dead afterwards. The caller must first
// make room in body for the size that the poll gave; the error text is cut to errorSize bytes,
// terminator included.
EM_JS(void, solitaire_fetch_take, (int id, char* body, char* error, int errorSize), {
    const entry = Module.solitaireFetches.live.get(id);
    if (entry.body) HEAPU8.set(entry.body, body);
    stringToUTF8(entry.error, error, errorSize);
    Module.solitaireFetches.live.delete(id);
});

// Cancels a transfer; an id already taken or dropped is ignored. The aborted fetch still ends in
// its catch handler, but that writes only to the entry it captured, which can no longer be found
// by number.
EM_JS(void, solitaire_fetch_drop, (int id), {
    const entry = Module.solitaireFetches.live.get(id);
    if (!entry) return;
    entry.controller.abort();
    Module.solitaireFetches.live.delete(id);
});
// clang-format on

}  // namespace

namespace engine::detail {

namespace {

// These mirror the states set in the page; the remaining one, 1, is what OnInput treats as
// answered.
constexpr int kRunning = 0;
constexpr int kFailed = 2;
constexpr int kErrorSize = 256;

struct Transfer {
    // Shared with whoever asked for the transfer; the reference count tells whether anyone still
    // waits for it.
    std::shared_ptr<PendingRequest> request;
    int id = 0;  // 0 once ended
};

// The HTTP transfers of one engine.
class FetchTransfers : public EngineService {
  public:
    // Requests may outlive the engine, so each one is failed before its fetch is cancelled;
    // otherwise its holder would wait for an end that never comes.
    ~FetchTransfers() override {
        for (Transfer& t : transfers_) {
            t.request->Fail("aborted: the engine stopped");
            Drop(t);
        }
    }

    void Start(const std::shared_ptr<PendingRequest>& request, long timeoutSeconds) {
        // Clamped before the multiplication: a day is 86,400,000 ms, which fits an int and the
        // browser's timer. Zero or a negative value becomes 0, which starts no timer.
        const int timeoutMs = int(std::clamp(timeoutSeconds, 0L, 24L * 3600) * 1000);
        transfers_.push_back({request, solitaire_fetch_start(request->url().c_str(), timeoutMs)});
    }

    // Transfers advance only when polled.
    bool Animating() const override { return !transfers_.empty(); }

    void OnInput(const std::vector<PlatformEvent>&) override {
        // Each id here is nonzero, since transfers that ended are erased at the end of the same
        // call; the poll relies on this, as it does not check for a missing entry.
        for (Transfer& t : transfers_) {
            double progress = 0;
            int status = 0, size = 0;
            const int state = solitaire_fetch_poll(t.id, &progress, &status, &size);
            t.request->SetProgress(float(progress));
            if (state == kRunning) continue;
            std::string& body = t.request->body();
            // The body must have its final size before the take, which writes straight into its
            // memory. A failed transfer has size 0.
            body.resize(size_t(size));
            std::array<char, kErrorSize> error{};
            solitaire_fetch_take(t.id, body.data(), error.data(), kErrorSize);
            // The take has already removed the page's entry, so the erase below must not drop it
            // again.
            t.id = 0;
            if (state == kFailed)
                t.request->Fail(error.data());
            else
                t.request->Answer(status);
        }
        // A request nobody holds any more is dropped, finished or not.
        std::erase_if(transfers_, [](Transfer& t) {
            // The list itself holds one reference, so a count of 1 means that only the list is
            // left.
            if (t.id && t.request.use_count() > 1) return false;
            Drop(t);
            return true;
        });
    }

  private:
    static void Drop(Transfer& t) {
        if (t.id) solitaire_fetch_drop(t.id);
        t.id = 0;
    }

    std::vector<Transfer> transfers_;
};

}  // namespace

void StartHttp(const std::shared_ptr<PendingRequest>& request, long timeoutSeconds) {
    Engine::Get().Service<FetchTransfers>().Start(request, timeoutSeconds);
}

}  // namespace engine::detail
