#pragma once
#include "engine/Math.h"
#include "screens/UIBase.h"

namespace engine {
class Image;
}

// The frame that marks a hinted card; it hides itself 8 s after it began shining.
class UIHint : public UIBase {
  public:
    engine::Image* uiHintSprite = nullptr;
    bool playAni = false;
    bool show = false;
    int shiningTime = 0;

    void Awake() override;
    void Update() override;
    void Show(bool s) override;
    void SetSize(int width, int height);
    void SetPosition(engine::Vector3 pos);
    void PlayShiningAni(bool play);
    bool IsShowing() const { return IsShow(); }
};
