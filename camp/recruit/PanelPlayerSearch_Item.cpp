/*
 * Shows one candidate for hire and carries out the hire when the card is pressed. SetPlayerData
 * draws the survivor and has WritePrice store the cost, which Pay later charges in bullets or caps
 * according to bBulletMode. ClickPlayerItem checks for a free slot, takes the payment, adds the
 * survivor to World, removes the stored candidate and saves, in that order. The owning list is
 * reached through panelPlayerSearch and may be gone, so it is tested at each use.
 */
#include "camp/recruit/PanelPlayerSearch_Item.h"

#include <string>

#include "camp/recruit/PanelPlayerSearch.h"
#include "camp/recruit/PanelSearch.h"
#include "camp/recruit/RecruitView.h"
#include "game_state/loading/GameManager.h"
#include "game_state/resources/ResourcePool.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/ui/Localization.h"
#include "tables/character.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/MgrNewItems.h"
#include "title_lobby/lobby/popups/PanelMoreCap.h"

namespace camp {

namespace {

// The id of a card without a survivor; SetPlayerData refuses it and a press on such a card does
// nothing.
constexpr int32_t kEmpty = -1;

std::string Term(std::string_view term) {
    return platform::Localization::Current().Translate(term);
}

void Warn() {
    SoundManager::Instance()->PlayEffect(PanelSearch::kWarningSound);
}

}  // namespace

GradeFace::Parts PanelPlayerSearch_Item::Face() const {
    // The values are matched by position, so their order must follow the members of
    // GradeFace::Parts.
    return {imgBG, spriteBGs, textPlayerName, textGradeName, imgStars, imgWeapon, spriteWeapons, ctrPlayerUI};
}

void PanelPlayerSearch_Item::SetPlayerData(int32_t newId, int32_t newGrade, int32_t newTier) {
    // An id without a character row is turned away before a field changes, so the card keeps what
    // it showed.
    if (newId == kEmpty || PlayerInfo::CharacterRow(newId) == nullptr) {
        return;
    }
    id = newId;
    grade = newGrade;
    tier = newTier;
    const characterRow* row = GradeFace::Show(Face(), id, grade, tier);
    weaponType = row->_weapon_type;
    if (platform::Text* label = textGradeName.get()) {
        platform::Vector3 place = label->transform().localPosition();
        // The grade label moves sideways with the tier: tier 0 puts it at 0 and tier 2 at two
        // steps; y and z stay.
        place.x = static_cast<float>(tier) * kLabelStep;
        label->transform().localPosition(place);
    }
    WritePrice();
}

void PanelPlayerSearch_Item::SetWeapon(int32_t type, int32_t gradeShown) {
    weaponType = type;
    GradeFace::SetWeapon(Face(), type, gradeShown);
}

void PanelPlayerSearch_Item::WritePrice() {
    // The cost comes from the same call that writes the price, so Pay charges the amount on the
    // card.
    cost = RecruitView::WritePrice(bBulletMode, tier, textCost, objCap, objBullet);
}

void PanelPlayerSearch_Item::ClickPlayerItem() {
    World& world = *World::Instance();
    if (id == kEmpty) {
        return;
    }
    // Tested before Pay, so a full camp costs the player nothing; with 10 slots, the tenth
    // survivor already closes the door.
    if (static_cast<int32_t>(world.listPlayer.size()) >= world.totalCountPlayerSlot) {
        Warn();
        GameManager::Instance()->BottomWarringToast(Term(kNoSlotTerm));
        return;
    }
    if (!Pay()) {
        return;
    }
    // Tier comes before grade here, the reverse of SetPlayerData; both are integers, so a swap
    // would compile unnoticed.
    world.AddNewPlayer(id, tier, grade);
    auto& stored = world.listSearchPlayer;
    // A card from a free or paid roll has no stored candidate, so the range test skips the removal
    // for it.
    if (indexItem >= 0 && static_cast<std::size_t>(indexItem) < stored.size()) {
        stored.erase(stored.begin() + indexItem);
        if (PanelPlayerSearch* list = panelPlayerSearch.get()) {
            list->ShiftAfter(indexItem);
        }
    }
    gameObject().SetActive(false);
    GameManager::Instance()->MiddleToast(Term(kHiredTerm), false);
    world.groupInfo.AddCountPlayerSearch();
    if (MgrNewItems* badges = MgrNewItems::Instance()) {
        badges->Check_BookList();
    }
    // The hire saved before the stored candidate left; the save now keeps the list without it.
    world.SaveData();
    if (PanelPlayerSearch* list = panelPlayerSearch.get()) {
        list->UpdateResourceInfo();
    }
}

// Returns true only after the price has been taken; on false the balance is untouched and the
// player has been told why.
bool PanelPlayerSearch_Item::Pay() {
    World& world = *World::Instance();
    if (bBulletMode) {
        if (world.CountBullet() < cost) {
            PanelSearch::ShowBulletShortage();
            return false;
        }
        world.CountBullet(world.CountBullet() - cost);
        return true;
    }
    if (world.CountCap() < cost) {
        Warn();
        GameManager::Instance()->BottomWarringToast(Term(kNoCapTerm));
        // The offer is for the shortfall alone: a price of 500 with 420 caps in hand asks for 80.
        OfferCaps(cost - world.CountCap());
        return false;
    }
    world.CountCap(world.CountCap() - cost);
    return true;
}

void PanelPlayerSearch_Item::OfferCaps(int32_t missing) {
    LobbyController* lobby = LobbyController::Instance();
    platform::GameObject* canvas = lobby != nullptr ? lobby->canvasPanels.get() : nullptr;
    // Lobby, canvas, copy and component are each needed for the next, and if one is missing the
    // offer is silently left out.
    platform::GameObject* copy =
        canvas != nullptr ? ResourcePool::Instantiate(PanelMoreCap::kTemplate, *canvas) : nullptr;
    PanelMoreCap* offer = copy != nullptr ? copy->GetComponent<PanelMoreCap>() : nullptr;
    if (offer == nullptr) {
        return;
    }
    copy->transform().localPosition({0.f, 0.f, 0.f});
    copy->transform().localScale({1.f, 1.f, 1.f});
    // The callback holds a reference to the list, not to this card, and looks it up when called,
    // so a list closed in the meantime is skipped.
    offer->updateResourceInfo = [list = panelPlayerSearch] {
        if (PanelPlayerSearch* live = list.get()) {
            live->UpdateResourceInfo();
        }
    };
    offer->SetCapCount(missing);
}

}  // namespace camp
