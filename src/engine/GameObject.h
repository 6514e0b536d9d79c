#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/WeakRef.h"

namespace engine {

class Scene;

// A scene object: name, active flag, parent, ordered children (the drawing order among siblings),
// transform and components. A parent owns its children; a scene owns its root objects.
class GameObject {
  public:
    // Creates an object under parent, or as a root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame; the object stops receiving events at once.
    static void Destroy(GameObject* object);
    static void Destroy(Behaviour* component);
    // Moves a root object to the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool pendingDestroy() const { return pendingDestroy_; }
    const std::shared_ptr<Life>& life() const { return life_; }
    Scene* scene() const { return scene_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    // Re-parents the object (nullptr: to the root of its scene), last among its new siblings.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    int childCount() const { return int(children_.size()); }
    GameObject* GetChild(int index) const { return children_[size_t(index)].get(); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Descendant by slash-separated path of names ("Panel/Ok"); nullptr when missing.
    GameObject* Find(std::string_view path) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) out.push_back(t);
        for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

  private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Behaviour> component);
    std::unique_ptr<GameObject> Detach();
    void SetSceneRecursive(Scene* scene);
    void PropagateActive(bool wasActive, bool nowActive);
    // Sets the destroy mark on the subtree.
    void MarkPending();
    // Runs OnDisable and OnDestroy of the subtree and kills its weak references; idempotent.
    void Teardown();
    void MarkDestroyed() {
        MarkPending();
        Teardown();
    }
    static void TeardownComponent(Behaviour& component);

    std::string name_;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
    bool active_ = true;
    bool pendingDestroy_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Behaviour>> components_;
    Transform transform_{*this};
};

template <class T>
T* Behaviour::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
