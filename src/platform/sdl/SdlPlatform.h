#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Platform.h"

struct SDL_Window;

namespace platform {

class SdlRenderer;
class SdlAudio;
class SdlEventTranslator;

struct SdlPlatformOptions {
    engine::Vector2Int windowSize;  // 0 x 0: 720 x 1280, scaled down to fit the display
    // Pins the software renderer (for comparing pixels); SOLITAIRE_SOFTWARE_RENDER=1 does too.
    bool softwareRender = false;
    std::string fontFolder;  // scanned for .ttf files
};

// The desktop backend: an SDL window with its renderer, SDL_mixer audio, mouse, touch and keys.
// Built for the web, the window is the page's canvas, the browser paces the frames, and the
// player's data is copied to the browser's storage (WebPage.h).
class SdlPlatform : public engine::Platform {
  public:
    // nullptr, with the reason logged, when SDL cannot open a window or a renderer.
    static std::unique_ptr<SdlPlatform> Create(const SdlPlatformOptions& options);
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;
    ~SdlPlatform() override;

    std::string Name() const override { return "sdl"; }
    void PollEvents(std::vector<engine::PlatformEvent>& out) override;
    engine::Renderer& renderer() override;
    engine::AudioDevice& audio() override;
    // In output pixels, which the renderer draws and pointer positions are given in.
    engine::Vector2Int WindowSize() const override;
    void SetWindowSize(engine::Vector2Int size) override;
    double Seconds() override;
    void WaitUntil(double seconds) override;
    void WaitForEvents(double seconds) override;
    // In the web page: starts copying the data folder to the browser's storage.
    void PersistData() override;
    bool OpenURL(const std::string& url) override;
    bool MoveToBack() override;

  private:
    SdlPlatform();

    bool started_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlEventTranslator> events_;
    std::uint64_t start_ = 0;
    double ticksPerSecond_ = 1;
};

}  // namespace platform
