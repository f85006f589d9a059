/*
 * Creates the UI implementation on a child object once and forwards the overlay calls to it.
 */
#include "framework/ui/UIManager.h"

#include "framework/ui/UICanvasImpl.h"
#include "platform/scene/GameObject.h"

namespace OrvaneLib {

platform::Task<void> UIManager::InitAsync() {
    if (_impl.get() != nullptr) {
        return platform::CompletedTask();
    }
    platform::GameObject& child = platform::GameObject::Create("UI", &gameObject());
    UICanvasImpl& impl = child.AddComponent<UICanvasImpl>();
    // Set before the start is run, so a second InitAsync finds the field filled and makes no
    // second child.
    _impl.Set(impl);
    return impl.InitAsync();
}

void UIManager::OpenLoading() {
    if (IUIImpl* impl = _impl.get()) {
        impl->OpenLoading();
    }
}

void UIManager::CloseLoading() {
    if (IUIImpl* impl = _impl.get()) {
        impl->CloseLoading();
    }
}

}  // namespace OrvaneLib
