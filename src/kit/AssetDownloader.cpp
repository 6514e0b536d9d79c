/*
 * Downloads addresses one at a time in a single Worker coroutine and hands each result to its
 * callbacks, as text for content or as the path of the written file. taskList_ is the queue, and
 * taskDict_ maps the MD5 key of an address to its waiting callbacks, so a repeated request joins
 * the running one. A task stays in both until it succeeds or its retries run out, and must leave
 * both together. The same key names the cached file.
 */
#include "kit/AssetDownloader.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/Application.h"
#include "engine/Excerpt.h"
#include "engine/WebRequest.h"
#include "kit/VantorUtils.h"

namespace VantorSDK {

namespace {

// The length of the valid UTF-8 sequence at the start of the text, or 0 when it is not one.
size_t ValidSequence(std::string_view text) {
    // The text must not be empty, as the first byte is read at once. The cast keeps bytes from
    // 0x80 up from turning negative.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // Leads 0xC0 and 0xC1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // The length is tested first, so no byte past the end is read. E2 82 AC passes as a sequence
    // of 3.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

}  // namespace

void AssetDownloader::Download(bool isContent, const std::string& url, float /*delay*/, int retry,
                               bool /*disableCache*/, Callback callback) {
    const std::string hashKey = VantorUtils::Md5Sum(url);
    // Without a proper key there is neither a queue entry nor a file name, so the request ends
    // here and the callback is not called.
    if (!VantorUtils::IsMd5Sum(hashKey)) {
        VantorUtils::Log("AssetDownloader: no MD5 for " + engine::Excerpt(url) + "; not downloaded");
        return;
    }
    if (IsTaskExisted(hashKey)) {
        taskDict_[hashKey].push_back(std::move(callback));
        return;
    }
    taskList_.push_back({url, isContent, retry, hashKey});
    taskDict_[hashKey].push_back(std::move(callback));
    // One worker serves the whole queue; a running one finds the new task when it tests the list
    // again.
    if (!isRunning_) StartCoroutine(Worker());
}

void AssetDownloader::DownloadContent(const std::string& url, float delay, int retry, Callback callback) {
    Download(true, url, delay, retry, false, std::move(callback));
}

void AssetDownloader::DownloadFile(const std::string& url, float delay, int retry, Callback callback) {
    Download(false, url, delay, retry, false, std::move(callback));
}

void AssetDownloader::DownloadFileDisableCache(const std::string& url, float delay, int retry,
                                               Callback callback) {
    Download(false, url, delay, retry, true, std::move(callback));
}

bool AssetDownloader::IsTaskExisted(const std::string& hashKey) const {
    return taskDict_.contains(hashKey);
}

bool AssetDownloader::IsAssetCached(const std::string& url) const {
    return !GetCachedAssetFilePath(url).empty();
}

std::string AssetDownloader::GetCachedAssetFilePath(const std::string& url) const {
    const std::string path = CachePath(url);
    std::error_code ec;
    // The error_code form reports a failed lookup as false instead of throwing, so it reads as not
    // cached.
    return !path.empty() && std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

std::string AssetDownloader::CachePath(const std::string& url) {
    const std::string hashKey = VantorUtils::Md5Sum(url);
    return VantorUtils::IsMd5Sum(hashKey) ? engine::Application::persistentDataPath() + "/" + hashKey
                                          : std::string();
}

std::string AssetDownloader::DataAsText(const std::string& data) {
    std::string_view rest(data);
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
    std::string text;
    text.reserve(rest.size());
    while (!rest.empty()) {
        const size_t length = ValidSequence(rest);
        if (length == 0) {
            // A bad byte becomes U+FFFD and only that byte is skipped, so the good text after it
            // survives: a, FF, b gives a, U+FFFD, b.
            text += "\xEF\xBF\xBD";
            rest.remove_prefix(1);
        } else {
            text.append(rest.substr(0, length));
            rest.remove_prefix(length);
        }
    }
    return text;
}

engine::Routine AssetDownloader::Worker() {
    isRunning_ = true;
    while (!taskList_.empty()) {
        std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(taskList_.front().url);
        // The lambda holds its own share of the request, which keeps it alive while the coroutine
        // is suspended.
        auto done = [request] { return request->isDone(); };
        co_await engine::Wait::Until(done);
        // Downloads added during the wait go to the back, so the front is still the task this
        // request was made for.
        DownloadTask& task = taskList_.front();
        std::string result;
        std::string error = request->error();
        // An oversized answer counts as a failure like any other, retries included.
        if (error.empty() && request->text().size() > kMaxResponseBytes)
            error = std::to_string(request->text().size()) + " bytes, more than " +
                    std::to_string(kMaxResponseBytes);
        if (error.empty() && task.isContent) {
            result = DataAsText(request->text());
        } else if (error.empty()) {
            result = CachePath(task.url);
            if (!VantorUtils::CreateFile(result, request->text())) error = "the file cannot be written";
        }
        if (!error.empty()) {
            const std::string what =
                "AssetDownloader: " + engine::Excerpt(task.url) + " failed (" + error + ")";
            // The task stays at the front, so it is sent again before the others: a retry of 2
            // allows three requests in all.
            if (task.retry > 0) {
                --task.retry;
                VantorUtils::Log(what + "; sent again, " + std::to_string(task.retry) + " retries left");
                continue;
            }
            VantorUtils::Log(what + "; dropped");
            // The waiting callbacks go uncalled; a later request for the address starts afresh.
            taskDict_.erase(task.hashKey);
            taskList_.pop_front();
            continue;
        }
        // Callbacks are moved out and both entries removed before any call, so a callback may ask
        // for the same address again and get a new task. The task reference is dead after
        // pop_front.
        std::vector<Callback> callbacks = std::move(taskDict_[task.hashKey]);
        taskDict_.erase(task.hashKey);
        taskList_.pop_front();
        for (const Callback& callback : callbacks) {
            // One failing callback must not keep the others from running or stop the worker before
            // it clears isRunning_.
            try {
                if (callback) callback(result);
            } catch (const std::exception& e) {
                VantorUtils::Log(std::string("AssetDownloader: a callback failed: ") + e.what());
            }
        }
    }
    isRunning_ = false;
}

}  // namespace VantorSDK
