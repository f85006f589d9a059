#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game_state/records/DispatchItemInfo.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace camp {

class CtrDispatch;

// One entry of the dispatch board. It shows the view of its record's state: the waiting countdown for
// the board's own waiting record, the offered-mission view for a ready mission, and view 2 for a running
// or finished one (whose contents the running-mission view fills); a disabled record hides the entry.
class PanelDispatch_Item final : public platform::Behaviour {
public:
    static constexpr std::string_view kTimerKey = "startTime_Dispatch";
    static constexpr std::size_t kWaitView = 0;
    static constexpr std::size_t kReadyView = 1;
    static constexpr std::size_t kRunningView = 2;
    static constexpr std::size_t kNormalBackground = 0;
    static constexpr std::size_t kOfferedBackground = 1;

    platform::Ref<CtrDispatch> ctrDisPatch;
    std::shared_ptr<DispatchItemInfo> info;
    std::vector<platform::Ref<platform::GameObject>> objMode;
    platform::Ref<platform::Image> imgBG;
    std::vector<platform::Sprite> spriteBGs;

    // No record at all is taken as a disabled one.
    // Shows the entry with the view of its state (a disabled one hides it).
    void SetData();
    void HideViews();
    void ClickDispatchReady();
    void DispatchCanel();
    // Appends one new mission to the list and saves the dispatch section; it shows at the next rebuild.
    void CreateDispacthMap();

private:
    void ShowState();
    void ShowView(std::size_t view, std::size_t background);
};

}  // namespace camp
