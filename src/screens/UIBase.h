#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

// Base of the panels of the game screen: showing activates the object, then runs OnShow.
class UIBase : public engine::Behaviour {
  public:
    virtual bool IsShow() const { return gameObject().activeSelf(); }
    virtual void OnShow() {}
    virtual void Show(bool show) {
        gameObject().SetActive(show);
        if (show) OnShow();
    }
};
