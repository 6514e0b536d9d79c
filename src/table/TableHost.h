#pragma once

// What the card table asks of the game that holds it. The game controller implements it and hands
// itself to the piles when they are built (MoveRule::Init); the table never includes the layers
// above it. Without a host (the table's own tests) the table takes every input and judges nothing.
class TableHost {
  public:
    // May the table take a tap or a drag now (not while the game is won or plays itself).
    virtual bool Clickable() const = 0;
    // How many cards the game holds: the drawing depth that puts a card above every other.
    virtual int GetDeckCount() const = 0;
    // After a move: true when it won the game.
    virtual bool CheckGameWin() = 0;
    // After a move that did not win: offers auto-complete when the game can finish itself.
    virtual bool CheckGamePoint() = 0;

  protected:
    ~TableHost() = default;
};
