#pragma once

#include <string_view>

#include "framework/ManagerRef.h"
#include "framework/base/SingletonMB.h"
#include "framework/interfaces/IUIManager.h"
#include "framework/ui/IUIImpl.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// The framework's UI facade: the loading overlay, driven by a UICanvasImpl on the child "UI". Before
// InitAsync there is no overlay and opening or closing does nothing.
class UIManager : public SingletonMB<UIManager>, public IUIManager {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.UIManager";

    // Makes the implementation and waits for it to bring up the overlay, hidden. Run again, it keeps
    // the implementation and overlay it made: there is only ever one overlay.
    platform::Task<void> InitAsync();

    void OpenLoading() override;
    void CloseLoading() override;

    // The implementation; null before InitAsync.
    IUIImpl* impl() const { return _impl.get(); }

private:
    ManagerRef<IUIImpl> _impl;
};

}  // namespace OrvaneLib
