#pragma once

#include <cstdint>
#include <vector>

#include "camp/widgets/CtrPlayerUI.h"
#include "camp/widgets/GradeFace.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PlayerInfo;

namespace camp {

class PanelPlayer;
class PanelPlayer_Item_LevelUp;

// One row of the survivor list: a survivor in its grade's colours with its check mark, heal, detail and
// level-up parts; or, made a lock row, an owned empty slot or the row that buys the next slot for
// bullets. The row finds its parts by their places in its template when it wakes: child 0 the survivor
// part (its children the background, the name, the stars' holder and the info part), child 1 the lock
// part (its child 1 the buy part, whose child 0 is the price); in the info part, child 5 the upgrade part
// (its child 2 the check button, whose child 1 is the mark) and child 6 the serum part.
class PanelPlayer_Item final : public platform::Behaviour {
public:
    static constexpr int32_t kStarCount = 7;

    platform::Ref<PanelPlayer> panelPlayer;
    int32_t indexPlayer = 0;
    int32_t id = -1;
    int32_t grade = 0;
    int32_t tier = 1;
    bool bLock = false;
    bool bCheck = false;
    int32_t priceSlot = 100;
    std::vector<platform::Sprite> spriteBG;
    platform::Ref<platform::Image> imgBG;
    std::vector<platform::Sprite> spriteWeapons;
    platform::Ref<platform::Image> imgWeapon;
    platform::Ref<platform::Text> textName;
    platform::Ref<platform::Text> textGrade;
    platform::Ref<platform::Text> textSlotAdd;
    std::vector<platform::Ref<platform::Image>> imgRankStar;
    platform::Ref<platform::GameObject> objActive;
    platform::Ref<platform::GameObject> objLock;
    platform::Ref<platform::GameObject> objBuy;
    platform::Ref<platform::GameObject> objPlayerInfo;
    platform::Ref<platform::GameObject> objUpgrade;
    platform::Ref<platform::GameObject> objSerum;
    platform::Ref<platform::Button> btnCheck;
    platform::Ref<platform::GameObject> objCheck;
    platform::Ref<platform::GameObject> objButtonTraining;
    // The holder of the row's level-up block (child 0 of the info part) and the block on it.
    platform::Ref<platform::GameObject> objLevelUp;
    platform::Ref<PanelPlayer_Item_LevelUp> itemLevelUp;
    platform::Ref<CtrPlayerUI> ctrPlayerUI;

    void ClickPlayerItem();
    void ClickHeal();
    void ClickPlayerDetail();
    void ClickPlayerUpgrade();
    void ClickAddSlot();
    void SetPlayerData(const PlayerInfo& survivor);
    void SetPlayerData(int32_t id, int32_t grade, int32_t tier);
    void SetCheck(bool check);
    void SetLock();
    void SetGrade(int32_t grade);
    void SetWeapon(int32_t weaponType, int32_t grade);

protected:
    void Awake() override;

private:
    GradeFace::Parts Face() const;
    void ShowEmptySlot();
    // The serum part while the survivor is infected, the upgrade part otherwise.
    void ShowHealth(bool infected);
};

}  // namespace camp
