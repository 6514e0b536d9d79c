#pragma once
// The HTTP side of WebRequest, one implementation per build: libcurl on the desktop
// (HttpTransfersCurl.cpp), the browser's fetch in the web page (HttpTransfersFetch.cpp). Each
// advances its transfers once per frame on the main thread and fills in the request's outcome;
// a request nobody holds any more is dropped. Only WebRequest.cpp starts transfers.
#include <memory>
#include <string>

#include "engine/WebRequest.h"

namespace engine::detail {

// A request whose outcome the engine fills in.
class PendingRequest : public WebRequest {
  public:
    explicit PendingRequest(std::string url) { url_ = std::move(url); }

    void Fail(std::string error) {
        error_ = std::move(error);
        done_ = true;
    }
    // The answer to the request, whose body() is filled in: an error status (400 and up) fails
    // the request but keeps its body.
    void Answer(long code) {
        responseCode_ = code;
        if (code >= 400) error_ = "HTTP " + std::to_string(code);
        done_ = true;
    }
    void SetProgress(float progress) { progress_ = progress; }
    std::string& body() { return body_; }
};

// Starts an HTTP or HTTPS GET of request->url() that gives up after timeoutSeconds.
void StartHttp(const std::shared_ptr<PendingRequest>& request, long timeoutSeconds);

}  // namespace engine::detail
