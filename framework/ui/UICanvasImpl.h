#pragma once

#include "framework/ui/IUIImpl.h"
#include "framework/ui/PopupLoading.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace OrvaneLib {

// The loading overlay's driver: it makes the one overlay from "Prefab/Popup/PopupLoading", keeps it
// across scene loads and shows or hides it. Opens are not counted: one close hides it.
class UICanvasImpl : public platform::Behaviour, public IUIImpl {
public:
    // Fails (std::runtime_error) when the template is missing or makes no PopupLoading.
    platform::Task<void> InitAsync() override;
    void OpenLoading() override;
    void CloseLoading() override;

    // The overlay; null before InitAsync.
    PopupLoading* loading() const { return _loading.get(); }

private:
    platform::Ref<PopupLoading> _loading;
};

}  // namespace OrvaneLib
