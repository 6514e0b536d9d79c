#pragma once
#include <string>

#include "kit/Singleton.h"

// The developer-ad button's controller: it names a random promotion icon and ignores the click.
class DevAdController : public VantorSDK::Singleton<DevAdController> {
  public:
    bool showIcon = false;
    int iconCount = 21;

    void Awake() override;
    void UpdateData();
    // "Tip-Button-NN" with NN from 01 to iconCount.
    std::string GetIconName() const;
    void DevAdClick() {}
};
