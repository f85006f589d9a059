/*
 * Shows the world ranking of one weapon type at a time and replaces it on a tab change. Enabling
 * the list and pressing a tab both lead to ChangeTapActvie, which moves the highlight, stops the
 * running fetch, empties and hides the rows, starts the spinner and launches a new fetch. The
 * fetch coroutine turns the reply into rows while they are still hidden, and Finish then reveals
 * them. fetch_ is the state they share: its number tells a resumed coroutine whether it is still
 * the latest.
 */
#include "world_map/arcade/ArcadeWorldScoreRankingList.h"

#include <utility>

#include "game_state/sound/SoundManager.h"
#include "platform/tween/Ease.h"
#include "platform/tween/WidgetTween.h"
#include "world_map/arcade/ArcadeApi.h"
#include "world_map/arcade/ArcadeRankRows.h"
#include "world_map/arcade/ArcadeReply.h"
#include "world_map/arcade/PanelArcadeLobby_Left_Rank.h"

namespace {

void Show(platform::Behaviour* part, bool shown) {
    if (part != nullptr) {
        part->gameObject().SetActive(shown);
    }
}

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* live = object.get()) {
        live->SetActive(shown);
    }
}

}  // namespace

void ArcadeWorldScoreRankingList::OnEnable() {
    ChangeTapActvie(selectGunNum);
}

void ArcadeWorldScoreRankingList::SelectGun(int32_t gunnum) {
    if (gunnum < 0 || static_cast<std::size_t>(gunnum) >= gunActive.size()) {
        return;
    }
    // Whether a tab is shown is read from its highlight's active flag, not from selectGunNum. A
    // tab whose highlight is gone passes the test and is fetched again.
    const platform::Image* highlight = gunActive[static_cast<std::size_t>(gunnum)].get();
    if (highlight != nullptr && highlight->gameObject().activeSelf()) {
        return;
    }
    SoundManager::Instance()->PlayEffect("common_btn_tab");
    ChangeTapActvie(gunnum);
}

void ArcadeWorldScoreRankingList::ChangeTapActvie(int32_t num) {
    for (const platform::Ref<platform::Image>& highlight : gunActive) {
        if (platform::Image* live = highlight.get()) {
            platform::Tween::Kill(*live);
            platform::WidgetTween::Fade(*live, 0.f, kFadeOutSeconds)
                .SetEase(platform::Ease::OutFlash)
                .OnComplete([ref = highlight] {
                    // Looked up through the captured reference, since the image may be gone by the
                    // time the fade ends.
                    if (platform::Image* faded = ref.get()) {
                        faded->gameObject().SetActive(false);
                    }
                });
        }
    }
    if (num >= 0 && static_cast<std::size_t>(num) < gunActive.size()) {
        if (platform::Image* shown = gunActive[static_cast<std::size_t>(num)].get()) {
            // The loop has just given this highlight a fade-out too. Without this kill, its
            // completion would switch the chosen tab's highlight off after 0.15 s.
            platform::Tween::Kill(*shown);
            shown->gameObject().SetActive(true);
            platform::WidgetTween::Fade(*shown, 1.f, kFadeInSeconds).SetEase(platform::Ease::InFlash);
        }
    }
    // Kept so that OnEnable reopens the list on the tab last chosen.
    selectGunNum = num;
    // Stopped before the rows are cleared, so that the old fetch cannot add its entries to the
    // emptied list.
    fetch_.Stop(*this);
    if (platform::GameObject* rows = transformContents.get()) {
        ArcadeRankRows::Clear(*rows);
    }
    Show(transformContents, false);
    Show(myRankItem.get(), false);
    if (LoadingProgress* spinner = _LoadingProgress.get()) {
        spinner->StartLoadingProgress(kSpinnerSeconds);
    }
    fetch_.Start(*this, SendData_ArcadeRankBest(num));
}

platform::Routine ArcadeWorldScoreRankingList::SendData_ArcadeRankBest(int32_t weaponType) {
    const std::uint64_t number = fetch_.number();
    ArcadeAnswer answer;
    platform::Routine request = ArcadeApi::FromSettings().GetWorldRank(weaponType, fetch_.token(), &answer);
    co_await std::move(request);
    // A tab change during the wait makes this number stale. The rows and the spinner then belong
    // to the newer fetch, so this one leaves without touching either.
    if (!fetch_.Current(number)) {
        co_return;
    }
    // With no request sent there is nothing to wait for: the spinner ends, and the rows and the
    // player's own row stay hidden.
    if (!answer.sent()) {
        if (LoadingProgress* spinner = _LoadingProgress.get()) {
            spinner->EndLoadingProgress();
        }
        co_return;
    }
    // A request that was sent but not answered skips this block and goes on to Finish, which
    // reveals an empty list.
    if (answer.answered()) {
        platform::GameObject* rows = transformContents.get();
        std::optional<RankItemInfo> mine;
        // Tells a reply whose player part was never reached from one that reports no entry for the
        // player. In the second case mine is empty and Mine builds an unranked row.
        bool playerRead = false;
        const ArcadeReading reading = ReadRanking(
            answer.body,
            [this, rows](const RankItemInfo& entry) {
                if (rows != nullptr) {
                    ArcadeRankRows::Add(rowTemplate, *rows, entry);
                }
            },
            [&](const std::optional<RankItemInfo>& player) {
                mine = player;
                playerRead = true;
            });
        if (!reading.complete()) {
            // The spinner's own time-out tells the player; the list stays hidden.
            co_return;
        }
        if (PanelArcadeLobby_Rank_ListItem* row = myRankItem.get(); row != nullptr && playerRead) {
            row->SetItem(PanelArcadeLobby_Left_Rank::Mine(mine));
        }
    }
    Finish();
}

void ArcadeWorldScoreRankingList::Finish() {
    if (LoadingProgress* spinner = _LoadingProgress.get()) {
        spinner->EndLoadingProgress();
    }
    Show(transformContents, true);
    Show(myRankItem.get(), true);
}
