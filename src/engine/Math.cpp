/*
 * Turns pairs of hex digits into colour channels from 0 to 1.
 */
#include "engine/Math.h"

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool Color::FromHex(const char* hex, int length, Color& out) {
    if (length != 6 && length != 8) return false;
    // Six digits leave the fourth channel at 1, so the colour is opaque.
    float channels[4] = {1, 1, 1, 1};
    for (int i = 0; i < length / 2; ++i) {
        int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        // "80" gives 8 * 16 + 0 = 128, about 0.502.
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written only on success.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace engine
