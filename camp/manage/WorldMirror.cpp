#include "camp/manage/WorldMirror.h"

#include <memory>
#include <utility>

platform::Subscription WorldMirror::Follow(platform::ReactiveProperty<int32_t>& mirror, int32_t field,
                                           std::function<void(int32_t)> write) {
    // The mirror calls at once with what it holds; that call is passed over for the field's value.
    auto joined = std::make_shared<bool>(false);
    platform::Subscription subscription = mirror.Subscribe([joined, write](int32_t value) {
        if (*joined) {
            write(value);
        }
    });
    *joined = true;
    write(field);
    return subscription;
}
