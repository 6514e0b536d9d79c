/*
 * Owns the active and the persistent scene and swaps the active one from Step, not from the load
 * calls. Those only queue a request, and Step works on the front of the queue, so loads complete
 * in the order requested. Activation destroys the old scene, then runs the registered builder on
 * an empty new one, while the persistent scene stays until UnloadAll.
 */
#include "engine/Scene.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::FindRoot(const std::string& name) const {
    for (auto& r : roots_)
        if (r->name() == name && !r->pendingDestroy()) return r.get();
    return nullptr;
}

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) const {
    return builders_.count(name) > 0;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Debug::LogError("Scene '" + name + "' is not registered");
        return false;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Starting at 0.9 skips the simulated loading, so the Step that reaches this request can
    // activate it at once.
    op->progress = 0.9f;
    pending_.push_back({name, op});
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!IsRegistered(name)) {
        Debug::LogError("Scene '" + name + "' is not registered");
        // Marked done so that code polling isDone does not wait forever for an unknown scene.
        op->isDone = true;
        return op;
    }
    pending_.push_back({name, op});
    return op;
}

void SceneManager::ForEachScene(const std::function<void(Scene&)>& visit) {
    visit(*active_);
    visit(*persistent_);
}

bool SceneManager::Step() {
    if (pending_.empty()) return false;
    Pending& next = pending_.front();
    // Loading takes a few frames, then waits at 0.9 for permission to activate.
    if (next.operation->progress < 0.9f) {
        // Progress goes 0.3, 0.6, 0.9 over three calls, so the fourth is the earliest that can
        // activate.
        next.operation->progress = std::min(0.9f, next.operation->progress + 0.3f);
        return false;
    }
    if (!next.operation->allowSceneActivation) return false;
    // Taken off the queue before activation: a builder that queues another load may reallocate
    // pending_ and leave the reference dangling.
    Pending done = std::move(next);
    pending_.erase(pending_.begin());
    Activate(done.name);
    done.operation->progress = 1;
    done.operation->isDone = true;
    return true;
}

void SceneManager::Activate(const std::string& name) {
    auto old = std::move(active_);
    for (auto& root : old->roots_) root->MarkDestroyed();
    old.reset();
    // Installed before the builder runs, so activeScene() already returns the new scene while it
    // is being filled.
    active_ = std::make_unique<Scene>(name);
    builders_[name](*active_);
}

void SceneManager::UnloadAll() {
    for (auto& root : active_->roots_) root->MarkDestroyed();
    for (auto& root : persistent_->roots_) root->MarkDestroyed();
    active_ = std::make_unique<Scene>("");
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    pending_.clear();
}

}  // namespace engine
