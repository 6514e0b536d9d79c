#pragma once
#include <string>
#include <vector>

#include "engine/WeakRef.h"
#include "screens/UIPicker.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine
class UIBackdropItem;

// The backdrop picker: the built-in backdrops ("Textures/UI/BG"), then the player's pictures in
// the backdrop folder of the data directory, in a scrolling grid whose toggle group keeps the
// chosen one on. The built-in items are made when the picker first opens; each opening lists
// the folder again, adds an item for every new picture and drops those of pictures gone. A
// picture is decoded away from the frames, at thumbnail size, and shows once decoded; one that
// cannot be read is left out with a log line. Locks: the invitation backdrops stay locked until
// the player has invited friends.
class UIBackdrop : public UIPicker {
  public:
    // The longest side, in pixels, of a player's picture in the picker and in the options'
    // preview.
    static constexpr int kThumbnailSide = 320;

    engine::ScrollView* uiScrollView = nullptr;
    engine::GameObject* uiGrid = nullptr;  // holds the items; carries the toggle group
    std::vector<UIBackdropItem*> itemList;
    engine::Button* uiDoneBtn = nullptr;

    void Awake() override;
    void AfterShow() override;
    // Runs the fill routine again: locks and selection follow the settings.
    void RefreshBackdrop();
    // True until the items are listed and every player's picture is decoded.
    bool Loading() const;

  private:
    engine::Routine DoOnShow();
    void AddBuiltInItems();
    // Brings the items of the player's pictures in line with the backdrop folder.
    void SyncPlayerItems();
    void ApplyLocks();
    void SelectChosen();
    // Decodes a player's picture for its item; an item whose picture cannot be read goes.
    static engine::Routine LoadPicture(engine::WeakRef<UIBackdrop> picker,
                                       engine::WeakRef<UIBackdropItem> item, std::string path);
    void Forget(UIBackdropItem* item);

    static constexpr int kParallelDecodes = 4;

    int loading_ = 0;
    int decoding_ = 0;
};
