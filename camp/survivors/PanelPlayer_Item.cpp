/*
 * Drives a list row that appears as a survivor, an owned empty slot or the offer of a new slot, by
 * switching its active and lock parts. Awake collects those parts by child position, so it has to
 * run before the row is filled. The owner must set panelPlayer and indexPlayer before SetLock or
 * the record overload of SetPlayerData, because the slot test, the price and the level-up block
 * depend on them. Clicks change the world here or go through the list panel, which also redraws
 * the shared counts.
 */
#include "camp/survivors/PanelPlayer_Item.h"

#include <string>

#include "camp/rules/SlotRules.h"
#include "camp/rules/SurvivorActions.h"
#include "camp/survivors/PanelPlayer.h"
#include "camp/survivors/PanelPlayerDetail.h"
#include "camp/survivors/PanelPlayer_Item_LevelUp.h"
#include "game_state/loading/GameManager.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/resources/ResourcePool.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

using L = ScreenLayout;

constexpr int32_t kEmpty = -1;
constexpr int32_t kTopGrade = 4;
constexpr int32_t kNoPromotionGrade = 1;
constexpr int32_t kNoPromotionTierUpTo = 3;

// The child at a place, or none when the template has fewer.
platform::GameObject* Child(platform::GameObject* parent, std::size_t place) {
    // Accepting a null parent lets Awake chain lookups without checks: if one level is absent,
    // everything beneath it comes out null too.
    if (parent == nullptr) {
        return nullptr;
    }
    const std::vector<platform::GameObject*> children = parent->children();
    return place < children.size() ? children[place] : nullptr;
}

// A null object gives an empty Ref, so an absent child leaves just that part undrawn.
template <class T>
platform::Ref<T> ComponentAt(platform::GameObject* object) {
    return object != nullptr ? platform::Ref<T>(object->GetComponent<T>()) : platform::Ref<T>();
}

}  // namespace

void PanelPlayer_Item::Awake() {
    platform::GameObject* active = Child(&gameObject(), 0);
    objActive = active;
    imgBG = ComponentAt<platform::Image>(Child(active, 0));
    textName = ComponentAt<platform::Text>(Child(active, 1));
    if (platform::GameObject* stars = Child(active, 2)) {
        // Cleared first so that the stars found here replace any already in the list instead of
        // following them.
        imgRankStar.clear();
        for (platform::GameObject* star : stars->children()) {
            // Added even when the child has no Image, so an index in the list keeps matching the
            // star's place in the holder.
            imgRankStar.emplace_back(star->GetComponent<platform::Image>());
        }
    }
    platform::GameObject* info = Child(active, 3);
    objPlayerInfo = info;
    platform::GameObject* lock = Child(&gameObject(), 1);
    objLock = lock;
    // The buy part is child 1 of the lock part, so hiding the lock part hides the price as well.
    platform::GameObject* buy = Child(lock, 1);
    objBuy = buy;
    textSlotAdd = ComponentAt<platform::Text>(Child(buy, 0));
    platform::GameObject* upgrade = Child(info, 5);
    objUpgrade = upgrade;
    objSerum = Child(info, 6);
    // The check button sits inside the upgrade part, so it disappears whenever ShowHealth hides
    // that part.
    platform::GameObject* check = Child(upgrade, 2);
    btnCheck = ComponentAt<platform::Button>(check);
    if (platform::Button* button = btnCheck.get()) {
        L::Bind(*button, *this, &PanelPlayer_Item::ClickPlayerItem);
    }
    objCheck = Child(check, 1);
}

GradeFace::Parts PanelPlayer_Item::Face() const {
    return {imgBG, spriteBG, textName, textGrade, imgRankStar, imgWeapon, spriteWeapons, ctrPlayerUI};
}

// An owned slot without a survivor is the lock part with its buy part hidden.
void PanelPlayer_Item::ShowEmptySlot() {
    L::Show(objActive, false);
    L::Show(objLock, true);
    L::Show(objBuy, false);
}

void PanelPlayer_Item::SetLock() {
    bLock = true;
    // Positions count from 0: with 5 slots owned, a row at 4 is an empty slot and a row at 5
    // offers the next one.
    if (indexPlayer < World::Instance()->totalCountPlayerSlot) {
        ShowEmptySlot();
    } else {
        // Kept in the field because ClickAddSlot charges this same number, so the price shown is
        // the price paid.
        priceSlot = SlotRules::BulletPrice(indexPlayer);
        L::Show(objBuy, true);
    }
    if (platform::Text* price = textSlotAdd.get()) {
        price->text(platform::NumberText::Format(priceSlot, platform::NumberText::Pattern::N0));
    }
    L::Show(objActive, false);
    L::Show(objLock, true);
}

void PanelPlayer_Item::SetPlayerData(int32_t newId, int32_t newGrade, int32_t newTier) {
    id = newId;
    grade = newGrade;
    tier = newTier;
    // An id with no character row is drawn as an empty slot, just like -1, and the row's face is
    // left undrawn.
    if (id == kEmpty || PlayerInfo::CharacterRow(id) == nullptr) {
        ShowEmptySlot();
        return;
    }
    bLock = false;
    L::Show(objActive, true);
    L::Show(objLock, false);
    GradeFace::Show(Face(), id, grade, tier);
    // Grade 1 hides the button through tier 3 and keeps it from tier 4; grades 2 and 3 keep it at
    // any tier; grade 4 and above hide it.
    if (grade >= kTopGrade || (grade == kNoPromotionGrade && tier <= kNoPromotionTierUpTo)) {
        L::Show(objButtonTraining, false);
    }
}

void PanelPlayer_Item::SetPlayerData(const PlayerInfo& survivor) {
    SetPlayerData(survivor.playerID, survivor.playerGrade, survivor.playerTier);
    ShowHealth(survivor.stateSerum == 1);
    if (PanelPlayer_Item_LevelUp* levelUp = itemLevelUp.get()) {
        // The panel and position go in before SetPlayerInfo, which takes no argument and so has to
        // rely on what was set on the block.
        levelUp->panelPlayer = panelPlayer;
        levelUp->indexPlayer = indexPlayer;
        levelUp->SetPlayerInfo();
    }
}

void PanelPlayer_Item::ShowHealth(bool infected) {
    // Hiding the upgrade part takes the check button with it, so an infected survivor cannot be
    // picked from its row.
    L::Show(objUpgrade, !infected);
    L::Show(objSerum, infected);
}

void PanelPlayer_Item::SetGrade(int32_t gradeShown) {
    GradeFace::SetGrade(Face(), gradeShown);
}

void PanelPlayer_Item::SetWeapon(int32_t weaponType, int32_t gradeShown) {
    GradeFace::SetWeapon(Face(), weaponType, gradeShown);
}

// Changes just this row's mark and flag; the leader's position in the world is not touched.
void PanelPlayer_Item::SetCheck(bool check) {
    bCheck = check;
    L::Show(objCheck, check);
}

void PanelPlayer_Item::ClickPlayerItem() {
    // The row leaves its own mark alone, because the list may refuse the choice.
    if (PanelPlayer* panel = panelPlayer.get()) {
        panel->SelectItem(indexPlayer);
    }
}

void PanelPlayer_Item::ClickHeal() {
    World& world = *World::Instance();
    const PlayerInfo* survivor = SurvivorActions::At(world, indexPlayer);
    if (survivor == nullptr) {
        return;
    }
    // Needs both an infection and at least one serum; otherwise nothing is spent and no toast
    // appears.
    if (survivor->stateSerum == 1 && world.CountSerum() >= 1) {
        SoundManager::Instance()->PlayEffect("sfx_swap");
        SurvivorActions::Cure(world, indexPlayer, true);
        GameManager::Instance()->BottomToast(
            platform::Localization::Current().Translate(SurvivorActions::kCuredTerm));
        if (PanelPlayer* panel = panelPlayer.get()) {
            panel->UpdateResourceInfo();
        }
    }
    // Read after the cure, through the same record: a cured survivor gets its upgrade part back,
    // while one left infected for want of serum has its figure's skin set again.
    const bool infected = survivor->stateSerum == 1;
    if (infected) {
        if (CtrPlayerUI* figure = ctrPlayerUI.get()) {
            figure->SetPlaySkinDie();
        }
    }
    ShowHealth(infected);
}

void PanelPlayer_Item::ClickPlayerDetail() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    LobbyController* lobby = LobbyController::Instance();
    platform::GameObject* canvas = lobby != nullptr ? lobby->canvasPanels.get() : nullptr;
    platform::GameObject* copy =
        canvas != nullptr ? ResourcePool::Instantiate(PanelPlayerDetail::kTemplate, *canvas) : nullptr;
    if (copy == nullptr) {
        return;
    }
    copy->transform().localPosition({0.f, 0.f, 0.f});
    copy->transform().localScale({1.f, 1.f, 1.f});
    if (PanelPlayerDetail* detail = copy->GetComponent<PanelPlayerDetail>()) {
        // Has to be set before the panel's Start, which fills it from this position; the default
        // of 0 would show the first survivor instead.
        detail->indexPlayer = indexPlayer;
        // Lets the detail panel refresh this list when it closes.
        detail->panelPlayer = panelPlayer;
    }
}

void PanelPlayer_Item::ClickPlayerUpgrade() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
}

void PanelPlayer_Item::ClickAddSlot() {
    SoundManager::Instance()->PlayEffect("common_btn_action");
    World& world = *World::Instance();
    // Bullets equal to the price are enough: 100 bullets at a price of 100 leave 0. At the slot
    // limit nothing is charged.
    if (world.CountBullet() < priceSlot || world.totalCountPlayerSlot >= SlotRules::kMaxSlots) {
        return;
    }
    world.CountBullet(world.CountBullet() - priceSlot);
    world.totalCountPlayerSlot += 1;
    // Saved once the payment and the new slot are both counted, so neither is stored without the
    // other.
    world.SaveData();
    // The lock part stays visible, so the row that was just bought turns into an owned empty slot.
    L::Show(objBuy, false);
    if (PanelPlayer* panel = panelPlayer.get()) {
        panel->UpdatePlayerCountInfo();
        panel->UpdateResourceInfo();
        // Comes after the total has grown: buying at position 5 raises it from 5 to 6, so position
        // 5 now counts as owned and a row at 6 becomes the next offer.
        panel->AddLockSlotItem();
    }
}

}  // namespace camp
