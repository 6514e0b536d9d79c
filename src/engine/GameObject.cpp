/*
 * Keeps a tree of scene objects and delivers the life-cycle hooks of their components. An object
 * is owned by its parent's child list or its scene's root list, so moving it means taking it out
 * of one list and putting it into another. Changes of the active state pass down the tree through
 * PropagateActive. Destroying marks the subtree and queues it with the engine; Teardown runs the
 * last hooks, once.
 */
#include "engine/GameObject.h"

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() {
    Teardown();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Scene* scene = parent ? parent->scene_ : &Engine::Get().scenes().activeScene();
    // Plain new, because make_unique cannot reach the private constructor.
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        scene->roots_.push_back(std::move(object));
    }
    return raw;
}

void GameObject::Destroy(GameObject* object) {
    // MarkPending marks descendants too, so destroying a child after its parent queues nothing
    // more.
    if (!object || object->pendingDestroy_) return;
    object->MarkPending();
    Engine::Get().QueueDestroy(object);
}

void GameObject::Destroy(Behaviour* component) {
    if (!component || component->pendingDestroy_) return;
    component->pendingDestroy_ = true;
    Engine::Get().QueueDestroy(component);
}

// Called on a child, it moves the whole tree the child belongs to, since a scene owns only roots.
void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;
    Scene& persistent = Engine::Get().scenes().persistentScene();
    if (object->scene_ == &persistent) return;
    auto owned = object->Detach();
    owned->SetSceneRecursive(&persistent);
    persistent.roots_.push_back(std::move(owned));
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    // Read before the flag changes: under an inactive ancestor both states are false and no hook
    // runs.
    bool was = activeInHierarchy();
    active_ = active;
    PropagateActive(was, activeInHierarchy());
}

void GameObject::PropagateActive(bool wasActive, bool nowActive) {
    if (wasActive == nowActive) return;
    Engine& engine = Engine::Get();
    // By index, since a hook may add components and so reallocate the vector.
    for (size_t i = 0; i < components_.size(); ++i) {
        Behaviour& c = *components_[i];
        if (c.pendingDestroy_ && !nowActive) continue;
        if (nowActive) {
            if (!activeInHierarchy()) return;  // a hook turned the object off again
            // The flag is set before the hook, so a nested activation from within Awake does not
            // run Awake twice.
            if (!c.awoken_) {
                c.awoken_ = true;
                c.Awake();
            }
            if (c.enabled_ && !c.enabledState_ && activeInHierarchy()) {
                c.enabledState_ = true;
                c.OnEnable();
            }
        } else {
            if (c.enabledState_) {
                c.enabledState_ = false;
                c.OnDisable();
            }
            engine.routines().StopOwnedBy(&c);
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject& child = *children_[i];
        // A child that is itself inactive gets false for both states, so the walk stops there.
        child.PropagateActive(wasActive && child.active_, nowActive && child.active_);
    }
}

void GameObject::Attach(std::unique_ptr<Behaviour> component) {
    Behaviour* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    Engine::Get().Register(c);
    // Under an inactive object, Awake waits for PropagateActive at the first activation.
    if (!activeInHierarchy() || pendingDestroy_) return;
    c->awoken_ = true;
    c->Awake();
    // Awake may have changed any of these states, so they are checked afresh.
    if (c->enabled_ && !c->enabledState_ && activeInHierarchy() && !c->pendingDestroy_) {
        c->enabledState_ = true;
        c->OnEnable();
    }
}

std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == this) {
            // Moved out before the erase, which would otherwise delete the object.
            auto owned = std::move(*it);
            siblings.erase(it);
            parent_ = nullptr;
            return owned;
        }
    }
    return nullptr;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) {
        SetAsLastSibling();
        return;
    }
    // Starts at the new parent itself, so an object is also refused as its own parent; a cycle
    // would own itself and hang off no scene.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) {
            Debug::LogError("GameObject '" + name_ + "' cannot become a child of its own descendant");
            return;
        }
    // Position and active state are read while the old parent still applies.
    Vector3 world = transform_.position();
    bool was = activeInHierarchy();
    auto owned = Detach();
    if (parent) {
        owned->parent_ = parent;
        owned->SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(owned));
    } else {
        scene_->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) transform_.SetPosition(world);
    // Hooks run last, when they see the new parent, scene and position.
    PropagateActive(was, activeInHierarchy());
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return int(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    int current = GetSiblingIndex();
    if (current < 0) return;
    // The index counts places after the removal: in A B C D, moving A to 2 leaves B C D and then
    // gives B C A D. Too large an index means the last place, which SetAsLastSibling relies on.
    index = std::clamp(index, 0, int(siblings.size()) - 1);
    auto owned = std::move(siblings[size_t(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(owned));
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// An empty path gives the object itself. "Panel/Ok" looks for "Panel" among the direct children,
// then for "Ok" among that child's. The first match at each level is taken without backtracking,
// inactive objects included.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& child : node->children_)
            if (child->name_ == part && !child->pendingDestroy_) {
                next = child.get();
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

void GameObject::MarkPending() {
    pendingDestroy_ = true;
    for (auto& c : components_) c->pendingDestroy_ = true;
    for (auto& child : children_) child->MarkPending();
}

void GameObject::TeardownComponent(Behaviour& c) {
    if (c.tornDown_) return;
    c.tornDown_ = true;
    // The engine may be gone by now; the hooks still run, and only the engine's own records are
    // skipped.
    Engine* engine = Engine::TryGet();
    if (c.enabledState_) {
        c.enabledState_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    if (engine) {
        engine->routines().StopOwnedBy(&c);
        engine->Unregister(&c);
    }
    c.life_->alive = false;
}

void GameObject::Teardown() {
    // The destructor calls this as well, so the flag keeps an object torn down earlier from
    // running its hooks again.
    if (!life_->alive) return;
    life_->alive = false;
    for (size_t i = 0; i < components_.size(); ++i) TeardownComponent(*components_[i]);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Teardown();
}

}  // namespace engine
