#pragma once
#include <vector>

#include "engine/Tween.h"

namespace engine {

// Tweens laid out on one timeline and played as one tween. A tween added here leaves the
// manager: the sequence runs it (its delay and loops included; a tween that loops forever plays
// one loop here), fires its OnComplete when the sequence's time passes its end going forward,
// and runs what a frame jumps over in order of start time. The sequence completes after its last
// member. A member's own controls no longer apply, except Kill; add members before it plays.
class Sequence final : public Tween {
  public:
    Sequence() : Tween(0) {}

    // At the end of the timeline.
    Sequence& Append(TweenPtr tween);
    // At the start of the tween added last.
    Sequence& Join(TweenPtr tween);
    Sequence& Insert(float at, TweenPtr tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float at, Callback callback);

  protected:
    void Seek(double from, double to, bool fire) override;

  private:
    struct Entry {
        double start;
        TweenPtr tween;
    };
    void Place(double at, TweenPtr tween);
    void SeekForward(double to, bool fire);
    void SeekBackward(double to, bool fire);

    std::vector<Entry> entries_;  // by start time, in order of adding among equal starts
    double lastStart_ = 0;
};

// A new, empty sequence, started at once.
std::shared_ptr<Sequence> DOSequence();

}  // namespace engine
