#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "title_lobby/neighbours/SelectStage.h"

class MapItemInfo;
class MapPanel;
class mapRow;

// One icon of the world map: the camp, or a map with its name, the group level it needs, its stars, its
// best weapon, its markers and red dot. Shown, a map icon locks below the map's level and otherwise takes
// one tap handler, which choosing removes again when the icon hides.
class SelectStageIcon : public SelectStage {
public:
    static constexpr int32_t totalCount_Stage = 10;

    platform::Ref<MapPanel> _CtrMapPanel;
    int32_t stageNum = 0;
    int32_t mapID = 0;
    bool isAgit = false;
    bool isSelect = false;
    platform::Vector2 firstPos{};
    const mapRow* mapData = nullptr;
    std::shared_ptr<MapItemInfo> mapInfo;
    int32_t bestWeaponType = 0;

    platform::Ref<platform::Image> myImage;
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::GameObject> iconHelp;
    platform::Ref<platform::GameObject> iconDanger;
    platform::Ref<platform::GameObject> iconResource;
    platform::Ref<platform::GameObject> iconRedDot;
    platform::Ref<platform::Text> textStageName;
    platform::Ref<platform::LocalizedText> textLevel;
    platform::Ref<platform::Text> textCountStar;
    platform::Ref<platform::Text> textTotalCountStar;
    platform::Ref<platform::Image> imgWeapon;

    void SetData();
    void SetStageInfo();
    void SetLock();
    void SetOpen();
    void UpdateRedDot();
    void ResetImage();
    void ActiveImage();
    // An open icon's tap: chooses the map unless it is chosen already or the bottom panel moves.
    void ClickStage(int32_t value, int32_t chosenMapID, std::string name, std::string level);
    void ClickActionStage() override;
    void GoAgit();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string Name() const;
    std::string LevelText() const;
};
