/*
 * Recycles effect objects through a queue of weak references. Init fills it, PopEffect takes from
 * the front and starts a timer, and ReturnLater puts the effect back at the end.
 */
#include "screens/WidgetPool.h"

#include "engine/Template.h"

namespace {
const char* const kEffectTemplate = "Prefabs/EfToColor";
}

void WidgetPool::Init() {
    for (int i = 0; i < kInitialCount; ++i) {
        engine::GameObject* effect = MakeEffect();
        // If the template fails once, further tries are given up.
        if (!effect) return;
        effect->SetActive(false);
        mEffects.emplace_back(effect);
    }
}

engine::GameObject* WidgetPool::PopEffect() {
    engine::GameObject* effect = nullptr;
    // Skips entries whose object has been destroyed since it was pooled.
    while (!effect && !mEffects.empty()) {
        effect = mEffects.front().get();
        mEffects.erase(mEffects.begin());
    }
    if (!effect) effect = MakeEffect();
    if (!effect) return nullptr;
    effect->SetActive(true);
    StartCoroutine(ReturnLater(effect));
    return effect;
}

void WidgetPool::InactiveAllObj() {
    for (const auto& effect : mEffects)
        if (effect) effect->SetActive(false);
}

engine::GameObject* WidgetPool::MakeEffect() {
    return engine::Templates::Instantiate(kEffectTemplate, &gameObject());
}

engine::Routine WidgetPool::ReturnLater(engine::WeakRef<engine::GameObject> effect) {
    co_await engine::Wait::Seconds(kEffectSeconds);
    // The effect may have been destroyed during the wait; then it is not pooled again.
    if (!effect) co_return;
    effect->SetActive(false);
    mEffects.push_back(effect);
}
