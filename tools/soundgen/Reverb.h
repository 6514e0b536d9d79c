#pragma once

#include "Buffer.h"

namespace soundgen {

// Adds a small Schroeder room (damped parallel combs into series allpasses) to the dry signal.
// `size` in (0, 1] scales the delay lengths; `wet` is the level of the reverberated part.
void AddReverb(Buffer& signal, double wet, double size);

}  // namespace soundgen
