#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "world_map/arcade/Arcade_PlayerChangeItem.h"

class PanelArcadeLobby_PlayerInfo;

// The arcade survivor choice: one row per survivor who carries the season's weapon, built the first time
// the panel shows in the scene, the current one marked. A choice makes that survivor current at once
// (nothing is saved here). The panel reads the back key itself, once per 0.5 s of real time; closing it
// refreshes the lobby's survivor card.
class PanelPlayerChange_Arcade : public platform::Behaviour {
public:
    static constexpr float kBackKeyPauseSeconds = 0.5f;
    static constexpr float kFirstRowX = -450.f;
    static constexpr float kRowSpacing = 280.f;

    platform::Ref<PanelArcadeLobby_PlayerInfo> playerInfo;
    // The season's weapon when the rows were built.
    int32_t bestWeaponType = 0;
    // Rows are made under it from rowTemplate.
    platform::Ref<platform::GameObject> contentPlayer;
    std::string rowTemplate;
    // In survivor-list order.
    std::vector<platform::Ref<Arcade_PlayerChangeItem>> listPlayerItem;
    // The back key's pause runs.
    bool bClickButton = false;

    void InitData();
    void SetData();
    // Marks the row of the survivor and makes it current; a survivor without a row falls back to the
    // first row, so the choice never leaves a survivor of another weapon current.
    void SelectItem(int32_t indexSelected);
    void ClosePlayerChange();

protected:
    void OnEnable() override;
    void Update() override;

private:
    platform::Routine BackKeyPause();

    bool built_ = false;
};
