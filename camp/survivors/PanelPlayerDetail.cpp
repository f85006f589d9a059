/*
 * Fills the detail panel from the world's survivors and answers its exile and back buttons.
 * Whoever instantiates the panel sets indexPlayer before Start runs; SetData then resolves that
 * position to a record and passes it to the card, the stats block and the skills. The card and the
 * stats block get a reference back, through which they have the resource counts redrawn after
 * spending. Back and a finished exile both leave through Close.
 */
#include "camp/survivors/PanelPlayerDetail.h"

#include <string>

#include "camp/manage/PanelText.h"
#include "camp/rules/SurvivorActions.h"
#include "camp/survivors/PanelPlayer.h"
#include "game_state/loading/GameManager.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/resources/ResourcePool.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/popups/PopupPlayerExile.h"

namespace camp {

void PanelPlayerDetail::Start() {
    SetData();
}

void PanelPlayerDetail::SetData() {
    World& world = *World::Instance();
    // A position without a survivor stops here, before it is used as an index; the resource counts
    // are still written.
    if (SurvivorActions::At(world, indexPlayer) == nullptr) {
        platform::Log::Error("[PanelPlayerDetail] no survivor at " + std::to_string(indexPlayer));
        UpdateResourceInfo();
        return;
    }
    playerInfo = world.listPlayer[static_cast<std::size_t>(indexPlayer)];
    if (PanelPlayerDetail_Card* card = playerCard.get()) {
        // Set before SetPlayerData, because the card reads indexPlayer through this reference to
        // tell whether its survivor is the leader.
        card->panelPlayerDetail = *this;
        card->SetPlayerData(*playerInfo);
    }
    if (PanelPlayerDetail_Info* info = playerDetailInfo.get()) {
        info->panelPlayerDetail = *this;
        // Receives the shared pointer rather than a reference, since the block keeps the record
        // and raises its levels later.
        info->SetPlayerInfo(playerInfo);
    }
    if (PanelPlayerDetail_Skill* skills = playerDetailSkill.get()) {
        skills->SetPlayerInfo(*playerInfo);
    }
    UpdateResourceInfo();
}

void PanelPlayerDetail::UpdateResourceInfo() {
    const World& world = *World::Instance();
    PanelText::Write(textExp, std::to_string(world.Exp()));
    PanelText::Write(textParts, std::to_string(world.CountParts()));
    PanelText::Write(textSerum, std::to_string(world.CountSerum()));
}

void PanelPlayerDetail::ClickExile() {
    World& world = *World::Instance();
    if (const auto refusal = SurvivorActions::ExileRefusal(world, indexPlayer)) {
        GameManager::Instance()->MiddleToast(platform::Localization::Current().Translate(*refusal), false);
        return;
    }
    LobbyController* lobby = LobbyController::Instance();
    platform::GameObject* canvas = lobby != nullptr ? lobby->canvasPanels.get() : nullptr;
    platform::GameObject* copy =
        canvas != nullptr ? ResourcePool::Instantiate(PopupPlayerExile::kTemplate, *canvas) : nullptr;
    PopupPlayerExile* popup = copy != nullptr ? copy->GetComponent<PopupPlayerExile>() : nullptr;
    if (popup == nullptr) {
        platform::Log::Error("[PanelPlayerDetail] the exile popup cannot be shown without the lobby");
        return;
    }
    copy->transform().localPosition({0.f, 0.f, 0.f});
    copy->transform().localScale({1.f, 1.f, 1.f});
    popup->indexPlayer = indexPlayer;
    popup->objPanelPlayerDetail = gameObject();
    // Holds a Ref instead of a bare this: the popup may finish after the panel has gone, and get()
    // then yields null and nothing is closed.
    popup->onExiled = [self = platform::Ref<PanelPlayerDetail>(*this)] {
        if (PanelPlayerDetail* panel = self.get()) {
            panel->Close();
        }
    };
}

void PanelPlayerDetail::ClickBack() {
    Close();
}

void PanelPlayerDetail::Close() {
    // The list is brought up to date before the lobby opens its survivor tab, and Destroy comes
    // last because it ends this panel.
    if (PanelPlayer* list = panelPlayer.get()) {
        list->UpdatePlayerList();
    }
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->OpenSurvivor();
    }
    platform::Object::Destroy(gameObject());
}

}  // namespace camp
