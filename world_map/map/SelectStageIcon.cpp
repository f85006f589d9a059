/*
 * Fills one map icon whenever it is enabled, then lets it react to taps. The camp icon only binds
 * its button and may mark itself selected; a map icon goes through SetData, which looks up its
 * table row, writes the texts and ends in SetLock or SetOpen by group level. A tap runs
 * ClickActionStage, then ClickStage, which hands the choice to the MapPanel. The panel is shared
 * state: it supplies the colours, remembers the selected icon in _SelectStage and blocks taps
 * through isBottomAnim.
 */
#include "world_map/map/SelectStageIcon.h"

#include <utility>

#include "game_state/data/MgrData.h"
#include "game_state/records/MapItemInfo.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Localization.h"
#include "tables/map.h"
#include "world_map/map/MapPanel.h"
#include "world_map/rules/MapRules.h"
#include "world_map/sortie/SortieUi.h"

namespace {

constexpr std::string_view kFuelStationTerm = "주유소 맵";
constexpr int32_t kFuelStationMap = 104;
constexpr float kBob = 10.f;
constexpr float kBobSeconds = 0.4f;

template <class Widget>
void Tint(const platform::Ref<Widget>& widget, platform::Color color) {
    if (Widget* live = widget.get()) {
        live->color(color);
    }
}

// The colour goes to the Text on the same object, because LocalizedText is used here for the
// string alone; an object without a Text stays as it is.
void TintLevel(const platform::Ref<platform::LocalizedText>& level, platform::Color color) {
    if (platform::LocalizedText* live = level.get()) {
        if (platform::Text* text = live->gameObject().GetComponent<platform::Text>()) {
            text->color(color);
        }
    }
}

}  // namespace

// The resting place must be taken before the first bob, since ResetImage and ActiveImage both put
// the icon back here and the bob's height is counted from it.
void SelectStageIcon::Awake() {
    firstPos = transform().anchoredPosition();
}

void SelectStageIcon::OnEnable() {
    MapPanel* panel = _CtrMapPanel.get();
    if (isAgit) {
        if (platform::Button* button = _button.get()) {
            ScreenLayout::Bind(*button, *this, &SelectStageIcon::GoAgit);
        }
        // The old selection is cleared first, so that the camp becomes the one selected icon each
        // time it is shown. During the tutorial nothing is selected in its place.
        if (panel != nullptr) {
            panel->ResetSelected();
            if (MgrTutorial::Instance()->IsTutorialOver()) {
                ActiveImage();
            }
        }
        return;
    }
    SetData();
}

// SetData adds a listener each time it opens an icon, so without this removal an icon hidden and
// shown again would answer one tap twice. It clears the button's other code-added listeners too.
void SelectStageIcon::OnDisable() {
    if (platform::Button* button = _button.get()) {
        button->onClick.RemoveAllListeners();
    }
}

// Needs mapData for each map but 104, whose name comes from the fixed term and not from its table
// row. SetData calls this only after its null check.
std::string SelectStageIcon::Name() const {
    if (mapID == kFuelStationMap) {
        return platform::Localization::Current().Translate(kFuelStationTerm);
    }
    return platform::Localization::Current().Translate(mapData->_name);
}

std::string SelectStageIcon::LevelText() const {
    const platform::LocalizedText* level = textLevel.get();
    return level != nullptr ? level->text() : std::string();
}

void SelectStageIcon::SetData() {
    // An ID without a table row leaves the icon as it was: no texts, no lock state and no tap
    // handler.
    mapData = MgrData::GetMapData(mapID);
    if (mapData == nullptr) {
        return;
    }
    if (platform::Text* name = textStageName.get()) {
        name->text(Name());
    }
    if (platform::LocalizedText* level = textLevel.get()) {
        level->SetParameterValue("level", std::to_string(mapData->_level));
    }
    if (platform::Image* weapon = imgWeapon.get()) {
        bestWeaponType = MgrData::Instance()->GetBestWeaponType(mapID);
        if (MapPanel* panel = _CtrMapPanel.get()) {
            weapon->sprite(panel->WeaponForIcon(bestWeaponType));
        }
        // The native size is that of the current sprite, so this has to follow the assignment
        // above.
        weapon->SetNativeSize();
        // Stars are filled only on icons that have a weapon image as well as a star text, as this
        // check sits inside the weapon's block.
        if (textCountStar) {
            SetStageInfo();
        }
    }
    const int32_t group = World::Instance()->groupInfo.Level();
    if (MapRules::MapIconState(mapData->_level, group) == MapRules::IconState::Locked) {
        SetLock();
    } else {
        SetOpen();
        if (platform::Button* button = _button.get()) {
            // The handler keeps a Ref and resolves it at the tap, so a button that outlives its
            // icon does nothing.
            button->onClick.AddListener([self = platform::Ref<SelectStageIcon>(*this)] {
                if (SelectStageIcon* live = self.get()) {
                    live->ClickActionStage();
                }
            });
        }
    }
    UpdateRedDot();
    const MgrData& data = *MgrData::Instance();
    // The help and danger markers depend on the map ID alone, so a locked icon can carry them as
    // well.
    SortieUi::Show(iconHelp, data.mapIdHelp == mapID);
    SortieUi::Show(iconDanger, data.mapIdBoss == mapID);
}

void SelectStageIcon::SetStageInfo() {
    mapInfo = MgrData::Instance()->GetMapInfo(mapID);
    if (mapInfo == nullptr) {
        return;
    }
    if (platform::Text* count = textCountStar.get()) {
        count->text(std::to_string(MapRules::StarTotals(*mapInfo)));
    }
    if (platform::Text* total = textTotalCountStar.get()) {
        // The slash belongs to the second text: 7 stars of 30 read as "7" and "/30" in two widgets
        // that are coloured separately.
        total->text("/" + std::to_string(MapRules::StarCapacity(*mapInfo)));
    }
}

// Works without a panel too, then using a default colour. The level text is shown only in this
// state, to tell which group level is needed; SetOpen hides it again.
void SelectStageIcon::SetLock() {
    const MapPanel* panel = _CtrMapPanel.get();
    const platform::Color lock = panel != nullptr ? panel->colorLock : platform::Color{};
    Tint(myImage, lock);
    Tint(imgWeapon, lock);
    Tint(textStageName, lock);
    TintLevel(textLevel, lock);
    Tint(textCountStar, lock);
    Tint(textTotalCountStar, lock);
    if (platform::Button* button = _button.get()) {
        button->interactable(false);
    }
    if (platform::LocalizedText* level = textLevel.get()) {
        level->gameObject().SetActive(true);
    }
    SortieUi::Show(iconResource, false);
}

void SelectStageIcon::SetOpen() {
    const MapPanel* panel = _CtrMapPanel.get();
    // Without a panel there are no colours to take, and the button and the level text also keep
    // their state.
    if (panel == nullptr) {
        return;
    }
    Tint(myImage, panel->colorDefault);
    if (platform::LocalizedText* level = textLevel.get()) {
        level->gameObject().SetActive(false);
    }
    Tint(textStageName, platform::Color::white());
    TintLevel(textLevel, panel->colorActiveLevel);
    Tint(textTotalCountStar, panel->colorActiveLevel);
    Tint(imgWeapon, panel->colorActiveLevel);
    Tint(textCountStar, panel->colorSelect);
    if (platform::Button* button = _button.get()) {
        button->interactable(true);
    }
    SortieUi::Show(iconResource, true);
}

// Fetches the map's record itself instead of using mapInfo, which is filled only on icons that
// show stars. The dot needs an open map, an existing record and a chest to claim; a missing table
// row counts as not open.
void SelectStageIcon::UpdateRedDot() {
    if (!iconRedDot) {
        return;
    }
    const std::shared_ptr<MapItemInfo> info = MgrData::Instance()->GetMapInfo(mapID);
    const bool open =
        mapData != nullptr && MapRules::MapIconState(mapData->_level, World::Instance()->groupInfo.Level()) ==
                                  MapRules::IconState::Open;
    SortieUi::Show(iconRedDot, open && info != nullptr && MapRules::HasClaimableChest(*info));
}

void SelectStageIcon::ResetImage() {
    Tint(myImage, _CtrMapPanel ? _CtrMapPanel->colorDefault : platform::Color{});
    isSelect = false;
    // The bob loops without end, so it has to be stopped before the icon is put back, or it would
    // go on moving it.
    platform::Tween::Kill(transform());
    transform().anchoredPosition(firstPos);
}

void SelectStageIcon::ActiveImage() {
    if (MapPanel* panel = _CtrMapPanel.get()) {
        panel->_SelectStage = *this;
        Tint(myImage, panel->colorSelect);
    }
    // Stopping and returning to firstPos first keeps a repeated call from starting in mid-bob.
    // With firstPos.y at 40 the icon swings between 40 and 50, 0.4 seconds each way. isSelect is
    // not set here; ClickStage does that.
    platform::Tween::Kill(transform());
    transform().anchoredPosition(firstPos);
    platform::TransformTween::AnchorMoveY(transform(), firstPos.y + kBob, kBobSeconds)
        .SetEase(platform::Ease::OutCubic)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

void SelectStageIcon::ClickStage(int32_t value, int32_t chosenMapID, std::string name, std::string level) {
    MapPanel* panel = _CtrMapPanel.get();
    if (panel == nullptr || isSelect || panel->isBottomAnim) {
        return;
    }
    // Set before anything moves, so that a tap on any icon sharing this panel returns at the check
    // above while the flag stays set.
    panel->isBottomAnim = true;
    panel->CloseStagePanel();
    isSelect = true;
    // World and MgrData hold the choice before GoStageMove runs.
    World::Instance()->mapID = chosenMapID;
    MgrData::Instance()->stageMode_MapNumber = value;
    panel->GoStageMove(value, chosenMapID, std::move(name), std::move(level));
}

void SelectStageIcon::ClickActionStage() {
    if (isAgit) {
        GoAgit();
        return;
    }
    // The name and level are passed on as the icon displays them, already translated; a missing
    // text gives an empty string.
    const platform::Text* name = textStageName.get();
    ClickStage(stageNum, mapID, name != nullptr ? name->text() : std::string(), LevelText());
}

void SelectStageIcon::GoAgit() {
    if (MapPanel* panel = _CtrMapPanel.get()) {
        panel->GoAgit();
    }
}
