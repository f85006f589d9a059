#pragma once

#include <string>

#include "game_state/loading/LoadingProgress.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "world_map/arcade/PanelArcadeLobby_Rank_ListItem.h"

// The full season list of the arcade lobby. Its rows are built once, on its first opening, from the
// season panel's ranking as it stands then; later openings show the same rows.
class ArcadeScroeRankingList : public platform::Behaviour {
public:
    static constexpr float kBuildDelaySeconds = 0.5f;
    static constexpr float kSpinnerSeconds = 10.f;

    platform::Ref<LoadingProgress> _LoadingProgress;
    // The parent of the rows.
    platform::Ref<platform::GameObject> content;
    // The template key of a row (a PanelArcadeLobby_Rank_ListItem on its root).
    std::string rowTemplate;
    platform::Ref<PanelArcadeLobby_Rank_ListItem> myRankItem;

    bool built() const { return built_; }

protected:
    void OnEnable() override;

private:
    platform::Routine BuildCo();

    bool built_ = false;
};
