#include "engine/ClipPlayer.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void ClipPlayer::OnEnable() {
    Engine::Get().Service<ClipPlayerSystem>().Add(this);
}

void ClipPlayer::OnDisable() {
    // The system may already be gone while the engine shuts down.
    if (auto* system = Engine::Get().FindService<ClipPlayerSystem>()) system->Remove(this);
}

void ClipPlayerSystem::Add(ClipPlayer* player) {
    if (std::find(players_.begin(), players_.end(), player) == players_.end()) players_.push_back(player);
}

void ClipPlayerSystem::Remove(ClipPlayer* player) {
    auto it = std::find(players_.begin(), players_.end(), player);
    if (it == players_.end()) return;
    *it = nullptr;
    holes_ = true;
}

bool ClipPlayerSystem::Animating() const {
    return std::any_of(players_.begin(), players_.end(),
                       [](const ClipPlayer* p) { return p && p->isPlaying(); });
}

void ClipPlayerSystem::OnAnimate(float deltaTime, float) {
    // Players enabled by an event during this loop start with the next frame.
    const size_t count = players_.size();
    for (size_t i = 0; i < count; ++i)
        if (ClipPlayer* player = players_[i]) player->Advance(deltaTime);
    if (holes_) {
        std::erase(players_, nullptr);
        holes_ = false;
    }
}

}  // namespace engine
