/*
 * Folds each drawing call into one running hash: first a tag for the kind of call, then its
 * arguments in a fixed order, broken down to plain values and then to bytes. Nothing here resets
 * the hash, so a value stands for a single frame only when the object was made for that frame.
 */
#include "engine/FrameSignature.h"

namespace engine {

void FrameSignature::Add(const void* bytes, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    // One FNV-1a step per byte: xor, then multiply by the 64-bit prime, wrapping on overflow, so
    // the order of the bytes counts.
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;
}

// Field by field: the structs' padding bytes are not part of the picture.
void FrameSignature::Add(Vector2 v) {
    Add(v.x);
    Add(v.y);
}
void FrameSignature::Add(Rect r) {
    Add(r.x);
    Add(r.y);
    Add(r.width);
    Add(r.height);
}
void FrameSignature::Add(Color c) {
    Add(c.r);
    Add(c.g);
    Add(c.b);
    Add(c.a);
}
void FrameSignature::Add(const ScreenQuad& q) {
    Add(q.center);
    Add(q.size);
    Add(q.rotation);
}

void FrameSignature::BeginFrame(Color clear) {
    Add(Call::Begin);
    Add(clear);
    const Vector2Int size = OutputSize();
    Add(size.x);
    Add(size.y);
}

void FrameSignature::DrawTexture(const Texture& texture, const Rect& source, const ScreenQuad& target,
                                 Color tint) {
    Add(Call::Texture);
    Add(texture.id());
    Add(source);
    Add(target);
    Add(tint);
}

void FrameSignature::FillQuad(const ScreenQuad& target, Color color) {
    Add(Call::Fill);
    Add(target);
    Add(color);
}

void FrameSignature::DrawText(const std::vector<TextRun>& runs, const TextStyle& style,
                              const ScreenQuad& box) {
    Add(Call::Text);
    Add(runs.size());
    for (const TextRun& run : runs) {
        // The length goes before the bytes to mark where the text ends and the colour begins.
        Add(run.text.size());
        Add(run.text.data(), run.text.size());
        Add(run.color);
    }
    Add(style.pixelSize);
    Add(style.bold);
    Add(style.anchor);
    Add(style.wrap);
    Add(style.lineSpacing);
    Add(box);
}

void FrameSignature::PushClip(const Rect& screenRect) {
    Add(Call::Push);
    Add(screenRect);
}

void FrameSignature::PopClip() {
    Add(Call::Pop);
}

}  // namespace engine
