#pragma once
#include <memory>
#include <string>

#include "engine/PointerEventData.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"

namespace engine {

class GameObject;
class Transform;
class Engine;
class TemplateProperties;

// Base of every component. Hooks are called by the engine in the fixed frame order.
class Behaviour {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour();

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool receivesPointer() const { return receivesPointer_; }
    const std::shared_ptr<Life>& life() const { return life_; }

    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component: it runs at once up to its first wait and stops
    // when the object is deactivated or destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Takes the properties a template gives this component, before Awake.
    virtual void Configure(const TemplateProperties&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}

  protected:
    // Components that handle pointer events set this; the event system delivers a gesture to the
    // nearest object, from the hit one upwards, that carries such a component.
    bool receivesPointer_ = false;

  private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool pendingDestroy_ = false;
    bool tornDown_ = false;
    size_t registryIndex_ = 0;
};

}  // namespace engine
