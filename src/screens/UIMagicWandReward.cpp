/*
 * Connects the wand reward dialog's two buttons, both of which close it.
 */
#include "screens/UIMagicWandReward.h"

#include "data/DataMagicWand.h"
#include "engine/Messenger.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"

void UIMagicWandReward::Awake() {
    UIDialog::Awake();
    engine::GameObject& root = gameObject();
    if (auto* close = engine::Bind<engine::Button>(root, "Panel/Close", "UIMagicWandReward"))
        close->onClick.AddListener([this] { OnCloseClick(); });
    if (auto* get = engine::Bind<engine::Button>(root, "Panel/Get", "UIMagicWandReward"))
        get->onClick.AddListener([this] { OnGetClick(); });
}

void UIMagicWandReward::OnCloseClick() {
    Close(true);
}

void UIMagicWandReward::OnGetClick() {
    Close(true);
    // Only this button starts the wand button's number effect, which ends by rereading the count;
    // no wand is added here.
    engine::Messenger::Broadcast(DataMagicWand::AFTER_FETCH_MAGIC_WAND);
}
