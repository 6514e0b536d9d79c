/*
 * Steps tweens from two lists, one of them a waiting list. Register puts a new tween in tweens_,
 * or in added_ while OnAnimate is stepping, and OnAnimate merges added_ once its pass is over.
 * Kills and playing checks walk both lists, so a tween made in a callback is found before it is
 * merged.
 */
#include "engine/TweenManager.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

TweenManager& TweenManager::Get() {
    return Engine::Get().Service<TweenManager>();
}

void TweenManager::Register(TweenPtr tween) {
    (stepping_ ? added_ : tweens_).push_back(std::move(tween));
}

void TweenManager::OnAnimate(float deltaTime, float unscaledDeltaTime) {
    stepping_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // This reference stays valid while Step runs callbacks: Register sends new tweens to
        // added_ during the pass, and nothing is erased until the pass ends.
        Tween& tween = *tweens_[i];
        if (tween.killed_ || tween.nested_) continue;
        tween.Step(tween.unscaled_ ? unscaledDeltaTime : deltaTime);
    }
    stepping_ = false;
    std::erase_if(tweens_, [](const TweenPtr& t) { return t->killed_ || t->nested_; });
    for (auto& tween : added_) tweens_.push_back(std::move(tween));
    added_.clear();
}

bool TweenManager::Animating() const {
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (!t->nested_ && t->IsPlaying()) return true;
    return false;
}

template <class F>
int TweenManager::KillIf(F matches, bool complete) {
    // Looks the manager up without creating it, so a kill with no engine or no manager returns 0.
    Engine* engine = Engine::TryGet();
    TweenManager* manager = engine ? engine->FindService<TweenManager>() : nullptr;
    if (!manager) return 0;
    int killed = 0;
    for (auto* list : {&manager->tweens_, &manager->added_}) {
        // Index loop: a completion callback may add tweens.
        for (size_t i = 0; i < list->size(); ++i) {
            // The shared copy keeps the tween alive if a callback makes the list reallocate.
            TweenPtr tween = (*list)[i];
            if (tween->killed_ || tween->nested_ || !matches(*tween)) continue;
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::Kill(std::string_view id, bool complete) {
    return KillIf([id](const Tween& t) { return t.id() == id; }, complete);
}

int TweenManager::Kill(const GameObject& target, bool complete) {
    // The address alone could match a new object placed where a destroyed target was, hence the
    // liveness test.
    return KillIf([&target](const Tween& t) { return t.target() == &target && t.TargetAlive(); }, complete);
}

bool TweenManager::IsTweening(const GameObject& target) {
    Engine* engine = Engine::TryGet();
    TweenManager* manager = engine ? engine->FindService<TweenManager>() : nullptr;
    if (!manager) return false;
    for (const auto* list : {&manager->tweens_, &manager->added_})
        for (const auto& t : *list)
            if (!t->nested_ && t->IsPlaying() && t->target() == &target && t->TargetAlive()) return true;
    return false;
}

}  // namespace engine
