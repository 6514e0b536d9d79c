#include "engine/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/HttpTransfers.h"

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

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
void ReadLocalFile(detail::PendingRequest& request, std::string_view location) {
    if (location.starts_with("localhost/")) location.remove_prefix(std::string_view("localhost").size());
    const std::string path = PercentDecode(location);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return request.Fail("file not found: " + path);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream body;
    if (!(in && body << in.rdbuf())) return request.Fail("cannot read file: " + path);
    request.body() = std::move(body).str();
    request.Answer(200);
}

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
    auto request = std::make_shared<detail::PendingRequest>(url);
    const std::string scheme = Scheme(url);
    if (scheme == "file")
        ReadLocalFile(*request, std::string_view(url).substr(std::string_view("file://").size()));
    else if (scheme == "http" || scheme == "https")
        detail::StartHttp(request, timeoutSeconds);
    else
        request->Fail("unsupported address: " + url);
    return request;
}

}  // namespace engine
