// The base of everything a scene holds, and Ref<T>: a handle that reads null once its object is gone.
#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;

// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct ObjectLife {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    uint64_t GetInstanceID() const { return id_; }
    bool IsAlive() const { return life_->object != nullptr; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }
    // The registered type name ("Transform", "StockCarProperties"), as the type registry knows it.
    virtual const char* TypeName() const;

protected:
    // Marks the object dead for every Ref; the memory goes later.
    void MarkDestroyed() { life_->object = nullptr; }
    friend class Scene;

private:
    uint64_t id_;
    std::shared_ptr<ObjectLife> life_;
};

// The registry's names of C++ types, so core can name any object without knowing the registry.
void SetTypeName(const std::type_info& type, const char* name);
const char* RegisteredTypeName(const std::type_info& type);

// A non-owning handle. Compares equal to null once the object is destroyed, so
// `if (boosterObject) ...` means "if it still exists".
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : life_(p ? p->Life() : nullptr), ptr_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.life()), ptr_(other.get()) {}

    T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "dereferencing a null Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }
    operator T*() const { return get(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    // Comparing with a raw pointer of any type in the hierarchy ("Instance == this").
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, const Object*>>>
    friend bool operator==(const Ref& a, U* b) {
        return static_cast<const Object*>(a.get()) == static_cast<const Object*>(b);
    }

    const std::shared_ptr<ObjectLife>& life() const { return life_; }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

private:
    std::shared_ptr<ObjectLife> life_;
    T* ptr_ = nullptr;
};

} // namespace engine
