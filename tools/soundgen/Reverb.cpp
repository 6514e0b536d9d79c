/*
 * Feeds each dry sample to four parallel combs, averages their outputs, passes the average through
 * two allpasses in series and mixes the result back in. The combs make the decaying echoes and the
 * allpasses thicken them. All state lives in delay lines built afresh for each call, so nothing
 * carries over between sounds.
 */
#include "Reverb.h"

#include <array>

namespace soundgen {
namespace {

// Ring buffer in which Front gives the value pushed line_.size() pushes ago. Push overwrites that
// slot and advances, so Front has to be read first.
class Delay {
  public:
    explicit Delay(std::size_t length) : line_(length, 0.0) {}
    double Front() const { return line_[pos_]; }
    void Push(double x) {
        line_[pos_] = x;
        pos_ = (pos_ + 1) % line_.size();
    }

  private:
    Buffer line_;
    std::size_t pos_ = 0;
};

class Comb {
  public:
    Comb(std::size_t length, double feedback, double damping)
        : delay_(length), feedback_(feedback), damping_(damping) {}
    double Process(double x) {
        const double y = delay_.Front();
        // The low-pass sits inside the feedback loop, so high frequencies fade faster with each
        // pass. Its gain is at most 1, so a feedback below 1 makes the echoes die away.
        lowpass_ = y * (1.0 - damping_) + lowpass_ * damping_;
        delay_.Push(x + feedback_ * lowpass_);
        return y;
    }

  private:
    Delay delay_;
    double feedback_;
    double damping_;
    double lowpass_ = 0.0;
};

class Allpass {
  public:
    explicit Allpass(std::size_t length) : delay_(length) {}
    double Process(double x) {
        const double delayed = delay_.Front();
        // An impulse of 1 comes out as -0.5 at once, then as 0.75 one delay later, with halving
        // echoes after that.
        const double v = x + kGain * delayed;
        delay_.Push(v);
        return delayed - kGain * v;
    }

  private:
    static constexpr double kGain = 0.5;
    Delay delay_;
};

// The added 1 keeps a line from being empty, which would make Push take a remainder by zero. 1116
// at size 0.5 gives 559.
std::size_t Scaled(int samples, double size) {
    return static_cast<std::size_t>(samples * size) + 1;
}

}  // namespace

void AddReverb(Buffer& signal, double wet, double size) {
    constexpr std::array kCombSamples{1116, 1188, 1277, 1356};
    constexpr std::array kAllpassSamples{556, 441};
    constexpr double kFeedback = 0.8;
    constexpr double kDamping = 0.3;

    std::array<Comb, kCombSamples.size()> combs{Comb(Scaled(kCombSamples[0], size), kFeedback, kDamping),
                                                Comb(Scaled(kCombSamples[1], size), kFeedback, kDamping),
                                                Comb(Scaled(kCombSamples[2], size), kFeedback, kDamping),
                                                Comb(Scaled(kCombSamples[3], size), kFeedback, kDamping)};
    std::array<Allpass, kAllpassSamples.size()> allpasses{Allpass(Scaled(kAllpassSamples[0], size)),
                                                          Allpass(Scaled(kAllpassSamples[1], size))};

    for (double& sample : signal) {
        double room = 0.0;
        for (Comb& comb : combs) room += comb.Process(sample);
        room /= static_cast<double>(combs.size());
        for (Allpass& allpass : allpasses) room = allpass.Process(room);
        // The sample is overwritten only after the combs have read its dry value. The signal keeps
        // its length, so the tail is cut at the buffer's end and callers must leave room for it.
        sample += wet * room;
    }
}

}  // namespace soundgen
