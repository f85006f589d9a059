#pragma once

#include <memory>
#include <mutex>

namespace OrvaneLib {

// One plain object of T for the whole run, made with T's parameterless constructor on first access.
// T derives from PlainSingleton<T>.
template <class T>
class PlainSingleton {
public:
    static T& Instance() {
        const std::lock_guard guard(_instanceLock);
        if (!_instance) {
            _instance = std::make_unique<T>();
        }
        return *_instance;
    }

    // The instance without making one: null before the first Instance().
    static T* ExistingInstance() {
        const std::lock_guard guard(_instanceLock);
        return _instance.get();
    }

protected:
    PlainSingleton() = default;

private:
    static inline std::recursive_mutex _instanceLock;
    static inline std::unique_ptr<T> _instance;
};

}  // namespace OrvaneLib
