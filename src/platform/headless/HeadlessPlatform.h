#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Platform.h"

namespace platform {

// One thing the headless renderer was asked to draw.
struct DrawRecord {
    enum class Kind { Texture, Fill, Text };
    Kind kind;
    std::string name;  // texture name, or the text
    engine::ScreenQuad quad;
    engine::Color color;
};

class HeadlessRenderer : public engine::Renderer {
  public:
    explicit HeadlessRenderer(engine::Vector2Int& size) : size_(size) {}
    engine::TexturePtr LoadTexture(const std::string& path) override;
    engine::TexturePtr CreateTexture(int width, int height, const std::vector<std::uint32_t>& rgba) override;
    engine::Vector2Int OutputSize() const override { return size_; }
    void BeginFrame(engine::Color) override;
    void DrawTexture(const engine::Texture& texture, const engine::Rect& source,
                     const engine::ScreenQuad& target, engine::Color tint) override;
    void FillQuad(const engine::ScreenQuad& target, engine::Color color) override;
    void DrawText(const std::vector<engine::TextRun>& runs, const engine::TextStyle& style,
                  const engine::ScreenQuad& box) override;
    engine::Vector2 MeasureText(const std::vector<engine::TextRun>& runs, const engine::TextStyle& style,
                                float wrapWidth) override;
    void PushClip(const engine::Rect&) override {}
    void PopClip() override {}
    void EndFrame() override;
    bool SaveScreenshot(const std::string&) override { return false; }

    // What the last finished frame drew, in order.
    const std::vector<DrawRecord>& lastFrame() const { return last_; }
    // Frames finished so far.
    std::int64_t framesDrawn() const { return framesDrawn_; }

  private:
    engine::Vector2Int& size_;
    std::int64_t framesDrawn_ = 0;
    std::vector<DrawRecord> current_;
    std::vector<DrawRecord> last_;
};

// One sound the headless audio device was asked to play.
struct PlayRecord {
    std::string path;
    double at;  // backend seconds
};

class HeadlessAudio : public engine::AudioDevice {
  public:
    explicit HeadlessAudio(const double& now) : now_(now) {}
    engine::AudioClipPtr LoadClip(const std::string& path) override;
    int Play(const engine::AudioClip& clip, float volume) override;
    bool IsPlaying(int voice) override;
    void Stop(int voice) override;
    // The sounds played, oldest first: the latest kKeptPlays at least, so a long run stays small.
    const std::vector<PlayRecord>& played() const { return played_; }
    static constexpr size_t kKeptPlays = 4096;

  private:
    const double& now_;
    std::vector<PlayRecord> played_;
    int nextVoice_ = 0;
    std::unordered_map<int, double> voiceEnds_;  // the voices still sounding, by id
};

// No window, no audio device: virtual time that advances only when the engine waits, and a
// queue of events that tests fill.
class HeadlessPlatform : public engine::Platform {
  public:
    explicit HeadlessPlatform(engine::Vector2Int windowSize = {720, 1280});

    std::string Name() const override { return "headless"; }
    void PollEvents(std::vector<engine::PlatformEvent>& out) override;
    engine::Renderer& renderer() override { return renderer_; }
    engine::AudioDevice& audio() override { return audio_; }
    engine::Vector2Int WindowSize() const override { return size_; }
    void SetWindowSize(engine::Vector2Int size) override;
    double Seconds() override { return now_; }
    void WaitUntil(double seconds) override;
    void WaitForEvents(double seconds) override;
    // Records the address; refuses it after SetOpensUrls(false).
    bool OpenURL(const std::string& url) override;
    // Counts the request.
    bool MoveToBack() override {
        ++movedToBack_;
        return true;
    }

    // Queues an event for the next frame.
    void Push(const engine::PlatformEvent& event) { queue_.push_back(event); }
    HeadlessRenderer& headlessRenderer() { return renderer_; }
    HeadlessAudio& headlessAudio() { return audio_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    void SetOpensUrls(bool opens) { opensUrls_ = opens; }
    int movedToBack() const { return movedToBack_; }

  private:
    engine::Vector2Int size_;
    double now_ = 0;
    std::deque<engine::PlatformEvent> queue_;
    std::vector<std::string> openedUrls_;
    bool opensUrls_ = true;
    int movedToBack_ = 0;
    HeadlessRenderer renderer_{size_};
    HeadlessAudio audio_{now_};
};

}  // namespace platform
