#pragma once
#include "engine/Singleton.h"

namespace VantorSDK {

// The kit's one-instance holder; the same mechanism as the game's.
template <class T>
using Singleton = engine::Singleton<T>;

}  // namespace VantorSDK
