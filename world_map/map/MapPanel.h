#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title_lobby/neighbours/CtrMapPanel.h"

class CtrStagePanel;
class MapRewardInfo;
class MapTop_ResourceInfo;
class PanelMapDetail;
class SelectStageIcon;

// The world map of the lobby: the camp icon and one icon per map; a choice slides in the bottom panel
// with the chosen map, from which the explore button opens the sortie detail and the stages button the
// stage list. Going back to the camp gives the lobby its view and music again.
class MapPanel : public CtrMapPanel {
public:
    static constexpr float kBottomMove = 250.f;
    static constexpr float kBottomSeconds = 0.15f;

    platform::Ref<SelectStageIcon> _SelectStage;
    int32_t selectedMapID = 0;
    bool _isBottomIn = false;
    bool isBottomAnim = false;

    platform::Ref<platform::GameObject> bottomPanel;
    platform::Ref<platform::Text> textStageName;
    platform::Ref<platform::Text> textLevel;
    platform::Ref<platform::Text> textFuelCount;
    platform::Ref<platform::Image> imgWeapon;
    platform::Ref<MapRewardInfo> rewardItemInfo;
    platform::Ref<platform::Button> buttonMapReady;
    platform::Ref<platform::Button> buttonStageReady;
    platform::Ref<platform::GameObject> iconHelp;
    platform::Ref<platform::GameObject> objRedDot_StageReady;
    platform::Ref<platform::Text> textCurrentFuelCount;
    platform::Ref<MapTop_ResourceInfo> resourceInfo;
    std::vector<platform::Sprite> spriteWeapons;
    std::vector<platform::Sprite> spriteWeaponsForMapIcon;
    platform::Color colorSelect{1.f, 0.85f, 0.3f};
    platform::Color colorDefault = platform::Color::white();
    platform::Color colorLock{0.35f, 0.35f, 0.35f};
    platform::Color colorActiveLevel{0.8f, 0.8f, 0.8f};
    platform::Ref<platform::GameObject> map;
    platform::Ref<platform::Button> buttonHome;
    platform::Ref<PanelMapDetail> _PanelMapDetail;
    platform::Ref<CtrStagePanel> _PanelStage;
    // The icons as MapPanel reaches them; `stages` holds the same, for the lobby and the tutorial.
    std::vector<platform::Ref<SelectStageIcon>> icons;

    void ClickMapReady() override;
    void ClickStageReady();
    void GoAgit() override;
    void GoStageMove(int32_t value, int32_t mapID, std::string name, std::string level);
    void BottomPanelIn(std::string name, std::string level, int32_t mapID);
    void BottomPanelOutIn(std::string name, std::string level, int32_t mapID);
    void BottomPanelOut();
    void ChangeNameLevel(const std::string& name, const std::string& level, int32_t mapID);
    void UpdateStageRedDot(int32_t mapID);
    void UpdateAllStageIconRedDots();

    // The icon picture of the weapon type, none outside the pictures.
    std::string WeaponForIcon(int32_t type) const;
    // The highlighted icon, if any, loses its highlight.
    void ResetSelected();
    void CloseStagePanel();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // A map has been chosen and the bottom panel shows it: the ready buttons act only then.
    bool HasChoice() const;
    // The bottom panel's move in or out of view; the callback runs when it ends (at once without a panel).
    void MoveBottom(bool in, std::function<void()> done);

    // Where the bottom panel rests in view.
    float bottomInY_ = 0.f;
};
