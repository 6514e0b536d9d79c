// HTTP transfers through libcurl's multi interface, advanced without blocking once per frame.
#include <curl/curl.h>

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/HttpTransfers.h"

namespace engine::detail {

namespace {

constexpr long kMaxRedirects = 5;

// One transfer: the request it answers and libcurl's side of it.
struct Transfer {
    // Shared with the caller; this reference keeps the request valid for the raw pointers given to
    // the callbacks.
    std::shared_ptr<PendingRequest> request;
    CURL* easy = nullptr;
    // On the heap, so that the address libcurl writes to stays put when the vector moves its
    // elements.
    std::unique_ptr<char[]> error = std::make_unique<char[]>(CURL_ERROR_SIZE);

    static size_t Write(char* data, size_t size, size_t count, void* self) {
        static_cast<PendingRequest*>(self)->body().append(data, size * count);
        // libcurl aborts a transfer when the count returned differs from the bytes it passed.
        return size * count;
    }
    static int Progress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        // The total is 0 while the length is unknown, and progress then stays as it was; 512 of
        // 2048 bytes give 0.25.
        if (total > 0) static_cast<PendingRequest*>(self)->SetProgress(float(double(now) / double(total)));
        return 0;
    }
    void Finish(CURLcode result) {
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        // CURLE_OK says that the exchange worked, not that the status is good: a 404 takes the
        // Answer branch and becomes an error there.
        if (result != CURLE_OK)
            request->Fail(error[0] ? error.get() : curl_easy_strerror(result));
        else
            request->Answer(code);
    }
};

// The HTTP transfers of one engine.
class CurlTransfers : public EngineService {
  public:
    CurlTransfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~CurlTransfers() override {
        // Requests still held elsewhere must end with an outcome, and the easy handles must leave
        // the multi handle before it is cleaned up.
        for (Transfer& t : transfers_) {
            t.request->Fail("aborted: the engine stopped");
            Release(t);
        }
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void Start(const std::shared_ptr<PendingRequest>& request, long timeoutSeconds) {
        CURL* easy = curl_easy_init();
        if (!easy) return request->Fail("cannot start a transfer");
        Transfer transfer{request, easy};
        curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Covers the entire transfer; 0, which negative values become, means no limit to libcurl.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, std::max(0L, timeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error.get());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::Progress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, request.get());
        // libcurl calls the progress function only with NOPROGRESS off.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            return request->Fail("cannot start a transfer");
        }
        transfers_.push_back(std::move(transfer));
    }

    // Transfers advance only when polled.
    bool Animating() const override { return !transfers_.empty(); }

    // One step per frame: moves the data that is ready, settles finished transfers, then erases
    // those settled or no longer wanted. It runs before any update, so updates see an outcome in
    // the frame it arrives.
    void OnInput(const std::vector<PlatformEvent>&) override {
        if (transfers_.empty()) return;
        int running = 0;
        curl_multi_perform(multi_, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                   [&](const Transfer& t) { return t.easy == message->easy_handle; });
            if (it == transfers_.end()) continue;
            // Finish comes first: the message and the response code are gone once Release has
            // removed and freed the handle.
            it->Finish(message->data.result);
            Release(*it);
        }
        // A request nobody holds any more is dropped, finished or not.
        std::erase_if(transfers_, [this](Transfer& t) {
            // A count of 1 is the transfer's own reference. Destroying a Transfer does not free
            // its easy handle, so Release must run before the erase.
            if (t.easy && t.request.use_count() > 1) return false;
            Release(t);
            return true;
        });
    }

  private:
    void Release(Transfer& t) {
        // A null handle marks a transfer already released, so a second call does nothing.
        if (!t.easy) return;
        curl_multi_remove_handle(multi_, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }

    CURLM* multi_ = nullptr;
    std::vector<Transfer> transfers_;
};

}  // namespace

// A failure to start is reported through the request, like any later one.
void StartHttp(const std::shared_ptr<PendingRequest>& request, long timeoutSeconds) {
    Engine::Get().Service<CurlTransfers>().Start(request, timeoutSeconds);
}

}  // namespace engine::detail
