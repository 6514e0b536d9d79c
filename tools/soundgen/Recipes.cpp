#include "Recipes.h"

#include <array>

#include "Envelopes.h"
#include "Layers.h"
#include "Mastering.h"
#include "Reverb.h"

namespace soundgen {
namespace {

// Loudness plan: card and menu taps sit well below the celebrations so none outshouts a win.
constexpr double kTapDbfs = -6.0;
constexpr double kCueDbfs = -3.0;
constexpr double kFanfareDbfs = -1.0;
constexpr double kShortFade = 0.03;

// Equal-tempered pitches used by the chimes.
constexpr double kC4 = 261.63, kC5 = 523.25, kE5 = 659.26, kG5 = 783.99;
constexpr double kC6 = 1046.50, kE6 = 1318.51, kG6 = 1567.98, kC7 = 2093.00, kE7 = 2637.02;

// Struck metal: inharmonic, high partials fading first; the near-unison pair beats as a shimmer.
constexpr std::array<Partial, 5> kBell{
    {{1.0, 1.0, 0.25}, {1.0021, 0.6, 0.30}, {2.0, 0.4, 0.15}, {2.76, 0.25, 0.09}, {5.40, 0.12, 0.05}}};
// Soft mallet on a warm bar: mostly fundamental with a slightly detuned double.
constexpr std::array<Partial, 5> kWarm{
    {{1.0, 1.0, 0.60}, {1.0018, 0.5, 0.70}, {2.0, 0.30, 0.35}, {3.0, 0.12, 0.22}, {4.0, 0.05, 0.14}}};
// The closing chord of the win rings longer.
constexpr std::array<Partial, 5> kWarmSustained{
    {{1.0, 1.0, 1.00}, {1.0018, 0.5, 1.10}, {2.0, 0.30, 0.55}, {3.0, 0.12, 0.30}, {4.0, 0.05, 0.18}}};
// Brassy: a full harmonic series for a bright fanfare.
constexpr std::array<Partial, 6> kBright{{{1.0, 1.0, 0.35},
                                          {2.0, 0.55, 0.30},
                                          {3.0, 0.40, 0.22},
                                          {4.0, 0.25, 0.16},
                                          {5.0, 0.15, 0.12},
                                          {6.0, 0.08, 0.10}}};

// A card landing: a papery slap over a light, short thud.
Buffer PlaceCard() {
    Buffer out = MakeBuffer(0.20);
    Rng rng(0x9ACE);
    AddGlide(
        out,
        {.at = 0, .fromHz = 220, .toHz = 110, .glideTau = 0.01, .attack = 0.001, .tau = 0.025, .gain = 0.45});
    AddNoiseBurst(out, {.at = 0, .attack = 0.001, .tau = 0.02, .gain = 2.5},
                  Biquad(Biquad::Kind::BandPass, 650, 0.8), rng);
    AddNoiseBurst(out, {.at = 0, .attack = 0.0005, .tau = 0.007, .gain = 1.2},
                  Biquad(Biquad::Kind::BandPass, 2800, 1.2), rng);
    AddReverb(out, 0.06, 0.5);
    return out;
}

// A card sliding off the stock with one flick per card turned.
Buffer Draw(double seconds, double swishSeconds, int cards, std::uint64_t seed) {
    Buffer out = MakeBuffer(seconds);
    Rng rng(seed);
    AddWhoosh(out,
              {.start = 0,
               .length = swishSeconds,
               .fromHz = 1600,
               .toHz = 5000,
               .q = 1.3,
               .peakAt = 0.4,
               .gain = 0.9},
              rng);
    for (int card = 0; card < cards; ++card) {
        const double at = swishSeconds * (card + 1) / (cards + 1);
        AddFlick(out, at, 3200 + 400 * card, 0.55, rng);
    }
    AddReverb(out, 0.05, 0.5);
    return out;
}

Buffer DrawOne() {
    return Draw(0.22, 0.17, 1, 0xD1);
}
Buffer DrawThree() {
    return Draw(0.36, 0.30, 3, 0xD3);
}

// Two soft wooden bonks falling a minor third, like a polite "uh-uh".
Buffer CardError() {
    Buffer out = MakeBuffer(0.36);
    Rng rng(0xB0E);
    struct Bonk {
        double at, hz, gain;
    };
    struct Harmonic {
        double ratio, tau, gain;
    };
    for (const Bonk& bonk : {Bonk{0.0, 220.0, 1.0}, Bonk{0.15, 185.0, 0.85}}) {
        for (const Harmonic& h : {Harmonic{1, 0.05, 1.0}, Harmonic{2, 0.03, 0.35}, Harmonic{3, 0.02, 0.12}}) {
            AddGlide(out, {.at = bonk.at,
                           .fromHz = bonk.hz * h.ratio * 1.2,
                           .toHz = bonk.hz * h.ratio,
                           .glideTau = 0.015,
                           .attack = 0.004,
                           .tau = h.tau,
                           .gain = h.gain * bonk.gain});
        }
        AddNoiseBurst(out, {.at = bonk.at, .attack = 0.002, .tau = 0.012, .gain = 0.3 * bonk.gain},
                      Biquad(Biquad::Kind::LowPass, 900, 0.7), rng);
    }
    AddReverb(out, 0.08, 0.5);
    return out;
}

// Riffle: a quick stream of flicks over a bed of paper noise, swelling and fading.
Buffer NewDeal() {
    constexpr double kRiffleSeconds = 0.48;
    Buffer out = MakeBuffer(0.56);
    Rng rng(0xDEA1);
    AddWhoosh(
        out, {.start = 0, .length = 0.5, .fromHz = 2000, .toHz = 3000, .q = 0.8, .peakAt = 0.4, .gain = 0.25},
        rng);
    for (double at = 0.01; at < kRiffleSeconds; at += rng.Uniform(0.011, 0.021)) {
        const double swell = 0.35 + 0.65 * Hump(at / kRiffleSeconds, 0.4);
        AddFlick(out, at, rng.Uniform(2600, 4400), swell * rng.Uniform(0.7, 1.0), rng);
    }
    AddReverb(out, 0.1, 0.6);
    return out;
}

// A swish that swells and falls in pitch, as if played backwards, closed by a soft blip.
Buffer Undo() {
    Buffer out = MakeBuffer(0.30);
    Rng rng(0x0DD0);
    AddWhoosh(
        out, {.start = 0, .length = 0.2, .fromHz = 4200, .toHz = 1400, .q = 1.0, .peakAt = 0.85, .gain = 0.7},
        rng);
    AddGlide(out, {.at = 0.19,
                   .fromHz = 740,
                   .toHz = 560,
                   .glideTau = 0.02,
                   .attack = 0.003,
                   .tau = 0.035,
                   .gain = 0.3});
    AddReverb(out, 0.1, 0.5);
    return out;
}

// Three quick bright bell strikes over a hiss of sparkle.
Buffer FoundationSparkle() {
    Buffer out = MakeBuffer(0.75);
    Rng rng(0x5BA4);
    AddTone(out, 0.00, kG6, kBell, 0.002, 0.8);
    AddTone(out, 0.05, kC7, kBell, 0.002, 0.6);
    AddTone(out, 0.10, kE7, kBell, 0.002, 0.5);
    AddNoiseBurst(out, {.at = 0, .attack = 0.004, .tau = 0.06, .gain = 0.15},
                  Biquad(Biquad::Kind::HighPass, 7000, 0.7), rng);
    AddReverb(out, 0.22, 0.6);
    return out;
}

// Rising C major arpeggio resolving into a warm ringing chord with a bell on top.
Buffer Victory() {
    Buffer out = MakeBuffer(2.4);
    constexpr std::array kArpeggio{kC5, kE5, kG5, kC6};
    for (std::size_t i = 0; i < kArpeggio.size(); ++i)
        AddTone(out, 0.12 * i, kArpeggio[i], kWarm, 0.006, 0.5);
    constexpr double kChordAt = 0.55;
    AddTone(out, kChordAt, kC4, kWarmSustained, 0.03, 0.35);
    for (double hz : {kC5, kE5, kG5}) AddTone(out, kChordAt, hz, kWarmSustained, 0.03, 0.3);
    AddTone(out, kChordAt, kC6, kWarmSustained, 0.03, 0.25);
    AddTone(out, kChordAt, kC7, kBell, 0.002, 0.12);
    AddReverb(out, 0.3, 0.8);
    return out;
}

// A quick bright call up to a held major chord, with bell sparkles.
Buffer NewRecord() {
    Buffer out = MakeBuffer(1.3);
    AddTone(out, 0.00, kG5, kBright, 0.008, 0.4);
    AddTone(out, 0.08, kC6, kBright, 0.008, 0.4);
    AddTone(out, 0.16, kE6, kBright, 0.008, 0.4);
    constexpr double kChordAt = 0.26;
    for (double hz : {kC6, kE6, kG6}) AddTone(out, kChordAt, hz, kBright, 0.01, 0.35);
    AddTone(out, kChordAt, kC7, kBell, 0.002, 0.2);
    AddTone(out, kChordAt + 0.06, kE7, kBell, 0.002, 0.15);
    AddReverb(out, 0.25, 0.7);
    return out;
}

// Airy whoosh: a body band and a breathy high band moving together, up for in and down for out.
Buffer MenuSlide(bool rising, std::uint64_t seed) {
    constexpr double kSeconds = 0.38;
    Buffer out = MakeBuffer(kSeconds);
    Rng rng(seed);
    struct Band {
        double lowHz, highHz, q, gain;
    };
    for (const Band& band : {Band{400, 3200, 0.7, 0.9}, Band{2500, 8000, 0.5, 0.25}}) {
        AddWhoosh(out,
                  {.start = 0,
                   .length = kSeconds - 0.02,
                   .fromHz = rising ? band.lowHz : band.highHz,
                   .toHz = rising ? band.highHz : band.lowHz,
                   .q = band.q,
                   .peakAt = rising ? 0.7 : 0.3,
                   .gain = band.gain},
                  rng);
    }
    return out;
}

Buffer MenuSlideIn() {
    return MenuSlide(true, 0x511D);
}
Buffer MenuSlideOut() {
    return MenuSlide(false, 0x5100);
}

constexpr std::array kRecipes{
    Recipe{"place_card-wav", PlaceCard, kTapDbfs, 0.25, kShortFade},
    Recipe{"draw_card1-wav", DrawOne, kTapDbfs, 0.3, kShortFade},
    Recipe{"draw_card3-wav", DrawThree, kTapDbfs, 0.4, kShortFade},
    Recipe{"card_error-wav", CardError, kTapDbfs, 0.4, kShortFade},
    Recipe{"new_deal-wav", NewDeal, kCueDbfs, 0.6, kShortFade},
    Recipe{"undo", Undo, kTapDbfs, 0.35, kShortFade},
    Recipe{"cardbacksite-wav", FoundationSparkle, kCueDbfs, 0.8, 0.15},
    Recipe{"victory-wav", Victory, kFanfareDbfs, 3.0, 0.5},
    Recipe{"new_record", NewRecord, kFanfareDbfs, 1.6, 0.3},
    Recipe{"main_menu_slide_in-wav", MenuSlideIn, kTapDbfs, 0.45, kShortFade},
    Recipe{"main_menu_slide_out-wav", MenuSlideOut, kTapDbfs, 0.45, kShortFade},
};

}  // namespace

std::span<const Recipe> Recipes() {
    return kRecipes;
}

std::string FileName(const Recipe& recipe) {
    return std::string(recipe.name) + ".wav";
}

std::vector<std::int16_t> Render(const Recipe& recipe) {
    return Master(recipe.make(), recipe.peakDbfs, recipe.fadeOutSeconds);
}

}  // namespace soundgen
