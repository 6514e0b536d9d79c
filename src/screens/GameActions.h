#pragma once
#include <optional>
#include <string>

#include "engine/Clock.h"

// What the screens ask of the game and read of it: the game controller implements it and sets
// `current` while it runs. Screens never include the controller; without a game (a screen's own
// tests) `current` is empty and a screen does nothing that needs one.
class GameActions {
  public:
    static inline GameActions* current = nullptr;

    virtual void StartNewGame() = 0;
    virtual void StartDailyGame(const engine::DateTime& date) = 0;
    virtual void RestartGame() = 0;
    virtual void UndoMove() = 0;
    virtual void ShowHint() = 0;
    virtual void ShowBestMove() = 0;
    // Shows or hides the top bar and the card table.
    virtual void ShowTable(bool show) = 0;
    // An alert (text is a localization key), with or without its cancel button.
    virtual void ShowMessageBox(const std::string& text, bool cancelButton) = 0;
    virtual void SendInvitation() = 0;
    // Shows the rating box when a prompt is due; returns that answer.
    virtual bool ShowRate() = 0;
    // The next daily game starts from the daily notice (the usage hook tells them apart).
    virtual void SetFromDailyNotice(bool fromNotice) = 0;
    // The quit dialog.
    virtual void PromptQuitGame() = 0;
    // A locked item's unlock flows: the invitation question (confirming unlocks for good), and
    // the rating box.
    virtual void ShowInvite2Unlock(bool cardBack) = 0;
    virtual void ShowRate2Unlock() = 0;
    // The screen controller applies an orientation choice (0 portrait, 1 landscape, 2 automatic),
    // or lays the table and the bar out again for the hand of the setting leftHanded.
    virtual void ChangeOrientation(int orientation) = 0;
    virtual void ChangeHandedLayout() = 0;

    // A game has been dealt or resumed since start-up.
    virtual bool dealt() const = 0;
    virtual bool won() const = 0;
    // The game plays itself out (auto-complete); the table takes no input.
    virtual bool playingItself() const = 0;
    // Cards are being laid out by a deal, a restart or a resume.
    virtual bool laying() const = 0;
    // The deal's id for the usage hook; none for a shuffled or resumed game.
    virtual std::optional<std::string> currentRoundId() const = 0;

  protected:
    ~GameActions() = default;
};
