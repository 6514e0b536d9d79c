/*
 * Fills a grid with one tile for each built-in backdrop and each picture of the player, then marks
 * locked, new and chosen tiles. Each showing starts DoOnShow, which creates the built-in tiles
 * only while the list is empty but compares the player's pictures with the store every time. Those
 * pictures load in separate routines that can outlive the screen. loading_ counts the running
 * refreshes and the unfinished pictures together, so Loading() turns false only when both are
 * done.
 */
#include "screens/UIBackdrop.h"

#include <algorithm>

#include "data/DataBackdrop.h"
#include "data/DataInvite.h"
#include "data/GameSetting.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "screens/UIBackdropItem.h"
#include "services/Utils.h"

void UIBackdrop::Awake() {
    UIPicker::Awake();
    engine::GameObject& root = gameObject();
    uiScrollView = engine::Bind<engine::ScrollView>(root, "Panel/Scroll", "UIBackdrop");
    uiGrid = engine::BindObject(root, "Panel/Scroll/Viewport/Grid", "UIBackdrop");
    uiDoneBtn = engine::Bind<engine::Button>(root, "Panel/Done", "UIBackdrop");
    if (uiDoneBtn) uiDoneBtn->onClick.AddListener([this] { Close(true); });
}

void UIBackdrop::AfterShow() {
    RefreshBackdrop();
}

void UIBackdrop::RefreshBackdrop() {
    StartCoroutine(DoOnShow());
}

bool UIBackdrop::Loading() const {
    return loading_ > 0;
}

engine::Routine UIBackdrop::DoOnShow() {
    ++loading_;
    if (itemList.empty()) {
        AddBuiltInItems();
        co_await engine::Wait::Frame();
    }
    // Must come before the locks and the selection, since those walk itemList and would miss tiles
    // added later.
    SyncPlayerItems();
    co_await engine::Wait::Frame();
    ApplyLocks();
    SelectChosen();
    --loading_;
}

void UIBackdrop::AddBuiltInItems() {
    if (!uiGrid) return;
    const std::vector<engine::TexturePtr> textures =
        engine::Resources::LoadAllTextures(DataBackdrop::RESOURCE_FOLDER);
    engine::Debug::Log("allBackdrops count = " + std::to_string(textures.size()));
    for (const engine::TexturePtr& texture : textures)
        if (UIBackdropItem* item = UIBackdropItem::Create(uiGrid, texture)) itemList.push_back(item);
    const DataBackdrop& store = *DataBackdrop::Instance();
    // Sorted backdrops are numbered from 1 by their place in the list; the others continue after
    // it. With three sorted names, the first unsorted tile gets number 4.
    int next = store.GetSortedCount() + 1;
    for (UIBackdropItem* item : itemList) {
        const int sorted = store.IndexOfSortedList(item->textureName);
        item->gameObject().SetName(picker_item::TwoDigits(sorted >= 0 ? sorted + 1 : next++));
    }
}

void UIBackdrop::SyncPlayerItems() {
    if (!uiGrid) return;
    DataBackdrop& store = *DataBackdrop::Instance();
    store.RefreshBGData();
    const std::vector<std::string>& pictures = store.dataPathBackdrop;
    // Works on a copy, because Forget removes entries from itemList during the loop.
    const std::vector<UIBackdropItem*> items = itemList;
    // Removes tiles whose picture is neither built in nor in the store's current list.
    for (UIBackdropItem* item : items)
        if (!store.IsInResource(item->textureName) &&
            std::find(pictures.begin(), pictures.end(), item->textureName) == pictures.end()) {
            Forget(item);
            engine::GameObject::Destroy(&item->gameObject());
        }
    for (const std::string& path : pictures) {
        const bool listed = std::any_of(itemList.begin(), itemList.end(), [&](const UIBackdropItem* item) {
            return item->textureName == path;
        });
        if (listed) continue;
        engine::Debug::Log("WWW www = new WWW (fullPathName); = file:///" + path);
        UIBackdropItem* item = UIBackdropItem::Create(uiGrid, nullptr);
        if (!item) continue;
        item->textureName = path;
        // Sets the player's pictures below the built-in tiles, whose numbers start at 1.
        item->gameObject().SetName("00");
        // The tile shows its frame until the picture is decoded.
        if (item->uiTexture) item->uiTexture->SetEnabled(false);
        itemList.push_back(item);
        // Counted here and not in the routine, so Loading() already includes pictures still
        // waiting for a decoding slot.
        ++loading_;
        engine::Scheduler::Start(LoadPicture(this, item, path));
    }
}

// Takes weak references because the screen or the tile may be destroyed during a wait, and the
// path by value because the coroutine outlives the caller's loop.
engine::Routine UIBackdrop::LoadPicture(engine::WeakRef<UIBackdrop> picker,
                                        engine::WeakRef<UIBackdropItem> item, std::string path) {
    // A few decoders at a time: many at once stall the frames and hold every full-size picture.
    auto slot = engine::Wait::Until([picker] {
        const UIBackdrop* owner = picker.get();
        // A destroyed screen also ends the wait; otherwise the routine would wait for a slot that
        // nobody can free.
        return !owner || owner->decoding_ < kParallelDecodes;
    });
    co_await slot;
    if (UIBackdrop* owner = picker.get()) ++owner->decoding_;
    UIBackdropItem* target = item.get();
    engine::WeakRef<engine::RawImage> image(target ? target->uiTexture : nullptr);
    engine::Routine load = VantorGame::Utils::SetTexture(image, "file:///" + path, kThumbnailSide);
    co_await load;
    // Both counters go down even if the tile is gone or the picture failed; otherwise the slot
    // would stay taken and Loading() would stay true.
    if (UIBackdrop* owner = picker.get()) {
        --owner->decoding_;
        --owner->loading_;
    }
    // Fetched again, since the pointer from before the wait may no longer be valid.
    UIBackdropItem* loaded = item.get();
    if (!loaded) co_return;
    if (loaded->uiTexture && loaded->uiTexture->texture) {
        loaded->uiTexture->SetEnabled(true);
        co_return;
    }
    engine::Debug::LogError("UIBackdrop: the picture " + path + " cannot be shown; it is left out");
    // Taken out of the list before it is destroyed, so later passes over itemList do not meet a
    // dead pointer.
    if (UIBackdrop* owner = picker.get()) owner->Forget(loaded);
    engine::GameObject::Destroy(&loaded->gameObject());
}

void UIBackdrop::Forget(UIBackdropItem* item) {
    std::erase(itemList, item);
}

void UIBackdrop::ApplyLocks() {
    const bool inviteLock = DataInvite::Instance()->NeedShowInviteLock();
    const bool fresh = GameSetting::Instance()->newInviteCardbackNotice == 1;
    const DataBackdrop& store = *DataBackdrop::Instance();
    for (UIBackdropItem* item : itemList) {
        const bool invitation = store.IsInInviteLockList(item->textureName);
        // Lock and new mark exclude each other: an invitation backdrop is locked while the invite
        // lock applies, and can be marked new only afterwards. Both are set on every tile, so a
        // refresh also clears old marks.
        item->SetLock(invitation && inviteLock);
        item->SetNew(invitation && !inviteLock && fresh);
    }
}

void UIBackdrop::SelectChosen() {
    const std::string& chosen = GameSetting::Instance()->backdrop;
    // If no tile carries the saved name, nothing is selected here.
    for (UIBackdropItem* item : itemList)
        if (item->textureName == chosen) item->SetSelect();
}
