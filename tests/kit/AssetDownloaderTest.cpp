/*
 * Checks the download queue against a small local server: sharing of transfers, retries, the files
 * it leaves and the text it hands over. Requests are only queued by the download calls, so each
 * test waits for Idle before it looks at callbacks, request counts or the data folder. A transfer
 * and its cached file are both known by the MD5 digest of the full address, which ties the sharing
 * and the caching together.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "kit/AssetDownloader.h"
#include "kit/VantorUtils.h"

namespace kit_test {
namespace {

namespace fs = std::filesystem;
using VantorSDK::AssetDownloader;

// Files of the data folder other than the preference store's.
std::vector<std::string> DataFiles(const fs::path& data) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception. The order of the entries is unspecified, so the result suits comparisons with at
    // most one file.
    for (const auto& entry : fs::directory_iterator(data, ec))
        if (entry.path().filename().string().rfind("prefs", 0) != 0)
            names.push_back(entry.path().filename().string());
    return names;
}

class AssetDownloaderTest : public KitTest {
  protected:
    AssetDownloader& downloader() { return *AssetDownloader::Instance(); }
    bool Idle() {
        return Await([&] { return !downloader().isRunning(); });
    }
};

TEST_F(AssetDownloaderTest, RequestsForOneAddressShareOneTransferAndCallBackInCallOrder) {
    TestServer server;
    server.Put("conf.json", "{\"a\":1}");
    server.Put("other.txt", "other");
    std::vector<std::string> calls;
    downloader().DownloadContent(server.url("/conf.json"), 0, 3,
                                 [&](const std::string& t) { calls.push_back("1 " + t); });
    downloader().DownloadContent(server.url("/other.txt"), 0, 3,
                                 [&](const std::string& t) { calls.push_back("o " + t); });
    // This joins the content transfer already queued for the address, so its callback receives the
    // text and not a file path.
    downloader().DownloadFile(server.url("/conf.json"), 5, 0,
                              [&](const std::string& t) { calls.push_back("2 " + t); });
    EXPECT_TRUE(downloader().IsTaskExisted(VantorSDK::VantorUtils::Md5Sum(server.url("/conf.json"))));
    ASSERT_TRUE(Idle());
    // Callbacks are grouped by transfer: the second caller of the first address comes before the
    // other address, although it asked later.
    EXPECT_EQ(calls, (std::vector<std::string>{"1 {\"a\":1}", "2 {\"a\":1}", "o other"}))
        << "the first request's kind serves every caller";
    EXPECT_EQ(server.RequestCount("/conf.json"), 1);
    EXPECT_EQ(server.RequestCount("/other.txt"), 1);
    EXPECT_FALSE(downloader().IsTaskExisted(VantorSDK::VantorUtils::Md5Sum(server.url("/conf.json"))));
}

TEST_F(AssetDownloaderTest, AFailingRequestIsSentAgainWhileItHasRetriesThenDroppedWithoutACallback) {
    struct Case {
        const char* what;
        kitserver::Options options;
        const char* path;
    };
    kitserver::Options failing;
    // More failures than the six requests a case sends, so no retry can succeed.
    failing.failFirst = 100;
    kitserver::Options dropping;
    dropping.drop = true;
    const std::vector<Case> cases = {
        {"500 every time", failing, "/conf.json"},
        {"404", {}, "/missing.json"},
        {"dropped half-way", dropping, "/conf.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestServer server(c.options);
        server.Put("conf.json", std::string(4000, 'x'));
        int calls = 0;
        downloader().DownloadContent(server.url(c.path), 0, 3, [&](const std::string&) { ++calls; });
        ASSERT_TRUE(Idle());
        // Three retries after the first attempt make 4 requests; the file download below, with one
        // retry, adds 2 and brings the count to 6.
        EXPECT_EQ(server.RequestCount(c.path), 4);
        EXPECT_EQ(calls, 0);
        downloader().DownloadFile(server.url(c.path), 0, 1, [&](const std::string&) { ++calls; });
        ASSERT_TRUE(Idle());
        EXPECT_EQ(server.RequestCount(c.path), 6);
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(downloader().IsAssetCached(server.url(c.path)));
        EXPECT_TRUE(DataFiles(data()).empty()) << "no file and no part of one is left";
    }

    // No server at all: the request fails at once, as offline.
    int calls = 0;
    downloader().DownloadContent(ClosedAddress() + "/conf.json", 0, 2, [&](const std::string&) { ++calls; });
    ASSERT_TRUE(Idle());
    EXPECT_EQ(calls, 0);
}

TEST_F(AssetDownloaderTest, AFileLandsWholeInTheCacheUnderTheDigestOfItsAddress) {
    TestServer server;
    // The many zero bytes show that the body is stored by its length and not cut off at the first
    // zero.
    const std::string picture = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(100000, '\0');
    server.Put("icons/a.png", picture);
    // The query is part of the address that is digested, so its "../" pieces never reach the file
    // name. The server counts requests by the path without the query.
    const std::string url = server.url("/icons/a.png?v=../../x");
    EXPECT_FALSE(downloader().IsAssetCached(url));
    EXPECT_EQ(downloader().GetCachedAssetFilePath(url), "");
    std::string path;
    downloader().DownloadFile(url, 0, 0, [&](const std::string& p) { path = p; });
    ASSERT_TRUE(Idle());
    EXPECT_EQ(path, (data() / VantorSDK::VantorUtils::Md5Sum(url)).string());
    EXPECT_EQ(ReadFile(path), picture);
    EXPECT_TRUE(downloader().IsAssetCached(url));
    EXPECT_EQ(downloader().GetCachedAssetFilePath(url), path);
    // The finished file is the only one there, so no partial file remains beside it.
    EXPECT_EQ(DataFiles(data()), (std::vector<std::string>{VantorSDK::VantorUtils::Md5Sum(url)}));

    // The cache is the callers' to use: a second download asks again and replaces the file.
    server.Put("icons/a.png", "new");
    downloader().DownloadFileDisableCache(url, 0, 0, [&](const std::string& p) { path = p; });
    ASSERT_TRUE(Idle());
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(server.RequestCount("/icons/a.png"), 2);
}

TEST_F(AssetDownloaderTest, AnAnswerLargerThanTheBoundIsAFailure) {
    TestServer server;
    // One byte over the bound is enough to make the request fail.
    server.Put("huge.bin", std::string(VantorSDK::kMaxResponseBytes + 1, 'h'));
    bool called = false;
    downloader().DownloadFile(server.url("/huge.bin"), 0, 0, [&](const std::string&) { called = true; });
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(called);
    EXPECT_FALSE(downloader().IsAssetCached(server.url("/huge.bin")));
}

TEST_F(AssetDownloaderTest, TextIsUtf8WithoutAByteOrderMarkAndWithInvalidBytesReplaced) {
    EXPECT_EQ(AssetDownloader::DataAsText(""), "");
    EXPECT_EQ(AssetDownloader::DataAsText("\xEF\xBB\xBFkey,value"), "key,value");
    EXPECT_EQ(AssetDownloader::DataAsText("caf\xC3\xA9 \xF0\x9F\x82\xA1"), "caf\xC3\xA9 \xF0\x9F\x82\xA1");
    // The literals are split because a hex escape would otherwise swallow the following b as
    // another digit. The lone FF and the unfinished C3 at the end become one replacement character
    // each.
    EXPECT_EQ(AssetDownloader::DataAsText("a\xFF"
                                          "b\xC3"),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
    // Each of the three bytes is replaced on its own, so the result has three replacement
    // characters and not one.
    EXPECT_EQ(AssetDownloader::DataAsText("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD")
        << "a surrogate";
    EXPECT_EQ(AssetDownloader::DataAsText("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD") << "an overlong form";
}

TEST_F(AssetDownloaderTest, ACallbackThatThrowsOrAsksAgainLeavesTheQueueWorking) {
    TestServer server;
    server.Put("a.txt", "a");
    server.Put("b.txt", "b");
    std::vector<std::string> calls;
    // The exception must stay within this one callback: it is logged, and the second caller of the
    // same transfer is still served.
    downloader().DownloadContent(server.url("/a.txt"), 0, 0, [&](const std::string&) {
        calls.push_back("first");
        throw std::runtime_error("a caller's fault");
    });
    downloader().DownloadContent(server.url("/a.txt"), 0, 0, [&](const std::string& t) {
        calls.push_back("second " + t);
        // Asked from its own callback, the address is fetched again.
        downloader().DownloadContent(server.url("/a.txt"), 0, 0,
                                     [&](const std::string& again) { calls.push_back("again " + again); });
    });
    downloader().DownloadContent(server.url("/b.txt"), 0, 0,
                                 [&](const std::string& t) { calls.push_back(t); });
    ASSERT_TRUE(Idle());
    // The repeated request goes to the end of the queue, behind b, which was already waiting. The
    // first two callers share one transfer and the repeat makes its own, hence 2 requests.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second a", "b", "again a"}));
    EXPECT_EQ(server.RequestCount("/a.txt"), 2);
    EXPECT_EQ(LogCount("a callback failed: a caller's fault"), 1);
}

}  // namespace
}  // namespace kit_test
