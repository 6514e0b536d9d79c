#pragma once
#include "engine/Behaviour.h"

// A layout's drawing-queue setting. Drawing here follows scene order and has no materials, so the
// queue is only kept; with runOnlyOnce the component disables itself after its first run.
// Template properties: "renderQueue", "runOnlyOnce".
class UIRenderQueue : public engine::Behaviour {
  public:
    int renderQueue = 3000;
    bool runOnlyOnce = true;

    void Configure(const engine::TemplateProperties& properties) override;
    void Start() override { Apply(); }
    void Update() override { Apply(); }

  private:
    void Apply();
};
