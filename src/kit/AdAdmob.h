#pragma once
#include <string>

#include "kit/AdBase.h"

namespace VantorSDK {

// The adapter for the advertising network, in its three configured variants; the name selects
// the configuration keys and the analytics labels.
class AdAdmob : public AdBase {
  public:
    std::string ToString() const override { return "admob"; }
};

class AdAdmob2 : public AdAdmob {
  public:
    std::string ToString() const override { return "admob2"; }
};

class AdAdmobBid : public AdAdmob {
  public:
    std::string ToString() const override { return "admobbid"; }
};

}  // namespace VantorSDK
