#pragma once
#include "engine/Singleton.h"

// The game's one-instance holder of every manager.
template <class T>
using Singleton = engine::Singleton<T>;
