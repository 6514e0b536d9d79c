#pragma once
#include <memory>

namespace engine {

// Liveness token shared by an object and the weak references to it.
struct Life {
    bool alive = true;
};

// A non-owning reference that reads as empty once its target has been destroyed.
template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    template <class U>
    WeakRef(U* target) : ptr_(target), life_(target ? target->life() : nullptr) {}
    template <class U>
    WeakRef(const WeakRef<U>& other) : ptr_(other.get()), life_(other.lifeToken()) {}

    T* get() const {
        auto life = life_.lock();
        return life && life->alive ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = WeakRef(); }
    std::weak_ptr<Life> lifeToken() const { return life_; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<Life> life_;
};

}  // namespace engine
