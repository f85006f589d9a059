#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "camp/recruit/PanelSearchSlot.h"
#include "camp/rules/RecruitRules.h"
#include "game_state/records/PlayerInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/time/DateTime.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "title_lobby/neighbours/PanelSearch.h"

namespace camp {

class PanelSearch_PlayerInfo;

// The recruiting search of the lobby, right of its main view. Six candidate slots, the last priced in
// bullets; the day's first search is free, every further one costs 100 bullets. The candidates are kept
// in the world's stored list, so the panel shows the same ones until a search replaces them or they are
// hired. Each search saves the world once after its roll. The search and the countdown are timed
// routines of the panel and stop while it is hidden.
class PanelSearch final : public ::PanelSearch {
public:
    static constexpr std::string_view kPlayerSearchKey = "bPlayerSearch";
    static constexpr std::string_view kFirstSearchKey = "bFirstSearch";
    static constexpr std::string_view kBulletShortagePopup = "Panels/Popup_move_bullet";
    static constexpr std::string_view kBulletShortageTerm = "강화 총알이 부족합니다.";
    static constexpr std::string_view kWarningSound = "common_sfx_tooltip_warning";
    static constexpr int32_t kBulletStoreTab = 3;
    static constexpr float kStartSeconds = 1.f;
    static constexpr float kSlotSeconds = 0.2f;
    static constexpr float kEndSeconds = 0.5f;
    static constexpr float kBlinkSeconds = 0.1f;

    std::array<platform::Ref<PanelSearchSlot>, RecruitRules::kSlotCount> _PanelSearchSlot;
    std::vector<int32_t> randomnum;
    bool bPlayerSearch = false;
    bool isSearchClick = false;
    platform::Ref<PanelSearch_PlayerInfo> panelDetailInfo;
    platform::Ref<platform::GameObject> buttonSearch;
    platform::Ref<platform::GameObject> buttonBack;
    platform::Ref<platform::GameObject> fxButton;
    platform::Ref<platform::Text> textSearching;
    platform::Ref<platform::GameObject> objBulletCount;
    platform::Ref<platform::Text> textNeedBulletCount;
    platform::Ref<platform::Text> textLeftTime;
    platform::Ref<platform::Text> textBulletCount;
    platform::Ref<platform::Text> textCapCount;
    platform::Ref<platform::GameObject> topBar;
    platform::Ref<platform::CanvasGroup> buttonCanvasGroup;

    void Search();
    void ClosePanel();
    void ClickBulletStore();
    void UpdateResourceInfo();
    void UpdateSearchPlayerIndex();
    void UpdateLeftTime();
    void ChangePlayerList();
    void AddSearchPlayerToList(const PlayerInfo& candidate);

    // The countdown's text at a local time: the time to the next local midnight as "HH:MM:SS".
    static std::string LeftTimeText(const platform::DateTime& local);
    // The bullet shortage: the lobby's popup on its panel canvas, or the bottom warning toast without a
    // lobby. The stats popup's hire shares it.
    static void ShowBulletShortage();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine SearchCo();
    void ShowSearchPrice();
    void FillFromStore();
    void SetButtons(bool shown);
};

}  // namespace camp
