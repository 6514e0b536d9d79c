#pragma once
#include "engine/EngineService.h"
#include "engine/Screen.h"

// F9 turns the window between its portrait and landscape shape, as turning a phone would.
class RotateKey : public engine::EngineService {
  public:
    void OnInput(const std::vector<engine::PlatformEvent>& events) override {
        for (const auto& e : events)
            if (e.type == engine::PlatformEvent::Type::KeyDown && e.key == engine::Key::F9)
                engine::Screen::Rotate();
    }
};
