#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/Debug.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlRenderer.h"
#ifdef __EMSCRIPTEN__
#include "platform/sdl/WebPage.h"
#endif

namespace platform {

namespace {
#ifndef __EMSCRIPTEN__
constexpr engine::Vector2Int kDefaultWindow{720, 1280};
// Room left for the window's title bar when fitting it to the display.
constexpr int kTitleBarAllowance = 48;

std::string SizeText(engine::Vector2Int size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

// The window asked for (or the default shape), scaled down by one factor until it fits the usable
// display; without a real display, within the offscreen maximum.
engine::Vector2Int FittedWindowSize(engine::Vector2Int wanted) {
    SDL_Rect usable;
    const char* driver = SDL_GetCurrentVideoDriver();
    engine::Vector2Int bound{engine::kMaxOffscreenWindowSide, engine::kMaxOffscreenWindowSide};
    if ((!driver || std::strcmp(driver, "dummy") != 0) && SDL_GetDisplayUsableBounds(0, &usable) == 0)
        bound = {usable.w, usable.h - kTitleBarAllowance};
    engine::Vector2Int size = engine::FitWithin(wanted, bound);
    engine::Debug::Log(
        "Window " + SizeText(size) +
        (size == wanted ? ""
                        : " (asked for " + SizeText(wanted) + ", reduced to fit " + SizeText(bound) + ")"));
    return size;
}
#endif

bool SoftwareRenderForced() {
    const char* value = std::getenv("SOLITAIRE_SOFTWARE_RENDER");
    return value && std::strcmp(value, "1") == 0;
}
}  // namespace

SdlPlatform::SdlPlatform() : events_(std::make_unique<SdlEventTranslator>()) {}

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const SdlPlatformOptions& options) {
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // The software renderer shows its pixels itself (shared memory on X11), not through a second
    // renderer that would copy every frame once more.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Debug::LogError(std::string("Cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    p->started_ = true;
    p->start_ = SDL_GetPerformanceCounter();
    p->ticksPerSecond_ = double(SDL_GetPerformanceFrequency());
    if (TTF_Init() != 0) engine::Debug::LogError(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

#ifdef __EMSCRIPTEN__
    // The window is the page's canvas, as large as the page; SDL follows the page's size from here.
    engine::Vector2Int size = web::PageSize();
    web::TakeBackGesture();
#else
    engine::Vector2Int size =
        FittedWindowSize(options.windowSize.x > 0 ? options.windowSize : kDefaultWindow);
#endif
    p->window_ = SDL_CreateWindow("Solitaire", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!p->window_) {
        engine::Debug::LogError(std::string("Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    p->renderer_ =
        SdlRenderer::Create(p->window_, options.softwareRender || SoftwareRenderForced(), options.fontFolder);
    if (!p->renderer_) return nullptr;
    p->audio_ = std::make_unique<SdlAudio>();
    return p;
}

SdlPlatform::~SdlPlatform() {
    renderer_.reset();
    audio_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (!started_) return;
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

engine::Renderer& SdlPlatform::renderer() {
    return *renderer_;
}
engine::AudioDevice& SdlPlatform::audio() {
    return *audio_;
}

void SdlPlatform::PollEvents(std::vector<engine::PlatformEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_RENDER_TARGETS_RESET) renderer_->Invalidate();
        events_->Translate(event, window_, WindowSize(), out);
    }
}

engine::Vector2Int SdlPlatform::WindowSize() const {
    return renderer_->OutputSize();
}

void SdlPlatform::SetWindowSize(engine::Vector2Int size) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    engine::Vector2Int output = WindowSize();
    float density = w > 0 && output.x > 0 ? float(output.x) / float(w) : 1;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(window_);
    SDL_SetWindowSize(window_, int(std::lround(float(size.x) / density)),
                      int(std::lround(float(size.y) / density)));
}

double SdlPlatform::Seconds() {
    return double(SDL_GetPerformanceCounter() - start_) / ticksPerSecond_;
}

void SdlPlatform::WaitUntil(double seconds) {
#ifdef __EMSCRIPTEN__
    // The browser starts each frame when it draws the page; the page must never block.
    static_cast<void>(seconds);
#else
    // The system's sleep wakes within a fraction of a millisecond; spinning would cost a core.
    const double remaining = seconds - Seconds();
    if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
#endif
}

void SdlPlatform::WaitForEvents(double seconds) {
#ifdef __EMSCRIPTEN__
    static_cast<void>(seconds);
#else
    const double remaining = seconds - Seconds();
    // Whole milliseconds, rounded up: waking before the moment would only wait again.
    if (remaining > 0) SDL_WaitEventTimeout(nullptr, int(std::ceil(remaining * 1000)));
#endif
}

void SdlPlatform::PersistData() {
#ifdef __EMSCRIPTEN__
    web::SyncData();
#endif
}

bool SdlPlatform::OpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    engine::Debug::LogError(std::string("SDL cannot open the address: ") + SDL_GetError());
    return false;
}

bool SdlPlatform::MoveToBack() {
    if (!window_) return false;
    SDL_MinimizeWindow(window_);
    return true;
}

}  // namespace platform
