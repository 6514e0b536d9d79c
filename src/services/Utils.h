#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class RawImage;
}

namespace VantorGame {

// The framework's class-wide helpers: time stamps, time text, localized text, random numbers,
// shuffling, closeness, screen sides, waiting, local texture loading, debug lines; and what the
// program runs as (platform, kit server, version), set once at start and read everywhere.
class Utils {
  public:
    // The platform whose paths the game takes: the desktop's (no ad, nothing fetched) unless the
    // program runs as Android against the project's local stand-ins (`--device android`).
    static void SetPlatform(engine::RuntimePlatform platform);
    static engine::RuntimePlatform GetPlatform();
    // Android or iOS: the paths the kit takes on a phone only.
    static bool IsMobilePlatform();
    // The address of the stand-ins' server (the kit's remote configuration and files, the stand-in
    // activity's installed packages), without a final "/"; empty: none, every fetch fails at once.
    static void SetKitServer(std::string address);
    static const std::string& GetKitServer();
    // The running application's version; empty until the program sets it.
    static void SetApplicationVersion(std::string version);
    static const std::string& GetApplicationVersion();

    static std::int32_t GetUnixTime();
    static std::int32_t GetTimeStamp();
    static engine::DateTime TimeStampToDateTime(std::int64_t seconds);
    // "{0:D2}:{1:D2}" of minutes and seconds; minutes are not wrapped at 60.
    static std::string FormatTime(int seconds);
    static std::string GetLocalizationValue(const std::string& key);
    static std::string FormatColorText(const std::string& text);
    static int GetRandomInt(int max);
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        size_t n = list.size();
        while (n > 1) {
            size_t k = size_t(GetRandomInt(int(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }
    static int ParserInt(const std::string& text, int fallback);
    static bool IsVeryClose(engine::Vector3 a, engine::Vector3 b);
    static float GetScreenHeightSide();
    static float GetScreenWidthSide();
    static engine::Routine DoWaitFor(float seconds, std::function<void()> callback);
    // Loads a local picture file ("file:///" address or path) off the main thread and shows it
    // in the image once decoded, scaled down to maxSide pixels when larger (0: the screen's
    // longer side; engine::PixelImageLoad); a file that is no picture, is cut short or is too
    // large leaves the image unchanged (logged).
    static engine::Routine SetTexture(engine::WeakRef<engine::RawImage> image, std::string textureLocalUrl,
                                      int maxSide = 0);
    static void DebugLog(const std::string& info);
};

}  // namespace VantorGame
