#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "kit/Singleton.h"

namespace VantorSDK {

// One pending download. Every task is sent at once, whatever delay its caller asked for.
struct DownloadTask {
    std::string url;
    bool isContent = false;  // deliver the body as text, not as a cached file
    int retry = 0;           // attempts left after the first
    std::string hashKey;     // VantorUtils::Md5Sum(url)
};

// The kit's download queue: one HTTP GET at a time, in arrival order, polled once per frame.
// Requests for an address already waiting or running join it and get the same result, in call
// order. A failed request is sent again while it has retries; after the last one it is dropped and
// its callbacks are never called. A file download lands in the cache, the player's data
// directory + "/" + the 32 hex digits of the address's MD5 (so no address can name another
// place), written beside it first and renamed when complete; a cached file is reused by whoever
// asks for it (IsAssetCached), never by the queue itself. An answer larger than
// kMaxResponseBytes counts as a failure. A callback that throws is logged; the others still run.
class AssetDownloader : public Singleton<AssetDownloader> {
  public:
    using Callback = std::function<void(const std::string&)>;

    void Download(bool isContent, const std::string& url, float delay, int retry, bool disableCache,
                  Callback callback);
    void DownloadContent(const std::string& url, float delay, int retry, Callback callback);
    void DownloadFile(const std::string& url, float delay, int retry, Callback callback);
    // This client sends no expectation header, which is all the cache flag turns off: the same
    // request as DownloadFile.
    void DownloadFileDisableCache(const std::string& url, float delay, int retry, Callback callback);

    bool IsTaskExisted(const std::string& hashKey) const;
    bool IsAssetCached(const std::string& url) const;
    // The cache path of the address when its file is there, else empty.
    std::string GetCachedAssetFilePath(const std::string& url) const;
    // The bytes as UTF-8 text: a leading byte order mark dropped, invalid sequences replaced by
    // U+FFFD.
    static std::string DataAsText(const std::string& data);

    bool isRunning() const { return isRunning_; }
    // The cache path of the address (whether or not the file is there); empty when MD5 is not
    // available.
    static std::string CachePath(const std::string& url);

  private:
    engine::Routine Worker();

    std::deque<DownloadTask> taskList_;
    std::map<std::string, std::vector<Callback>> taskDict_;
    bool isRunning_ = false;
};

}  // namespace VantorSDK
