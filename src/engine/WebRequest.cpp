/*
 * Reads file addresses at once and fetches http and https ones through a libcurl multi handle.
 * WebRequest::Get chooses by scheme and hands back a Request whose error text carries any failure.
 * An HTTP request is queued by WebTransfers::Start, moved on by WebTransfers::OnInput and
 * completed by Request::Finish. The transfer list shares ownership of the request with the caller,
 * while libcurl holds raw pointers into it, so the easy handle must be released before the list
 * lets the request go.
 */
#include "engine/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/Engine.h"

namespace engine {

namespace {

constexpr long kMaxRedirects = 5;

// A request whose outcome this file fills in.
class Request : public WebRequest {
  public:
    explicit Request(std::string url) { url_ = std::move(url); }

    void Fail(std::string error) {
        error_ = std::move(error);
        done_ = true;
    }
    void Succeed(std::string body, long code) {
        body_ = std::move(body);
        responseCode_ = code;
        done_ = true;
    }

    // The libcurl side of an HTTP transfer.
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        static_cast<Request*>(self)->body_.append(data, size * count);
        // libcurl treats a return value other than the byte count it passed as a write error and
        // ends the transfer.
        return size * count;
    }
    static int Progress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        // The total is 0 while the size is unknown, so progress_ then keeps its value instead of
        // dividing by zero. With 50 of 200 bytes it becomes 0.25.
        if (total > 0) static_cast<Request*>(self)->progress_ = float(double(now) / double(total));
        return 0;
    }
    // A transport failure takes the detailed text from curlError if there is one, else libcurl's
    // general text for the code. A transfer that went through with status 400 or above also counts
    // as failed: 404 gives "HTTP 404", and the body received stays readable.
    void Finish(CURL* easy, CURLcode result) {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode_);
        if (result != CURLE_OK)
            error_ = curlError[0] ? curlError : curl_easy_strerror(result);
        else if (responseCode_ >= 400)
            error_ = "HTTP " + std::to_string(responseCode_);
        done_ = true;
    }

    char curlError[CURL_ERROR_SIZE] = {};
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Turns a valid escape into one byte: "%20" gives 2 * 16 + 0 = 32, a space. A percent sign without
// two hex digits after it is copied as it stands, so "100%" comes out unchanged.
std::string PercentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        int hi = -1, lo = -1;
        if (text[i] == '%' && i + 2 < text.size() && (hi = HexDigit(text[i + 1])) >= 0 &&
            (lo = HexDigit(text[i + 2])) >= 0) {
            out += char(hi * 16 + lo);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Reads the file a "file://" address names ("file:///abs/path", "file://localhost/abs/path").
void ReadLocalFile(Request& request, std::string_view location) {
    // Only the host name is cut off; the slash after it stays as the root of the path.
    if (location.starts_with("localhost/")) location.remove_prefix(std::string_view("localhost").size());
    const std::string path = PercentDecode(location);
    std::error_code ec;
    // With the error_code overload a failed lookup returns false instead of throwing, so a missing
    // path and a directory both end here.
    if (!std::filesystem::is_regular_file(path, ec)) return request.Fail("file not found: " + path);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream body;
    if (!(in && body << in.rdbuf())) return request.Fail("cannot read file: " + path);
    // The code 200 lets callers check a local file in the same way as an HTTP answer.
    request.Succeed(std::move(body).str(), 200);
}

// The HTTP transfers of one engine, advanced once per frame without blocking.
class WebTransfers : public EngineService {
  public:
    WebTransfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~WebTransfers() override {
        for (Transfer& t : transfers_) {
            // Marks the request done, so that a caller still holding it does not wait forever. The
            // easy handles must leave the multi handle before that is cleaned up below.
            t.request->Fail("aborted: the engine stopped");
            Release(t);
        }
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void Start(const std::shared_ptr<Request>& request, long timeoutSeconds) {
        CURL* easy = curl_easy_init();
        if (!easy) return request->Fail("cannot start a transfer");
        curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are held to the same two schemes as the first address, so one cannot lead to a
        // local file.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // A negative time becomes 0, which libcurl takes as no time limit.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, std::max(0L, timeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        // libcurl keeps this buffer and the request pointers set below until the easy handle is
        // cleaned up. The shared_ptr stored in transfers_ keeps them valid that long.
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->curlError);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Request::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Request::Progress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, request.get());
        // libcurl calls the progress function only when this option is 0.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            return request->Fail("cannot start a transfer");
        }
        transfers_.push_back({easy, request});
    }

    // Transfers advance only when polled.
    bool Animating() const override { return !transfers_.empty(); }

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
            // The result must be read before Release, because removing the handle invalidates the
            // message.
            it->request->Finish(it->easy, message->data.result);
            Release(*it);
        }
        // A request nobody holds any more is dropped, finished or not.
        std::erase_if(transfers_, [this](Transfer& t) {
            // The list itself is one owner, so a count above 1 means that a caller still holds the
            // request. Transfers finished in the loop above have a null handle and leave the list
            // either way.
            if (t.easy && t.request.use_count() > 1) return false;
            Release(t);
            return true;
        });
    }

  private:
    struct Transfer {
        CURL* easy;
        std::shared_ptr<Request> request;
    };

    // A null handle marks a transfer already released, so the sweep in OnInput may call this again
    // for a finished one.
    void Release(Transfer& t) {
        if (!t.easy) return;
        curl_multi_remove_handle(multi_, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }

    CURLM* multi_ = nullptr;
    std::vector<Transfer> transfers_;
};

std::string Scheme(const std::string& url) {
    size_t end = url.find("://");
    if (end == std::string::npos) return {};
    std::string scheme = url.substr(0, end);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return scheme;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, long timeoutSeconds) {
    auto request = std::make_shared<Request>(url);
    const std::string scheme = Scheme(url);
    if (scheme == "file")
        ReadLocalFile(*request, std::string_view(url).substr(std::string_view("file://").size()));
    else if (scheme == "http" || scheme == "https")
        Engine::Get().Service<WebTransfers>().Start(request, timeoutSeconds);
    else
        request->Fail("unsupported address: " + url);
    return request;
}

}  // namespace engine
