/*
 * Keeps the wand button's count, clicks and idle reminder in step with DataMagicWand. Count
 * messages arrive through UpdateCount, which redraws at once unless wands were added; then the
 * text waits for AFTER_FETCH_MAGIC_WAND and the end of PlayNumberEffect. Count messages and played
 * reminders restart the idle clock that LateUpdate watches.
 */
#include "screens/UIMagicWandButton.h"

#include "data/DataMagicWand.h"
#include "engine/ClipAnimation.h"
#include "engine/Messenger.h"
#include "engine/Sequence.h"
#include "engine/Template.h"
#include "engine/TemplateProperties.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/UIFetchMagicWand.h"
#include "screens/UIMagicWand.h"

void UIMagicWandButton::Configure(const engine::TemplateProperties& properties) {
    animTips = properties.GetString("animTips", animTips);
    animAdd = properties.GetString("animAdd", animAdd);
}

void UIMagicWandButton::Awake() {
    engine::GameObject& root = gameObject();
    btnItem = engine::Bind<engine::Button>(root, "", "UIMagicWandButton");
    uiCountText = engine::Bind<engine::Label>(root, "Count/Text", "UIMagicWandButton");
    if (engine::GameObject* count = engine::BindObject(root, "Count", "UIMagicWandButton"))
        uiCount = &count->transform();
    anim = engine::Bind<engine::ClipAnimation>(root, "", "UIMagicWandButton");
    // The ids are kept for OnDestroy: the callbacks hold a bare this and must be removed before
    // the button goes.
    listeners_.emplace_back(DataMagicWand::MAGIC_WAND_COUNT_UPDATED,
                            engine::Messenger::AddListener<int>(DataMagicWand::MAGIC_WAND_COUNT_UPDATED,
                                                                [this](int num) { UpdateCount(num); }));
    listeners_.emplace_back(DataMagicWand::AFTER_FETCH_MAGIC_WAND,
                            engine::Messenger::AddListener(DataMagicWand::AFTER_FETCH_MAGIC_WAND,
                                                           [this] { PlayNumberEffect(); }));
    if (btnItem) btnItem->onClick.AddListener([this] { OnClick(); });
    resetCounter();
}

void UIMagicWandButton::Start() {
    // Zero stands for no wands added, so the text is simply read from the store.
    UpdateCount(0);
}

void UIMagicWandButton::OnDestroy() {
    for (const auto& [name, id] : listeners_) engine::Messenger::RemoveListener(name, id);
    listeners_.clear();
}

void UIMagicWandButton::UpdateCount(int num) {
    resetCounter();
    // With 3 wands left, a num of -1 writes "3" at once, while a num of 1 leaves the old text
    // standing. The idle clock has restarted in both cases.
    if (num > 0) return;
    const int count = DataMagicWand::Instance()->GetCount();
    if (uiCountText) uiCountText->SetText(count <= 0 ? "+" : std::to_string(count));
}

void UIMagicWandButton::resetCounter() {
    animDuration = kIdleSeconds;
    startTime = float(engine::Time::time());
}

void UIMagicWandButton::LateUpdate() {
    if (float(engine::Time::time()) - startTime < animDuration) return;
    if (anim) {
        // An empty store plays the clip for adding wands, otherwise the tip for using one.
        const std::string& clip = DataMagicWand::Instance()->GetCount() <= 0 ? animAdd : animTips;
        anim->Rewind(clip);
        anim->Play(clip);
    }
    // Starts the next wait, so the reminder repeats every 10 s while nothing else resets it.
    resetCounter();
}

void UIMagicWandButton::OnClick() {
    if (DataMagicWand::Instance()->GetCount() <= 0) {
        if (uiFetchMagicWand) uiFetchMagicWand->Show(true);
        return;
    }
    // UseItem itself refuses when the table is not ready, so only the count matters here.
    if (wand) wand->UseItem();
}

void UIMagicWandButton::PlayNumberEffect() {
    if (!gameObject().activeInHierarchy() || !uiCount) return;
    engine::WeakRef<UIMagicWandButton> self(this);
    auto sequence = engine::DOSequence();
    // The count waits 0.2 s, grows for 0.2 s and shrinks for 0.1 s, so the new number appears
    // after about 0.5 s.
    sequence->AppendInterval(0.2f);
    sequence->Append(engine::DOScale(*uiCount, {1.2f, 1.2f, 1}, 0.2f));
    sequence->Append(engine::DOScale(*uiCount, {1, 1, 1}, 0.1f));
    sequence->AppendCallback([self] {
        // The button may be destroyed before the sequence ends, hence the weak reference.
        if (UIMagicWandButton* button = self.get()) button->UpdateCount(0);
    });
    sequence->SetTarget(gameObject());
}
