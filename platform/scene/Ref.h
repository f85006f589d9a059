#pragma once

#include <cassert>
#include <memory>
#include <type_traits>

namespace platform {

// A weak handle to a scene object or component. It turns dead once the object is destroyed (at the
// end of the frame that asked for the destruction), so a destroyed object counts as none. Never keep
// a raw pointer to a scene object across a frame or a suspension: keep a Ref.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object != nullptr) {
            anchor_ = object->lifeAnchor();
            ptr_ = object;
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    bool alive() const { return ptr_ != nullptr && !anchor_.expired(); }
    explicit operator bool() const { return alive(); }

    // The object, or null once it is destroyed.
    T* get() const { return alive() ? ptr_ : nullptr; }
    T* operator->() const {
        assert(alive() && "use of a destroyed object");
        return ptr_;
    }
    T& operator*() const {
        assert(alive() && "use of a destroyed object");
        return *ptr_;
    }

    void reset() {
        anchor_.reset();
        ptr_ = nullptr;
    }

    // Two handles are equal when they name the same live object, or both name none.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::weak_ptr<const void> anchor_;
    T* ptr_ = nullptr;
};

// A handle of a derived type, or an empty one when the object is of another type or gone.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.get()));
}

}  // namespace platform
