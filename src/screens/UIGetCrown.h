#pragma once
#include "screens/UIDaily30GetCrown.h"

// The crown overlay of the seven-day challenge screen: the daily screen's crown overlay in
// another place.
class UIGetCrown : public UIDaily30GetCrown {};
