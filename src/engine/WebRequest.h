#pragma once
#include <memory>
#include <string>

namespace engine {

// An HTTP GET (through libcurl) or a local file read by "file://" address. Transfers advance once
// per frame on the main thread; callers poll isDone (a routine waits with Wait::Until).
class WebRequest {
  public:
    static std::shared_ptr<WebRequest> Get(const std::string& url, long timeoutSeconds = 30);
    virtual ~WebRequest() = default;

    bool isDone() const { return done_; }
    // Empty when the request succeeded.
    const std::string& error() const { return error_; }
    long responseCode() const { return responseCode_; }
    const std::string& text() const { return body_; }
    const std::string& url() const { return url_; }
    float progress() const { return done_ ? 1.0f : progress_; }

  protected:
    std::string url_;
    std::string body_;
    std::string error_;
    long responseCode_ = 0;
    float progress_ = 0;
    bool done_ = false;
};

// MD5 digest of the bytes as 32 lower-case hex digits.
std::string Md5Hex(const std::string& bytes);

}  // namespace engine
