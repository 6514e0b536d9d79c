/*
 * Replaces screen, sound and clock with state in memory: draw calls and sounds become records, and
 * time is a number that only waits move forward. The platform owns the time and the window size,
 * and its audio and renderer hold references to them, so both see a wait or a resize at once. A
 * frame's records are collected between BeginFrame and EndFrame, and can be read as the last frame
 * after that.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/Debug.h"
#include "platform/WavLength.h"

namespace platform {

namespace {
// The window asked for, within the offscreen maximum.
engine::Vector2Int CappedWindow(engine::Vector2Int wanted) {
    engine::Vector2Int size =
        engine::FitWithin(wanted, {engine::kMaxOffscreenWindowSide, engine::kMaxOffscreenWindowSide});
    if (!(size == wanted))
        engine::Debug::LogWarning("Headless window " + std::to_string(wanted.x) + "x" +
                                  std::to_string(wanted.y) + " reduced to " + std::to_string(size.x) + "x" +
                                  std::to_string(size.y));
    return size;
}

// Reads the pixel size from a PNG header; false when the file is not a readable PNG.
bool ReadPngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    // 24 bytes reach just far enough: the 8-byte signature, the first chunk's length and type,
    // then width at 16 and height at 20.
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, header)) return false;
    // PNG numbers are big-endian: 00 00 02 D0 is 720. A value with its top bit set turns negative
    // and is refused by the test below.
    auto be32 = [&](int at) {
        return int(header[at]) << 24 | int(header[at + 1]) << 16 | int(header[at + 2]) << 8 |
               int(header[at + 3]);
    };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}
}  // namespace

engine::TexturePtr HeadlessRenderer::LoadTexture(const std::string& path) {
    auto t = std::make_shared<engine::Texture>();
    if (!ReadPngSize(path, t->width, t->height)) {
        // JPEG and other pictures: the size is unknown here, the file must exist.
        std::ifstream probe(path, std::ios::binary);
        if (!probe) return nullptr;
        // Both are overwritten because ReadPngSize may have stored a size it then rejected.
        t->width = t->height = 1;
    }
    t->name = path;
    return t;
}

engine::TexturePtr HeadlessRenderer::CreateTexture(int width, int height, const std::vector<std::uint32_t>&) {
    auto t = std::make_shared<engine::Texture>();
    t->width = width;
    t->height = height;
    return t;
}

void HeadlessRenderer::BeginFrame(engine::Color) {
    // After the swap in EndFrame this still holds the records of the frame before the last one.
    current_.clear();
}

void HeadlessRenderer::DrawTexture(const engine::Texture& texture, const engine::Rect&,
                                   const engine::ScreenQuad& target, engine::Color tint) {
    current_.push_back({DrawRecord::Kind::Texture, texture.name, target, tint});
}

void HeadlessRenderer::FillQuad(const engine::ScreenQuad& target, engine::Color color) {
    current_.push_back({DrawRecord::Kind::Fill, {}, target, color});
}

void HeadlessRenderer::DrawText(const std::vector<engine::TextRun>& runs, const engine::TextStyle&,
                                const engine::ScreenQuad& box) {
    std::string text;
    for (auto& r : runs) text += r.text;
    // All runs become one record, which carries the colour of the first run only.
    current_.push_back(
        {DrawRecord::Kind::Text, std::move(text), box, runs.empty() ? engine::Color{} : runs[0].color});
}

// Every character is 0.55 of the size wide and a line 1.2 of it high; lines break at '\n' and,
// when wrapping, at the spaces before a word that would pass the width.
engine::Vector2 HeadlessRenderer::MeasureText(const std::vector<engine::TextRun>& runs,
                                              const engine::TextStyle& style, float wrapWidth) {
    const float advance = style.pixelSize * 0.55f;
    int lines = 1;
    size_t line = 0, spaces = 0, word = 0, widest = 0;
    bool lineHasWord = false;
    // Places the pending word and the spaces before it. At size 20 a character is 11 wide, so "abc
    // def" needs 77; with a wrap width of 60 it breaks, giving 33 by 48. The spaces at the break
    // are dropped. A first word that is too wide stays on its line, as lineHasWord is still false.
    auto placeWord = [&] {
        if (wrapWidth > 0 && lineHasWord && float(line + spaces + word) * advance > wrapWidth) {
            widest = std::max(widest, line);
            ++lines;
            line = word;
        } else {
            line += spaces + word;
        }
        spaces = word = 0;
        lineHasWord = true;
    };
    for (auto& r : runs)
        for (unsigned char c : r.text) {
            // UTF-8 continuation bytes are skipped, so characters are counted and not bytes.
            if ((c & 0xC0) == 0x80) continue;
            if (c != ' ' && c != '\n') {
                ++word;
                continue;
            }
            if (word > 0) placeWord();
            if (c == ' ') {
                ++spaces;
                continue;
            }
            // Trailing spaces count towards the width here, unlike those at a wrap.
            widest = std::max(widest, line + spaces);
            ++lines;
            line = spaces = 0;
            lineHasWord = false;
        }
    // The last word has no separator after it to place it. Empty text still measures one line
    // high.
    if (word > 0) placeWord();
    widest = std::max(widest, line + spaces);
    return {float(widest) * advance, float(lines) * style.pixelSize * 1.2f};
}

void HeadlessRenderer::EndFrame() {
    // Swapping reuses both buffers instead of copying the records.
    std::swap(current_, last_);
    ++framesDrawn_;
}

engine::AudioClipPtr HeadlessAudio::LoadClip(const std::string& path) {
    std::ifstream probe(path, std::ios::binary);
    if (!probe) return nullptr;
    auto clip = std::make_shared<engine::AudioClip>();
    clip->path = path;
    clip->length = ReadWavLength(path);
    return clip;
}

int HeadlessAudio::Play(const engine::AudioClip& clip, float) {
    // Trimming waits for 8192 records and then leaves the latest 4096, so the costly shift of the
    // vector happens once in 4096 plays.
    if (played_.size() >= 2 * kKeptPlays) played_.erase(played_.begin(), played_.end() - kKeptPlays);
    played_.push_back({clip.path, now_});
    // Voices that ran out are removed here, so the map does not grow with each sound played.
    std::erase_if(voiceEnds_, [this](const auto& voice) { return voice.second <= now_; });
    voiceEnds_[nextVoice_] = now_ + clip.length;
    return nextVoice_++;
}

bool HeadlessAudio::IsPlaying(int voice) {
    auto it = voiceEnds_.find(voice);
    // A voice is over at its exact end time, so a clip of length 0 is never reported as playing.
    return it != voiceEnds_.end() && now_ < it->second;
}

void HeadlessAudio::Stop(int voice) {
    voiceEnds_.erase(voice);
}

HeadlessPlatform::HeadlessPlatform(engine::Vector2Int windowSize) : size_(CappedWindow(windowSize)) {}

void HeadlessPlatform::PollEvents(std::vector<engine::PlatformEvent>& out) {
    while (!queue_.empty()) {
        out.push_back(queue_.front());
        queue_.pop_front();
    }
}

void HeadlessPlatform::SetWindowSize(engine::Vector2Int wanted) {
    engine::Vector2Int size = CappedWindow(wanted);
    // Compared after capping, so a request that is reduced to the present size queues no resize
    // event.
    if (size == size_) return;
    size_ = size;
    engine::PlatformEvent e;
    e.type = engine::PlatformEvent::Type::Resized;
    e.size = size;
    queue_.push_back(e);
}

void HeadlessPlatform::WaitUntil(double seconds) {
    // A moment already past leaves the clock alone; time never runs backwards.
    now_ = std::max(now_, seconds);
}

void HeadlessPlatform::WaitForEvents(double seconds) {
    // With an event pending the wait ends at once and no time passes.
    if (queue_.empty()) WaitUntil(seconds);
}

bool HeadlessPlatform::OpenURL(const std::string& url) {
    if (!opensUrls_) return false;
    openedUrls_.push_back(url);
    return true;
}

}  // namespace platform
