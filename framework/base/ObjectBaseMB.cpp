#include "framework/base/ObjectBaseMB.h"

#include <utility>

#include "framework/base/SceneBase.h"
#include "platform/tasks/Wait.h"

namespace OrvaneLib {

platform::Task<bool> ObjectBaseMB::SetAsync(const IDataBase* /*data*/) {
    return platform::Task<bool>::FromResult(true);
}

void ObjectBaseMB::DestroyEx() {
    if (_isDestroyed) {
        return;
    }
    // Marked first, so a hook that destroys again (or fails) still runs only once.
    _isDestroyed = true;
    OnDestroyEx();
}

void ObjectBaseMB::OnEnable() {
    CancelSubscriptionAndRefresh();
    _ctsForSubscriptionAndRefresh.emplace();
    // Taken before the hook: a hook that disables the object has cancelled it by the time the wait starts.
    const platform::CancellationToken token = _ctsForSubscriptionAndRefresh->Token();
    OnEnableEx();
    WaitForSceneSettingAndEnabledAsync(
        [this] {
            SubscribeEx();
            RefreshEx();
        },
        token)
        .Forget();
}

void ObjectBaseMB::OnDisable() {
    try {
        OnDisableEx();
    } catch (...) {
        CancelSubscriptionAndRefresh();
        throw;
    }
    CancelSubscriptionAndRefresh();
}

void ObjectBaseMB::CancelSubscriptionAndRefresh() {
    if (_ctsForSubscriptionAndRefresh) {
        _ctsForSubscriptionAndRefresh->Cancel();
        _ctsForSubscriptionAndRefresh.reset();
    }
}

platform::Task<void> ObjectBaseMB::WaitForSceneSettingAndEnabledAsync(
    std::function<void()> action, platform::CancellationToken cancelToken) {
    platform::WaitAwaiter ready = platform::WaitUntil(
        [this] { return SceneBase::IsSet && gameObject().activeSelf(); }, std::move(cancelToken));
    co_await ready;
    action();
}

}  // namespace OrvaneLib
