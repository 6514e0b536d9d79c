/*
 * Loads a CSV table of configuration values and serves lookups from it. FetchFromCDN requests the
 * text, and its callback starts ReadFallback, which parses a batch of lines per frame. The shared
 * rows are replaced only after the whole text has been read, so lookups meanwhile still see the
 * former ones.
 */
#include "kit/RemoteConfigProvider.h"

#include <sstream>

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "kit/AssetDownloader.h"
#include "kit/Config.h"
#include "kit/RemoteConfigService.h"
#include "kit/VantorUtils.h"
#include "services/Utils.h"

namespace VantorSDK {

namespace {
struct FallbackState : engine::EngineService {
    RemoteConfigProvider::Fallback fallback;
};

engine::Routine ReadFallback(std::string text) {
    std::istringstream rdr(std::move(text));
    CsvParser::TableReader<RemoteConfigObject, std::deque<RemoteConfigObject>> reader(rdr, true);
    while (reader.Read(RemoteConfigProvider::kFallbackLinesPerFrame)) co_await engine::Wait::Frame();
    RemoteConfigProvider::Fallback& fallback = RemoteConfigProvider::fallback();
    // Cleared before the result is examined, so an unreadable file does not block a later fetch.
    fallback.reading = false;
    std::optional<std::deque<RemoteConfigObject>> rows = std::move(reader).Result();
    if (!rows) {
        VantorUtils::Log(
            "RemoteConfigProvider: the fallback file is unreadable; the values stay as they were");
        co_return;
    }
    VantorUtils::Log("RemoteConfigProvider: the fallback file holds " + std::to_string(rows->size()) +
                     " values");
    fallback.configs = std::move(*rows);
    // Set only once the new rows are in place.
    fallback.isFromCDN = true;
}
}  // namespace

RemoteConfigProvider::Fallback& RemoteConfigProvider::fallback() {
    return engine::Engine::Get().Service<FallbackState>().fallback;
}

std::string RemoteConfigProvider::GetValueFromCache(const std::string& key) {
    for (const RemoteConfigObject& row : fallback().configs)
        if (row.key == key) return row.value;
    // A caller cannot tell a missing key from one stored with an empty value.
    return {};
}

void RemoteConfigProvider::FetchFromCDN() {
    if (fallback().reading) return;
    AssetDownloader* downloader = AssetDownloader::Instance();
    if (!downloader) return;
    downloader->DownloadContent(FallbackUrl(), 0, 3, [](const std::string& text) {
        // The flag is set on arrival, not on request, so several downloads may be under way
        // together; a text that arrives while another is being read is dropped.
        if (fallback().reading) return;
        fallback().reading = true;
        engine::Engine::Get().routines().Start(ReadFallback(text), nullptr);
    });
}

std::string RemoteConfigProvider::FallbackUrl() {
    const std::string& server = VantorGame::Utils::GetKitServer();
    return server.empty() ? std::string()
                          : server + RemoteConfigService::kFolder + Config::APPLICATION_ID + ".csv";
}

}  // namespace VantorSDK
