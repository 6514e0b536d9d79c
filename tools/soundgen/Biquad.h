#pragma once

namespace soundgen {

// Second-order filter (RBJ cookbook), transposed direct form II; retunable per sample for sweeps.
class Biquad {
  public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad(Kind kind, double hz, double q);

    void Tune(double hz);
    double Process(double x);

  private:
    Kind kind_;
    double q_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

}  // namespace soundgen
