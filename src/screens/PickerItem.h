#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/Toggle.h"

// The items of the option pickers: each made from its template under the picker's grid, whose
// toggle group keeps one item chosen. Owns nothing; the grid owns the items it holds.

// An item's lock (each item class names it LOCK_TYPE): what a tap asks before the item can be
// chosen. Templates name the values in their "lockType" property.
enum class PickerLock { none = 0, rate_lock = 1, invite_lock = 2 };

namespace picker_item {

inline constexpr std::array<const char*, 3> kLockNames{"none", "rate_lock", "invite_lock"};
// A locked item's tap asks the player to unlock it (by rating, or by inviting friends) and is
// true; false for an item that is not locked.
bool AskToUnlock(PickerLock lock, bool cardBack);

// "{0:D2}" of n: at least two digits ("07", "12", "123").
std::string TwoDigits(int n);

// The template built under parent at its origin, scale 1; nullptr (logged) when it cannot be.
engine::GameObject* Instantiate(const std::string& resourcePath, engine::GameObject* parent);
// The item's toggle (on the item's root), joined to the parent's toggle group and reporting
// every change to onChange; nullptr (logged) without one.
engine::Toggle* JoinGroup(engine::GameObject& item, engine::GameObject* parent,
                          std::function<void(bool)> onChange);

// After a locked item's tap: the item of the chosen name among the item's siblings of type T
// (with fields `toggle` and `textureName`) shows as chosen again, without reporting it.
template <class T>
void Reselect(engine::GameObject& item, const std::string& chosen) {
    engine::GameObject* grid = item.parent();
    for (int i = 0; grid && i < grid->childCount(); ++i)
        if (T* sibling = grid->GetChild(i)->GetComponent<T>(); sibling && sibling->textureName == chosen)
            if (sibling->toggle) sibling->toggle->SetIsOnWithoutNotify(true);
}

}  // namespace picker_item

// Makes an item of type T (with fields `toggle` and a handler OnItemClick(bool)).
template <class T>
T* CreatePickerItem(const std::string& resourcePath, engine::GameObject* parent) {
    engine::GameObject* made = picker_item::Instantiate(resourcePath, parent);
    T* item = made ? engine::Bind<T>(*made, "", "CreatePickerItem") : nullptr;
    if (!item) return nullptr;
    item->toggle = picker_item::JoinGroup(*made, parent, [item](bool isOn) { item->OnItemClick(isOn); });
    return item;
}
