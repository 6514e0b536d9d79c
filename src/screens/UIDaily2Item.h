#pragma once
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

// One row of the daily scoreboard: its rank, a win's date and score, and the best marker; the
// seven-day history's rows are made of it too. Template "Prefabs/UI_Daily2Item": the children
// "Index", "Date", "Score" and "Best".
class UIDaily2Item : public engine::Behaviour {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_Daily2Item";

    engine::Label* uiDate = nullptr;
    engine::Label* uiScore = nullptr;
    engine::Label* uiIndex = nullptr;
    engine::GameObject* uiBestGo = nullptr;

    void Awake() override { BindParts(); }
    // "--", "--" and no marker is an empty row.
    void Set(const std::string& date, const std::string& score, bool best);
    void SetIndex(int index);
    void ShowBest(bool best);

  protected:
    // A row under a hidden tab is filled before its Awake has run: each setter binds first.
    virtual void BindParts();

  private:
    bool bound_ = false;
};
