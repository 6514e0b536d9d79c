/*
 * Finds or creates the single component of type T and remembers it per engine. Instance() tries
 * the remembered object, then a search of the engine's objects, and creates a holder only when
 * both give nothing. Once OnDestroy has run, a flag in the same slot makes Instance() return null
 * for that engine, so callers must be ready for null.
 */
#pragma once
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"

namespace engine {

// Per-engine record of the one instance of each singleton type.
class SingletonRegistry : public EngineService {
  public:
    struct Slot {
        WeakRef<Behaviour> instance;
        bool applicationIsQuitting = false;
    };
    // Creates an empty slot on first use. References to unordered_map elements survive a rehash,
    // so Instance() can keep its slot while creating T adds slots for other types.
    Slot& For(std::type_index type) { return slots_[type]; }

  private:
    std::unordered_map<std::type_index, Slot> slots_;
};

// The readable class name of a type ("GameSetting", "AdSdk").
std::string ReadableTypeName(const std::type_info& type);

// The holder through which every manager exists exactly once, as a component on a scene object
// that survives scene loads. T derives from Singleton<T>.
template <class T>
class Singleton : public Behaviour {
  public:
    static T* Instance() {
        auto& slot = Engine::Get().Service<SingletonRegistry>().For(typeid(T));
        if (slot.applicationIsQuitting) {
            Debug::LogWarning(
                "[Singleton] Instance '" + ReadableTypeName(typeid(T)) +
                "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        // Each T has its own mutex, so creating one singleton may ask for another type. The mutex
        // is not recursive: T must not call its own Instance() while it is being created here.
        std::lock_guard lock(mutex_);
        if (auto* live = slot.instance.get()) return static_cast<T*>(live);
        auto found = Engine::Get().FindObjectsOfType<T>();
        if (found.size() > 1) {
            Debug::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopenning "
                "the scene might fix it.");
            // Duplicates are reported but not removed; the first one found serves from then on.
            slot.instance = found.front();
        } else if (found.empty()) {
            std::string name = ReadableTypeName(typeid(T));
            GameObject* holder = GameObject::Create("(singleton) " + name);
            T* created = holder->AddComponent<T>();
            GameObject::DontDestroyOnLoad(holder);
            slot.instance = created;
            Debug::Log("[Singleton] An instance of " + name + " is needed in the scene, so '" +
                       holder->name() + "' was created with DontDestroyOnLoad.");
        } else {
            slot.instance = found.front();
            Debug::Log("[Singleton] Using instance already created: " + found.front()->gameObject().name());
        }
        return static_cast<T*>(slot.instance.get());
    }

    // A T that overrides this must call it too, or the flag stays unset and a later Instance() may
    // create a new object.
    void OnDestroy() override {
        if (Engine* engine = Engine::TryGet())
            engine->Service<SingletonRegistry>().For(typeid(T)).applicationIsQuitting = true;
    }

  private:
    static inline std::mutex mutex_;
};

}  // namespace engine
