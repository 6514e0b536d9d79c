/*
 * Wraps the download queue's callback in a coroutine that callers can await, leaving the outcome
 * in a result shared by both.
 */
#include "kit/network/LocalFetch.h"

#include "kit/AssetDownloader.h"
#include "kit/VantorUtils.h"
#include "services/Utils.h"

namespace VantorSDK::network {

engine::Routine Fetch(bool isContent, std::string path, std::shared_ptr<FetchResult> result) {
    const std::string& server = VantorGame::Utils::GetKitServer();
    if (server.empty()) {
        result->done = true;
        co_return;
    }
    const std::string url = server + path;
    AssetDownloader& downloader = *AssetDownloader::Instance();
    // Only files are looked up in the cache; content is requested each time.
    if (!isContent && downloader.IsAssetCached(url)) {
        *result = {true, true, downloader.GetCachedAssetFilePath(url)};
        co_return;
    }
    // The callback holds its own share of the result, so it stays valid however late the call
    // comes.
    downloader.Download(isContent, url, 0, 0, false, [result](const std::string& body) {
        if (result->done) return;
        *result = {true, true, body};
    });
    // The queue drops a failed request without calling back: its task is then gone.
    const std::string hashKey = VantorUtils::Md5Sum(url);
    // When the task vanished without a callback, ok is still false and only done remains to be
    // set.
    auto settled = [result, &downloader, hashKey] {
        return result->done || !downloader.IsTaskExisted(hashKey);
    };
    co_await engine::Wait::Until(settled);
    result->done = true;
}

}  // namespace VantorSDK::network
