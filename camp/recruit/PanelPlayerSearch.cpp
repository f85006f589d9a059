/*
 * Fills the row of hire cards, sells new rolls and handles the ways out. Start calls SetData,
 * which shows the candidates stored in World or, with none there, rolls new ones through
 * ChangePlayerList. Each card's indexItem is its place in World's listSearchPlayer, and ShiftAfter
 * keeps the two in step when a card is hired. A roll lives only on the cards: it empties the
 * stored list and writes nothing back.
 */
#include "camp/recruit/PanelPlayerSearch.h"

#include <optional>

#include "camp/manage/PanelText.h"
#include "camp/rules/RecruitRules.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "platform/text/NumberText.h"
#include "title_lobby/lobby/LobbyController.h"

namespace camp {

namespace {

using platform::NumberText;

void ShowCard(PanelPlayerSearch_Item& card, int32_t index, bool bulletMode, int32_t id, int32_t grade,
              int32_t tier) {
    // Index and price mode go in first, because SetPlayerData ends by writing the price, which
    // depends on the mode.
    card.indexItem = index;
    card.bBulletMode = bulletMode;
    card.gameObject().SetActive(true);
    card.SetPlayerData(id, grade, tier);
}

}  // namespace

void PanelPlayerSearch::Start() {
    SetData();
}

void PanelPlayerSearch::SetData() {
    UpdateResourceInfo();
    for (const platform::Ref<PanelPlayerSearch_Item>& ref : searchPlayers) {
        if (PanelPlayerSearch_Item* card = ref.get()) {
            card->panelPlayerSearch = *this;
            // All cards are hidden before filling, so three stored candidates leave the last three
            // of six cards out of sight.
            card->gameObject().SetActive(false);
        }
    }
    const auto& stored = World::Instance()->listSearchPlayer;
    if (stored.empty()) {
        ChangePlayerList();
        return;
    }
    for (std::size_t i = 0; i < stored.size() && i < searchPlayers.size(); ++i) {
        PanelPlayerSearch_Item* card = searchPlayers[i].get();
        const PlayerInfo* candidate = stored[i].get();
        if (card != nullptr && candidate != nullptr) {
            // A stored candidate carries its own price mode, with 1 meaning bullets, so here the
            // card's place in the row does not decide it.
            ShowCard(*card, static_cast<int32_t>(i), candidate->stateBulletMode == 1, candidate->playerID,
                     candidate->playerGrade, candidate->playerTier);
        }
    }
}

void PanelPlayerSearch::ChangePlayerList() {
    // With the stored list empty, hiring a rolled card finds nothing to erase, whatever its
    // indexItem says.
    World::Instance()->listSearchPlayer.clear();
    // The test for an empty row keeps the unsigned 0 - 1 from wrapping to a huge index.
    const std::size_t last = searchPlayers.empty() ? 0 : searchPlayers.size() - 1;
    for (std::size_t i = 0; i < searchPlayers.size(); ++i) {
        const int32_t draw = RecruitRules::DrawTierRoll();
        const bool bullet = i == last;
        // Both kinds of card use the same sort of draw; only the mapping from draw to tier differs
        // for the bullet card.
        const int32_t tier = bullet ? RecruitRules::HireBulletTier(draw) : RecruitRules::NormalTier(draw);
        const std::optional<int32_t> id = RecruitRules::DrawSurvivor(tier);
        PanelPlayerSearch_Item* card = searchPlayers[i].get();
        if (card == nullptr) {
            continue;
        }
        if (!id.has_value()) {
            platform::Log::Warning("[PanelPlayerSearch] no survivor of tier " + std::to_string(tier) +
                                   " to show");
            continue;
        }
        ShowCard(*card, static_cast<int32_t>(i), bullet, *id, 0, tier);
    }
    Blink();
}

void PanelPlayerSearch::Blink() {
    std::vector<platform::Ref<platform::GameObject>> shown;
    for (const platform::Ref<PanelPlayerSearch_Item>& ref : searchPlayers) {
        // Only cards showing at this moment are remembered, so the blink does not bring back a
        // card that was already hidden.
        if (PanelPlayerSearch_Item* card = ref.get(); card != nullptr && card->gameObject().activeSelf()) {
            shown.emplace_back(card->gameObject());
            card->gameObject().SetActive(false);
        }
    }
    Invoke(
        [shown] {
            for (const platform::Ref<platform::GameObject>& card : shown) {
                if (platform::GameObject* live = card.get()) {
                    live->SetActive(true);
                }
            }
        },
        kBlinkSeconds);
}

void PanelPlayerSearch::ClickChangeList() {
    World& world = *World::Instance();
    // Exactly 100 bullets is enough and leaves 0.
    if (world.CountBullet() >= kChangePrice) {
        world.CountBullet(world.CountBullet() - kChangePrice);
        ChangePlayerList();
        // The paid roll is kept even when the app stops before the next save.
        world.SaveData();
        UpdateResourceInfo();
        return;
    }
    // Too few bullets lead to the bullet store instead, and the list closes even when there is no
    // lobby to open it.
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->ClosePanelUpdateData();
        lobby->OpenStore(kBulletStoreTab, false);
    }
    Leave();
}

void PanelPlayerSearch::ClickBulletStore() {
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->ClosePanelUpdateData();
        lobby->OpenStore(kBulletStoreTab, false);
    }
    Leave();
}

void PanelPlayerSearch::ClosePanel() {
    if (LobbyController* lobby = LobbyController::Instance()) {
        // Going back leads to the survivor list, unlike the other ways out, which end in the
        // store.
        lobby->OpenSurvivor();
    }
    Leave();
}

void PanelPlayerSearch::Leave() {
    // The object is destroyed, not hidden, so no roll or card state survives to the next opening.
    platform::Object::Destroy(gameObject());
}

void PanelPlayerSearch::UpdateResourceInfo() {
    const World& world = *World::Instance();
    PanelText::Write(textBulletCount, NumberText::Format(world.CountBullet(), NumberText::Pattern::N0));
    PanelText::Write(textCapCount, NumberText::Format(world.CountCap(), NumberText::Pattern::N0));
}

void PanelPlayerSearch::ShiftAfter(int32_t index) {
    for (const platform::Ref<PanelPlayerSearch_Item>& ref : searchPlayers) {
        // After a hire at index 1, cards with indexItem 2 and 3 become 1 and 2, matching the
        // stored list once its entry is erased. The cards keep their places in searchPlayers, so
        // from then on the two indexes can differ.
        if (PanelPlayerSearch_Item* card = ref.get(); card != nullptr && card->indexItem > index) {
            --card->indexItem;
        }
    }
}

}  // namespace camp
