/*
 * Runs the recruiting panel. Opening it redraws the stored candidates; a search uses the free turn
 * or takes bullets, rolls new candidates into the world's list, saves, and then reveals the slots
 * one after another. A slot finds its candidate through indexItem, a position in that list, so
 * slots have to be refilled whenever the list changes. isSearchClick tells the slots whether a
 * reveal belongs to a player's search, and a routine still running on the panel blocks the next
 * search.
 */
#include "camp/recruit/PanelSearch.h"

#include <memory>
#include <optional>

#include "camp/manage/PanelText.h"
#include "camp/recruit/PanelSearch_PlayerInfo.h"
#include "camp/recruit/RecruitView.h"
#include "game_state/loading/GameManager.h"
#include "game_state/resources/ResourcePool.h"
#include "game_state/screens/IMgrPopupObject.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/util/Prefs2.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/tasks/Wait.h"
#include "platform/text/NumberText.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/MgrNewItems.h"

namespace camp {

namespace {

constexpr float kButtonsInDelay = 0.15f;
constexpr float kButtonsInSeconds = 0.3f;
constexpr float kBarInY = -70.f;
constexpr float kBarOutY = 70.f;
constexpr float kBarInSeconds = 0.2f;
constexpr float kOutSeconds = 0.15f;
constexpr float kCaptionSeconds = 0.5f;
constexpr int32_t kSecondsPerDay = 24 * 60 * 60;

std::string TwoDigits(int32_t value) {
    return platform::NumberText::Format(value, platform::NumberText::Pattern::TwoDigits);
}

// Null without a lobby or without its map, so callers test the result before moving the map.
ILobbySwipeMap* SwipeMap() {
    LobbyController* lobby = LobbyController::Instance();
    return lobby != nullptr ? lobby->ctrMoveMap.get() : nullptr;
}

}  // namespace

void PanelSearch::OnEnable() {
    // Cleared before FillFromStore below, because a filled slot starts its reveal at once and
    // would otherwise play the search flash and sound for a candidate that was merely stored.
    isSearchClick = false;
    if (platform::CanvasGroup* group = buttonCanvasGroup.get()) {
        platform::WidgetTween::Fade(*group, 1.f, kButtonsInSeconds)
            .SetDelay(kButtonsInDelay)
            .SetEase(platform::Ease::OutQuad);
    }
    if (platform::GameObject* bar = topBar.get()) {
        platform::TransformTween::AnchorMoveY(bar->transform(), kBarInY, kBarInSeconds)
            .SetEase(platform::Ease::OutCubic);
    }
    UpdateResourceInfo();
    // Read before UpdateLeftTime and ShowSearchPrice, which both decide by this flag: true means
    // the free search is used up, so the price and the countdown apply.
    bPlayerSearch = Prefs2::GetBool(kPlayerSearchKey);
    UpdateLeftTime();
    InvokeRepeating([this] { UpdateLeftTime(); }, 1.f, 1.f);
    FillFromStore();
    if (PanelSearch_PlayerInfo* popup = panelDetailInfo.get()) {
        popup->gameObject().SetActive(false);
    }
    RecruitView::Show(buttonSearch, true);
    // A back key in the middle of a reveal hides the panel with its back button hidden.
    RecruitView::Show(buttonBack, true);
    if (platform::Text* caption = textSearching.get()) {
        caption->gameObject().SetActive(false);
    }
    ShowSearchPrice();
    if (IMgrPopupObject* popups = IMgrPopupObject::slot.get()) {
        popups->objPopups().emplace_back(gameObject());
    }
}

// Hiding the panel cuts a running search short. Its candidates are already in the stored list by
// then, so the next opening shows them through FillFromStore. CancelInvoke drops the countdown and
// also slots still waiting to reappear after their blink. The caption's fade loops without end and
// has to be killed by hand.
void PanelSearch::OnDisable() {
    StopAllCoroutines();
    CancelInvoke();
    if (platform::Text* caption = textSearching.get()) {
        platform::Tween::Kill(*caption);
    }
}

// Slot i takes stored candidate i. With four stored candidates, slots 0 to 3 are filled and slots
// 4 and 5 stay hidden.
void PanelSearch::FillFromStore() {
    const World& world = *World::Instance();
    for (std::size_t i = 0; i < _PanelSearchSlot.size(); ++i) {
        PanelSearchSlot* slot = _PanelSearchSlot[i].get();
        if (slot == nullptr) {
            continue;
        }
        slot->panelSearch = *this;
        // Flashes of an earlier search (left by a back key) do not show on stored candidates.
        slot->Reset();
        // Hiding first stops a reveal still running on the slot; SetPlayerData switches the slot
        // on again when there is a candidate for it.
        slot->gameObject().SetActive(false);
        if (i < world.listSearchPlayer.size() && world.listSearchPlayer[i] != nullptr) {
            const PlayerInfo& candidate = *world.listSearchPlayer[i];
            slot->indexItem = static_cast<int32_t>(i);
            // The currency has to be set before SetPlayerData, which works out the price from it.
            slot->bBulletMode = candidate.stateBulletMode == 1;
            slot->SetPlayerData(candidate);
        }
    }
}

void PanelSearch::ShowSearchPrice() {
    RecruitView::Show(objBulletCount, bPlayerSearch);
    PanelText::Write(textNeedBulletCount, std::to_string(RecruitRules::kSearchPrice));
    if (platform::Text* left = textLeftTime.get()) {
        if (platform::GameObject* parent = left->gameObject().parent()) {
            parent->SetActive(bPlayerSearch);
        }
    }
}

void PanelSearch::Search() {
    // A second tap during a reveal ends here, before it could pay again and replace the candidates
    // being shown.
    if (runningRoutines() > 0) {
        return;
    }
    ShowSearchPrice();
    World& world = *World::Instance();
    if (bPlayerSearch) {
        // A balance equal to the price is enough. At a price of 100, a balance of 250 becomes 150,
        // while 99 stops the search with nothing taken and the old candidates kept.
        if (world.CountBullet() < RecruitRules::kSearchPrice) {
            if (LobbyController* lobby = LobbyController::Instance()) {
                lobby->ClosePanelUpdateData();
            }
            ShowBulletShortage();
            return;
        }
        world.CountBullet(world.CountBullet() - RecruitRules::kSearchPrice);
        UpdateResourceInfo();
    } else {
        // The free search is marked as used both in the member and in the preferences, so closing
        // and reopening the panel does not give it again.
        bPlayerSearch = true;
        Prefs2::SetBool(kPlayerSearchKey, true);
        PanelText::Write(textNeedBulletCount, std::to_string(RecruitRules::kSearchPrice));
        if (MgrNewItems* badges = MgrNewItems::Instance()) {
            badges->Check_SearchPlayer();
        }
    }
    StartCoroutine(SearchCo());
}

void PanelSearch::ShowBulletShortage() {
    SoundManager::Instance()->PlayEffect(kWarningSound);
    // With a lobby, the popup goes on its panel canvas; without one, a toast carries the message.
    // The warning sound plays in either case.
    LobbyController* lobby = LobbyController::Instance();
    if (lobby == nullptr) {
        GameManager::Instance()->BottomWarringToast(
            platform::Localization::Current().Translate(kBulletShortageTerm));
        return;
    }
    platform::GameObject* canvas = lobby->canvasPanels.get();
    if (canvas == nullptr) {
        return;
    }
    if (platform::GameObject* popup = ResourcePool::Instantiate(kBulletShortagePopup, *canvas)) {
        // Placed at the canvas's origin and at full scale, whatever transform the popup had when
        // it was created.
        popup->transform().localPosition({0.f, 0.f, 0.f});
        popup->transform().localScale({1.f, 1.f, 1.f});
    }
}

void PanelSearch::SetButtons(bool shown) {
    RecruitView::Show(buttonSearch, shown);
    RecruitView::Show(buttonBack, shown);
}

// Rolls and stores everything first and only then plays the reveal, so the outcome never depends
// on the animation finishing. Six reveals take about 2.7 seconds: 1 to start, 6 times 0.2 for the
// slots and 0.5 at the end. The search and back buttons return after that.
platform::Routine PanelSearch::SearchCo() {
    // Has to be set before the slots reveal themselves, as they read it to decide on flash and
    // sound.
    isSearchClick = true;
    SoundManager::Instance()->PlayEffect("survivor_btn_refresh");
    RecruitView::Show(buttonBack, false);
    randomnum.clear();
    ChangePlayerList();
    // The roll, and a paid search's payment with it, is kept before anything can interrupt the reveal.
    World::Instance()->SaveData();
    RecruitView::Show(buttonSearch, false);
    if (platform::Text* caption = textSearching.get()) {
        caption->gameObject().SetActive(true);
        caption->alpha(0.f);
        // A loop count of -1 repeats the fade until it is killed, either at the end of this
        // routine or in OnDisable.
        platform::WidgetTween::Fade(*caption, 1.f, kCaptionSeconds)
            .SetEase(platform::Ease::OutCubic)
            .SetLoops(-1, platform::LoopType::Yoyo);
    }
    // The order is drawn once and kept in randomnum, which the loop below walks across its waits.
    for (const int32_t index : RecruitRules::RevealOrder()) {
        randomnum.push_back(index);
    }
    for (const platform::Ref<PanelSearchSlot>& slot : _PanelSearchSlot) {
        if (PanelSearchSlot* live = slot.get()) {
            live->Reset();
        }
    }
    SoundManager::Instance()->PlayEffect("survivor_sfx_search");
    // Hiding and then showing the effect makes it start afresh if the last search left it active.
    RecruitView::Show(fxButton, false);
    RecruitView::Show(fxButton, true);
    // This wait also lets the slots hidden by ChangePlayerList come back. They return after 0.1
    // seconds, well within this second, and SearchPlayer does nothing on a slot that is still
    // inactive.
    co_await platform::WaitForSeconds(kStartSeconds);
    for (const int32_t index : randomnum) {
        if (PanelSearchSlot* slot = _PanelSearchSlot[static_cast<std::size_t>(index)].get()) {
            slot->SearchPlayer();
        }
        co_await platform::WaitForSeconds(kSlotSeconds);
    }
    co_await platform::WaitForSeconds(kEndSeconds);
    RecruitView::Show(buttonSearch, true);
    ShowSearchPrice();
    RecruitView::Show(buttonBack, true);
    if (platform::Text* caption = textSearching.get()) {
        platform::Tween::Kill(*caption);
        caption->alpha(0.f);
        caption->gameObject().SetActive(false);
    }
}

// Replaces the whole stored list, so candidates not hired by now are gone. Each slot gets a tier,
// then a survivor of that tier, and the result is both shown in the slot and appended to the list.
void PanelSearch::ChangePlayerList() {
    World& world = *World::Instance();
    world.listSearchPlayer.clear();
    // The flag is written as soon as it is read, so just one roll counts as the first. It affects
    // only the tier drawn for the bullet slot.
    const bool firstSearch = !Prefs2::GetBool(kFirstSearchKey);
    if (firstSearch) {
        Prefs2::SetBool(kFirstSearchKey, true);
    }
    for (int32_t i = 0; i < RecruitRules::kSlotCount; ++i) {
        const bool bullet = i == RecruitRules::kBulletSlot;
        const int32_t tier =
            bullet ? RecruitRules::DrawBulletTier(firstSearch) : RecruitRules::DrawNormalTier();
        const std::optional<int32_t> id = RecruitRules::DrawSurvivor(tier);
        PanelSearchSlot* slot = _PanelSearchSlot[static_cast<std::size_t>(i)].get();
        if (!id.has_value() || slot == nullptr) {
            continue;
        }
        slot->gameObject().SetActive(true);
        slot->bBulletMode = bullet;
        // The list's size before appending is the position the new candidate will get. It can
        // differ from i: if no survivor is found for slot 2, slot 3 takes position 2.
        slot->indexItem = static_cast<int32_t>(world.listSearchPlayer.size());
        slot->SetNewPlayerData(*id, 0, tier, bullet ? 1 : 0);
        AddSearchPlayerToList(slot->playerInfo);
    }
    // Blinks the active slots: each is switched off, which also stops a reveal it was running, and
    // on again after 0.1 seconds. The delayed call is the panel's own, as a slot's OnDisable stops
    // that slot's routines.
    for (const platform::Ref<PanelSearchSlot>& slot : _PanelSearchSlot) {
        if (PanelSearchSlot* live = slot.get(); live != nullptr && live->gameObject().activeSelf()) {
            live->gameObject().SetActive(false);
            Invoke(
                [ref = platform::Ref<PanelSearchSlot>(*live)] {
                    if (PanelSearchSlot* again = ref.get()) {
                        again->gameObject().SetActive(true);
                    }
                },
                kBlinkSeconds);
        }
    }
}

// Arguments are matched by position and many are plain numbers, so keep the order in step with
// World::AddSearchPlayer. The last seven are the same for every candidate.
void PanelSearch::AddSearchPlayerToList(const PlayerInfo& c) {
    World::Instance()->AddSearchPlayer(
        c.playerID, c.playerTier, c.playerGrade, c.stateBulletMode, c.wasteFood, c.wasteWater, c.weaponDamage,
        c.velkrastDamage, c.attackRange, c.attackDelay, c.reload, c.moveSpeed, c.moaClick, c.moaPress,
        c.penetrationRate, c.magazine, c.burstNum, 1, 1, -1, -1, -1, 0, 0);
}

void PanelSearch::UpdateResourceInfo() {
    const World& world = *World::Instance();
    PanelText::Write(textBulletCount,
                     platform::NumberText::Format(world.CountBullet(), platform::NumberText::Pattern::N0));
    PanelText::Write(textCapCount,
                     platform::NumberText::Format(world.CountCap(), platform::NumberText::Pattern::N0));
}

// Closes the gap a hire leaves in the list. If candidate 2 of six is hired, slot 2 takes the
// former candidate 3, the following slots move up likewise, and slot 5 finds no candidate and
// hides. Hidden slots are passed over without using up a candidate. Refilling starts a reveal, so
// the caller clears isSearchClick first to keep it quiet.
void PanelSearch::UpdateSearchPlayerIndex() {
    const World& world = *World::Instance();
    std::size_t next = 0;
    for (const platform::Ref<PanelSearchSlot>& ref : _PanelSearchSlot) {
        PanelSearchSlot* slot = ref.get();
        if (slot == nullptr) {
            continue;
        }
        slot->Reset();
        if (!slot->gameObject().activeSelf()) {
            continue;
        }
        if (next < world.listSearchPlayer.size() && world.listSearchPlayer[next] != nullptr) {
            const PlayerInfo& candidate = *world.listSearchPlayer[next];
            slot->indexItem = static_cast<int32_t>(next);
            slot->bBulletMode = candidate.stateBulletMode == 1;
            slot->SetPlayerData(candidate);
            ++next;
        } else {
            slot->gameObject().SetActive(false);
        }
    }
}

// At 18:30:15 the day is 66615 seconds old, which leaves 19785 and gives "05:29:45". At midnight
// exactly the full day is left and the text is "24:00:00".
std::string PanelSearch::LeftTimeText(const platform::DateTime& local) {
    const int32_t now = local.Hour() * 3600 + local.Minute() * 60 + local.Second();
    const int32_t left = kSecondsPerDay - now;
    return TwoDigits(left / 3600) + ":" + TwoDigits(left / 60 % 60) + ":" + TwoDigits(left % 60);
}

void PanelSearch::UpdateLeftTime() {
    platform::Text* left = textLeftTime.get();
    // Runs every second while the panel is open, so it leaves early when the free search is still
    // available or the text is not visible.
    if (!bPlayerSearch || left == nullptr || !left->gameObject().activeInHierarchy()) {
        return;
    }
    platform::Clock& clock = platform::Engine::Current().clock();
    left->text(LeftTimeText(clock.UtcNow().ToLocalTime(clock.LocalZone())));
}

void PanelSearch::ClosePanel() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    RecruitView::Show(fxButton, false);
    for (const platform::Ref<PanelSearchSlot>& slot : _PanelSearchSlot) {
        if (PanelSearchSlot* live = slot.get()) {
            live->HideFlashes();
        }
    }
    if (MgrNewItems* badges = MgrNewItems::Instance()) {
        badges->Check_UpgradePlayer();
    }
    if (platform::GameObject* bar = topBar.get()) {
        platform::TransformTween::AnchorMoveY(bar->transform(), kBarOutY, kOutSeconds)
            .SetEase(platform::Ease::OutCubic);
    }
    // Runs once the buttons have faded out, by which time the panel may have been destroyed, hence
    // the reference instead of a plain this. The panel is hidden last, after the lobby's menu and
    // map have been set moving.
    const auto finish = [ref = platform::Ref<PanelSearch>(*this)] {
        PanelSearch* live = ref.get();
        if (live == nullptr) {
            return;
        }
        if (LobbyController* lobby = LobbyController::Instance()) {
            lobby->MenuIn(LobbyController::kMenuSeconds);
            lobby->ClosePanelUpdateData();
        }
        if (ILobbySwipeMap* map = SwipeMap()) {
            map->MoveLeft();
        }
        live->gameObject().SetActive(false);
    };
    if (platform::CanvasGroup* group = buttonCanvasGroup.get()) {
        platform::WidgetTween::Fade(*group, 0.f, kOutSeconds)
            .SetEase(platform::Ease::OutCubic)
            .OnComplete(finish);
    } else {
        // Without a button group there is no fade to wait for, so the panel closes at once.
        finish();
    }
}

// Leaves for the store without ClosePanel's fade: the map is moved and the lobby updated before
// the store opens, and the panel is hidden straight away.
void PanelSearch::ClickBulletStore() {
    if (ILobbySwipeMap* map = SwipeMap()) {
        map->MoveLeft();
    }
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->ClosePanelUpdateData();
        lobby->OpenStore(kBulletStoreTab, false);
    }
    gameObject().SetActive(false);
}

}  // namespace camp
