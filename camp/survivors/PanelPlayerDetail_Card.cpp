/*
 * Draws one survivor's card and runs its three actions: fielding, cure by serum and cure by
 * advert. The survivor is found by the position held in the owning panel, so panelPlayerDetail has
 * to be set before the card is filled or clicked. The infection state chooses between the heal
 * buttons and the leader mark. The advert cure outlasts its click: ClickSerumAd raises healing_,
 * and either the offline answer or the end of HealByAdvert lowers it.
 */
#include "camp/survivors/PanelPlayerDetail_Card.h"

#include <optional>
#include <string>

#include "camp/rules/SurvivorActions.h"
#include "camp/survivors/AdvertCure.h"
#include "camp/survivors/PanelPlayerDetail.h"
#include "game_state/loading/GameManager.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/ui/Localization.h"
#include "tables/character.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

using L = ScreenLayout;

std::string Term(std::string_view term) {
    return platform::Localization::Current().Translate(term);
}

}  // namespace

void PanelPlayerDetail_Card::Awake() {
    if (platform::Image* own = gameObject().GetComponent<platform::Image>()) {
        imgBG = *own;
    }
}

GradeFace::Parts PanelPlayerDetail_Card::Face() const {
    return {imgBG, spriteBG, textName, textGradeName, imgRankStar, imgWeapon, spriteWeapons, ctrPlayerUI};
}

// Read from the panel on each call instead of copied, so card and panel cannot disagree; -1 means
// that no panel is attached.
int32_t PanelPlayerDetail_Card::Index() const {
    const PanelPlayerDetail* panel = panelPlayerDetail.get();
    return panel != nullptr ? panel->indexPlayer : -1;
}

void PanelPlayerDetail_Card::SetPlayerData(const PlayerInfo& info) {
    SetPlayerData(info.playerID, info.playerGrade, info.playerTier);
    // State 1 is treated as infected. One heal button shows at a time: with 2 serums the serum
    // button, with 0 the advert button. The leader parts are not touched until the cure, when
    // ShowHealed sets them.
    if (info.stateSerum == 1) {
        const bool serum = World::Instance()->CountSerum() != 0;
        L::Show(objSerum, serum);
        L::Show(objSerumAD, !serum);
    } else {
        ShowLeader();
    }
}

void PanelPlayerDetail_Card::SetPlayerData(int32_t newId, int32_t newGrade, int32_t newTier) {
    id = newId;
    grade = newGrade;
    tier = newTier;
    GradeFace::Show(Face(), id, grade, tier);
}

void PanelPlayerDetail_Card::SetWeapon(int32_t weaponType, int32_t gradeShown) {
    GradeFace::SetWeapon(Face(), weaponType, gradeShown);
}

void PanelPlayerDetail_Card::SetGrade(int32_t gradeShown) {
    GradeFace::SetGrade(Face(), gradeShown);
}

void PanelPlayerDetail_Card::ShowLeader() {
    // With the leader at position 2, the card for position 2 shows the mark and the card for
    // position 3 shows the select button.
    const bool leader = World::Instance()->indexPlayer == Index();
    L::Show(objSelectCheck, leader);
    L::Show(objSelect, !leader);
}

void PanelPlayerDetail_Card::ShowHealed() {
    L::Show(objSerum, false);
    L::Show(objSerumAD, false);
    ShowLeader();
}

void PanelPlayerDetail_Card::ClickSelect() {
    World& world = *World::Instance();
    if (const auto refusal = SurvivorActions::LeaderRefusal(world, Index())) {
        GameManager::Instance()->MiddleToast(Term(*refusal), false);
        return;
    }
    // MakeLeader has to come before ShowLeader, which reads the leader's position back from the
    // world.
    SurvivorActions::MakeLeader(world, Index());
    ShowLeader();
}

void PanelPlayerDetail_Card::ClickSerum() {
    World& world = *World::Instance();
    if (SurvivorActions::Cure(world, Index(), true)) {
        GameManager::Instance()->BottomToast(Term(SurvivorActions::kCuredTerm));
    }
    // Looked up again whether or not the cure succeeded: the buttons follow the survivor's actual
    // state, so one that is still infected keeps its heal buttons.
    const PlayerInfo* survivor = SurvivorActions::At(world, Index());
    if (survivor != nullptr && survivor->stateSerum != 1) {
        ShowHealed();
    }
    if (PanelPlayerDetail* panel = panelPlayerDetail.get()) {
        panel->UpdateResourceInfo();
    }
}

void PanelPlayerDetail_Card::ClickSerumAd() {
    const PlayerInfo* survivor = SurvivorActions::At(*World::Instance(), Index());
    // healing_ blocks a second click while a connection check or an advert is still running.
    if (healing_ || survivor == nullptr || survivor->stateSerum != 1) {
        return;
    }
    LobbyController* lobby = LobbyController::Instance();
    if (lobby == nullptr) {
        platform::Log::Warning("[PanelPlayerDetail_Card] no lobby; the advert heal is not offered");
        return;
    }
    // Raised before the check starts, so the flag also covers the wait for its answer.
    healing_ = true;
    lobby->CheckWifi([self = platform::Ref<PanelPlayerDetail_Card>(*this)](bool online) {
        PanelPlayerDetail_Card* card = self.get();
        if (card == nullptr) {
            return;
        }
        if (online) {
            // Nobody awaits the task, so healing_ stays raised here and HealByAdvert has to lower
            // it.
            card->HealByAdvert().Forget();
        } else {
            card->healing_ = false;
        }
    });
}

platform::Task<void> PanelPlayerDetail_Card::HealByAdvert() {
    // The token and the Ref are locals, which live in the coroutine's frame and stay usable after
    // the wait even if the card has been destroyed meanwhile.
    const platform::CancellationToken destroyed = destroyCancellationToken();
    const platform::Ref<PanelPlayerDetail_Card> self(*this);
    const platform::Task<std::optional<int32_t>> watching = AdvertCure::Run(Index(), destroyed);
    const std::optional<int32_t> cured = co_await watching;
    // Must precede any use of a member, since resuming on a destroyed card would otherwise write
    // healing_ into a dead object.
    if (destroyed.IsCancellationRequested() || !self.alive()) {
        co_return;
    }
    healing_ = false;
    // An empty result means no cure: the heal buttons stay, and with healing_ lowered the advert
    // can be tried again.
    if (cured.has_value()) {
        GameManager::Instance()->BottomToast(Term(SurvivorActions::kCuredTerm));
        ShowHealed();
    }
}

}  // namespace camp
