/*
 * Holds what the program runs as (platform, kit server, version) in one shared record and offers
 * small helpers for time, text, random numbers, screen size and pictures. The setters must run
 * before the code that depends on the record, since the getters give defaults until then.
 * GetLocalizationValue passes the text it finds through FormatColorText, and SetTexture takes its
 * usual size limit from GetScreenHeightSide. DoWaitFor and SetTexture are coroutines that suspend
 * while they wait.
 */
#include "services/Utils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <regex>

#include "engine/Debug.h"
#include "engine/Localization.h"
#include "engine/PixelImageLoad.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/ui/RawImage.h"

namespace VantorGame {

namespace {
struct RunningAs {
    engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxPlayer;
    std::string kitServer;
    std::string version;
};
// Created at first use and shared by the whole program; until the setters run it holds LinuxPlayer
// and empty strings.
RunningAs& Running() {
    static RunningAs running;
    return running;
}
}  // namespace

void Utils::SetPlatform(engine::RuntimePlatform platform) {
    Running().platform = platform;
}

engine::RuntimePlatform Utils::GetPlatform() {
    return Running().platform;
}

bool Utils::IsMobilePlatform() {
    return GetPlatform() == engine::RuntimePlatform::Android ||
           GetPlatform() == engine::RuntimePlatform::IPhonePlayer;
}

void Utils::SetKitServer(std::string address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
    Running().kitServer = std::move(address);
}

const std::string& Utils::GetKitServer() {
    return Running().kitServer;
}

void Utils::SetApplicationVersion(std::string version) {
    Running().version = std::move(version);
}

const std::string& Utils::GetApplicationVersion() {
    return Running().version;
}

std::int32_t Utils::GetUnixTime() {
    return std::int32_t(engine::Clock::UnixSeconds());
}

std::int32_t Utils::GetTimeStamp() {
    return std::int32_t(engine::Clock::UtcNow().ToEpochSeconds() -
                        engine::DateTime{1970, 1, 1}.ToEpochSeconds());
}

engine::DateTime Utils::TimeStampToDateTime(std::int64_t seconds) {
    return engine::Clock::ToLocal(seconds);
}

std::string Utils::FormatTime(int seconds) {
    char buf[32];
    // Minutes do not roll over into hours: 75 gives 01:15 and 3725 gives 62:05.
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
    return buf;
}

std::string Utils::FormatColorText(const std::string& text) {
    // Any six characters in brackets count as a colour, so [ff0000]Hi[-] becomes Hi.
    static const std::regex colour(R"(\[.{6}\])");
    static const std::regex reset(R"(\[-\])");
    return std::regex_replace(std::regex_replace(text, colour, ""), reset, "");
}

std::string Utils::GetLocalizationValue(const std::string& key) {
    std::string lower = key;
    // The cast matters: tolower is undefined for most negative values, which a plain char can give
    // for bytes above 127.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    std::string value = FormatColorText(engine::Localization::Get(lower));
    // The fallback is the key in its original case, not the lowered copy used for the lookup.
    return value.empty() ? key : value;
}

int Utils::GetRandomInt(int max) {
    // Guards the remainder against a zero divisor; otherwise the result lies in 0 to max - 1.
    if (max <= 0) return 0;
    return int(engine::Engine::Get().random()() % std::uint64_t(max));
}

int Utils::ParserInt(const std::string& text, int fallback) {
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars does not accept a leading plus sign.
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be a number: "12a" stops early and a value too large for int sets ec, so
    // both give the fallback.
    return ec == std::errc() && ptr == end && begin != end ? value : fallback;
}

bool Utils::IsVeryClose(engine::Vector3 a, engine::Vector3 b) {
    // Compares squared lengths to spare the root; the limit is a distance of about 0.032.
    return (a - b).SqrLength() < 0.001f;
}

float Utils::GetScreenHeightSide() {
    return float(std::max(engine::Screen::width(), engine::Screen::height()));
}

float Utils::GetScreenWidthSide() {
    return float(std::min(engine::Screen::width(), engine::Screen::height()));
}

engine::Routine Utils::DoWaitFor(float seconds, std::function<void()> callback) {
    auto wait = engine::Wait::Seconds(seconds);
    co_await wait;
    if (callback) callback();
}

// The image is held weakly because it may be destroyed while the file loads; the parameters are
// taken by value, so they live on in the coroutine.
engine::Routine Utils::SetTexture(engine::WeakRef<engine::RawImage> image, std::string textureLocalUrl,
                                  int maxSide) {
    const size_t scheme = textureLocalUrl.find("file://");
    const std::string path =
        scheme == std::string::npos ? textureLocalUrl : textureLocalUrl.substr(scheme + 7);
    // Never drawn larger than the screen's longer side: more pixels would only cost memory.
    const int screenSide = int(GetScreenHeightSide());
    if (maxSide <= 0) maxSide = screenSide;
    // Still 0 if the screen reports no size; the loader's own limit applies then.
    maxSide =
        maxSide > 0 ? std::min(maxSide, engine::PixelImageLoad::kMaxSide) : engine::PixelImageLoad::kMaxSide;
    std::shared_ptr<engine::PixelImageLoad> load =
        engine::PixelImageLoad::Start(path, engine::PixelImageLoad::kMaxFileBytes, maxSide);
    auto done = engine::Wait::Until([load] { return load->isDone(); });
    co_await done;
    if (!load->image()) {
        engine::Debug::LogError("Utils: the picture is left unchanged: " + load->error());
        co_return;
    }
    engine::TexturePtr texture =
        engine::Resources::TextureFromPixels(*load->image(), std::filesystem::path(path).stem().string());
    if (engine::RawImage* target = image.get(); target && texture) target->texture = texture;
}

void Utils::DebugLog(const std::string& info) {
    engine::Debug::Log("[VantorGame] [debug:" + info + "]");
}

}  // namespace VantorGame
