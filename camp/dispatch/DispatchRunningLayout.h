#pragma once

namespace platform {
class GameObject;
}  // namespace platform

namespace camp {

class CtrDispatchResult;
class PanelDispatch_Item;
class Popup_Dispatch_Finish;

// The dispatch tab's layout around running and finished missions, built in code: each entry's running
// view, the finish-early confirmation, the result panel (five squad, loot and infected cards, the advert
// buttons, the claim and a close button) and the dispatch level panel.
class DispatchRunningLayout {
public:
    static constexpr int kSquadCards = 5;
    static constexpr int kLootCards = 5;
    static constexpr int kInfectedCards = 5;

    static void BuildRunningView(platform::GameObject& view, PanelDispatch_Item& entry,
                                 Popup_Dispatch_Finish& popup, CtrDispatchResult& result);
    static Popup_Dispatch_Finish& BuildFinishPopup(platform::GameObject& parent);
    static CtrDispatchResult& BuildResult(platform::GameObject& parent);
    static void BuildLevelPanel(platform::GameObject& parent);
};

}  // namespace camp
