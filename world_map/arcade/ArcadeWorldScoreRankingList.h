#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game_state/loading/LoadingProgress.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "world_map/arcade/ArcadeFetch.h"
#include "world_map/arcade/PanelArcadeLobby_Rank_ListItem.h"

// The world list of the arcade lobby, one tab per weapon type. Each opening and each tab change clears
// the rows and fetches that weapon's ranking anew; only the latest tab's fetch may finish, so a stopped
// fetch never shows its reply, whenever it comes.
class ArcadeWorldScoreRankingList : public platform::Behaviour {
public:
    static constexpr float kFadeOutSeconds = 0.15f;
    static constexpr float kFadeInSeconds = 0.3f;
    static constexpr float kSpinnerSeconds = 10.f;

    // The tab highlights, by weapon type.
    std::vector<platform::Ref<platform::Image>> gunActive;
    platform::Ref<PanelArcadeLobby_Rank_ListItem> myRankItem;
    // The parent of the rows.
    platform::Ref<platform::GameObject> transformContents;
    // The template key of a row.
    std::string rowTemplate;
    platform::Ref<LoadingProgress> _LoadingProgress;
    int32_t selectGunNum = 0;

    // A tab button: the shown tab does nothing.
    void SelectGun(int32_t gunnum);
    void ChangeTapActvie(int32_t num);
    platform::Routine SendData_ArcadeRankBest(int32_t weaponType);

protected:
    void OnEnable() override;
    // A closed list's fetch is dropped with its exchange.
    void OnDisable() override { fetch_.Stop(*this); }

private:
    void Finish();

    ArcadeFetch fetch_;
};
