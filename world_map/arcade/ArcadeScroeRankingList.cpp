/*
 * Fills the season list in a coroutine: it hides the rows, shows the spinner, waits, then copies
 * the season panel's ranking into new rows.
 */
#include "world_map/arcade/ArcadeScroeRankingList.h"

#include "platform/tasks/Wait.h"
#include "world_map/arcade/ArcadeRankRows.h"
#include "world_map/arcade/PanelArcadeLobby_Left_Rank.h"

void ArcadeScroeRankingList::OnEnable() {
    // A build cut short by a closing starts again at the next opening.
    if (!built_) {
        StartCoroutine(BuildCo());
    }
}

platform::Routine ArcadeScroeRankingList::BuildCo() {
    if (platform::GameObject* rows = content.get()) {
        rows->SetActive(false);
    }
    if (LoadingProgress* spinner = _LoadingProgress.get()) {
        spinner->StartLoadingProgress(kSpinnerSeconds);
    }
    co_await platform::WaitForSeconds(kBuildDelaySeconds);
    // Set only after the wait, so a list closed within the half second builds again when reopened.
    // No further wait follows, so the rows are filled in one go.
    built_ = true;
    PanelArcadeLobby_Left_Rank::FillMine(myRankItem.get());
    if (platform::GameObject* rows = content.get()) {
        rows->SetActive(true);
        ArcadeRankRows::Clear(*rows);
        // Without a season panel the list stays empty, and since built_ is already set, later
        // openings do not try again.
        if (const PanelArcadeLobby_Left_Rank* season = PanelArcadeLobby_Left_Rank::Instance()) {
            for (const RankItemInfo& entry : season->listRankInfo) {
                ArcadeRankRows::Add(rowTemplate, *rows, entry);
            }
        }
    }
    if (LoadingProgress* spinner = _LoadingProgress.get()) {
        spinner->EndLoadingProgress();
    }
}
