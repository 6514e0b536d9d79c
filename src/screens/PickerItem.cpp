/*
 * The type-independent half of making a picker item: Instantiate builds the object, then JoinGroup
 * wires its toggle, and the CreatePickerItem template joins the two. AskToUnlock sends a locked
 * item's tap to the running game.
 */
#include "screens/PickerItem.h"

#include "engine/Debug.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "screens/GameActions.h"

namespace picker_item {

std::string TwoDigits(int n) {
    const std::string digits = std::to_string(n < 0 ? -n : n);
    // The sign is put on after the padding, so -5 gives "-05" and 0 gives "00".
    return (n < 0 ? "-" : "") + std::string(digits.size() < 2 ? 1 : 0, '0') + digits;
}

bool AskToUnlock(PickerLock lock, bool cardBack) {
    if (lock == PickerLock::none) return false;
    if (GameActions* game = GameActions::current) {
        if (lock == PickerLock::invite_lock)
            game->ShowInvite2Unlock(cardBack);
        else
            game->ShowRate2Unlock();
    }
    // True even with no game running: the item is still locked, so the caller must not treat the
    // tap as a choice.
    return true;
}

engine::GameObject* Instantiate(const std::string& resourcePath, engine::GameObject* parent) {
    engine::GameObject* made = engine::Templates::Instantiate(resourcePath, parent);
    if (!made) {
        engine::Debug::LogError("A picker item cannot be made from '" + resourcePath + "'");
        return nullptr;
    }
    made->transform().SetLocalPosition({0, 0, 0});
    made->transform().SetLocalScale({1, 1, 1});
    return made;
}

engine::Toggle* JoinGroup(engine::GameObject& item, engine::GameObject* parent,
                          std::function<void(bool)> onChange) {
    auto* toggle = engine::Bind<engine::Toggle>(item, "", "CreatePickerItem");
    if (!toggle) return nullptr;
    // A parent without a group leaves the toggle ungrouped but working. The listener is added
    // afterwards, so nothing raised while joining reaches onChange.
    if (auto* group = parent ? parent->GetComponent<engine::ToggleGroup>() : nullptr) toggle->SetGroup(group);
    toggle->onValueChanged.AddListener(std::move(onChange));
    return toggle;
}

}  // namespace picker_item
