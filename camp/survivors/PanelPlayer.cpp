/*
 * Keeps a list of rows in step with the world's survivors: filled rows first, in the order of
 * listPlayer, then locked ones. The first showing records the rest positions and builds the rows;
 * later showings only slide the panel in, and changes to the list arrive through UpdatePlayerList.
 * A row's place in listPlayerItem serves as its survivor index, which SelectItem relies on to mark
 * the leader. The remaining buttons hand over to the lobby's search list, its store or its own
 * closing of panels.
 */
#include "camp/survivors/PanelPlayer.h"

#include <string>

#include "camp/manage/PanelText.h"
#include "camp/recruit/PanelPlayerSearch.h"
#include "camp/rules/SurvivorActions.h"
#include "game_state/loading/GameManager.h"
#include "game_state/resources/ResourcePool.h"
#include "game_state/screens/IUICanvasView.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/hud/LobbyMain_GroupInfo.h"

namespace camp {

namespace {

int32_t Count(const World& world) {
    return static_cast<int32_t>(world.listPlayer.size());
}

// Moves a part at once, keeping its depth. A slide still running is killed first, or it would
// carry the part off again.
void Place(platform::Transform& part, float x, float y) {
    platform::Tween::Kill(part);
    platform::Vector3 place = part.localPosition();
    place.x = x;
    place.y = y;
    part.localPosition(place);
}

}  // namespace

void PanelPlayer::OnEnable() {
    // The rest positions can be read only once, before SnapAway first moves the parts; read later,
    // they would be the displaced ones.
    if (!placed_) {
        placed_ = true;
        if (platform::GameObject* bar = topBar.get()) {
            topRestY_ = bar->transform().localPosition().y;
        }
        if (platform::GameObject* content = contentObject.get()) {
            contentRestX_ = content->transform().localPosition().x;
        }
        SnapAway();
    }
    if (!bInit) {
        InitData();
    }
    SlideIn();
}

void PanelPlayer::OnDisable() {
    SnapAway();
}

// Puts the panel in its starting pose for the next SlideIn. Offsets are taken from the rest
// positions, not the current ones, so repeated calls do not push the parts further away.
void PanelPlayer::SnapAway() {
    if (platform::Image* back = background.get()) {
        platform::Tween::Kill(*back);
        platform::Color colour = back->color();
        colour.a = 0.f;
        back->color(colour);
    }
    if (platform::GameObject* bar = topBar.get()) {
        Place(bar->transform(), bar->transform().localPosition().x, topRestY_ + kTopBarRise);
    }
    if (platform::GameObject* content = contentObject.get()) {
        Place(content->transform(), contentRestX_ + kContentAway, content->transform().localPosition().y);
    }
}

void PanelPlayer::SlideIn() {
    if (platform::Image* back = background.get()) {
        platform::WidgetTween::Fade(*back, 1.f, kFadeSeconds).SetEase(platform::Ease::OutCubic);
    }
    if (platform::GameObject* bar = topBar.get()) {
        platform::TransformTween::LocalMoveY(bar->transform(), topRestY_, kMoveSeconds)
            .SetEase(platform::Ease::InOutCubic);
    }
    if (platform::GameObject* content = contentObject.get()) {
        platform::TransformTween::LocalMoveX(content->transform(), contentRestX_, kMoveSeconds)
            .SetEase(platform::Ease::InOutCubic)
            .SetDelay(kContentDelay)
            .OnComplete([] {
                LobbyController* lobby = LobbyController::Instance();
                if (IUICanvasView* view = lobby != nullptr ? lobby->CanvasViewLobby() : nullptr) {
                    view->SetView(false);
                }
            });
    }
}

// Gives null, with an error logged, when the template cannot be made or carries no row component;
// callers skip the row.
PanelPlayer_Item* PanelPlayer::NewRow() {
    platform::GameObject* copy = platform::Object::Instantiate(objPrefabItem.path, contentPlayer.get());
    PanelPlayer_Item* row = copy != nullptr ? copy->GetComponent<PanelPlayer_Item>() : nullptr;
    if (row == nullptr) {
        platform::Log::Error("[PanelPlayer] the row template " + objPrefabItem.path + " makes no row");
        return nullptr;
    }
    copy->transform().localPosition({0.f, 0.f, 0.f});
    copy->transform().localScale({1.f, 1.f, 1.f});
    row->panelPlayer = *this;
    return row;
}

// The index must lie within listPlayer, as it is not checked here. The check mark goes to the row
// of the current leader.
void PanelPlayer::FillRow(PanelPlayer_Item& row, int32_t index) {
    const World& world = *World::Instance();
    row.panelPlayer = *this;
    row.indexPlayer = index;
    row.SetPlayerData(*world.listPlayer[static_cast<std::size_t>(index)]);
    row.SetCheck(index == world.indexPlayer);
}

void PanelPlayer::InitData() {
    bInit = true;
    UpdatePlayerCountInfo();
    UpdateResourceInfo();
    const World& world = *World::Instance();
    const int32_t survivors = Count(world);
    for (int32_t i = 0; i < survivors; ++i) {
        if (PanelPlayer_Item* row = NewRow()) {
            FillRow(*row, i);
            listPlayerItem.emplace_back(*row);
        }
    }
    // Bought slots without a survivor get locked rows, and one more always follows. With 3
    // survivors and 5 slots that makes 3 + 2 + 1 = 6 rows; with no free slot, only the extra one
    // is added.
    for (int32_t k = survivors; k < world.totalCountPlayerSlot; ++k) {
        AddLockSlotItem();
    }
    AddLockSlotItem();
}

// Appends one locked row and plays the option sound, also for each row added during the first
// build.
void PanelPlayer::AddLockSlotItem() {
    SoundManager::Instance()->PlayEffect("common_btn_option");
    PanelPlayer_Item* row = NewRow();
    if (row == nullptr) {
        return;
    }
    // Read before the row joins the list, so the size is exactly the place it will take.
    row->indexPlayer = static_cast<int32_t>(listPlayerItem.size());
    row->SetLock();
    listPlayerItem.emplace_back(*row);
}

void PanelPlayer::SelectItem(int32_t indexSelected) {
    SoundManager::Instance()->PlayEffect(kLeaderSound);
    World& world = *World::Instance();
    // Asked before anything changes, so a refused choice leaves both the marks and the leader as
    // they were.
    if (const auto refusal = SurvivorActions::LeaderRefusal(world, indexSelected)) {
        GameManager::Instance()->MiddleToast(platform::Localization::Current().Translate(*refusal), false);
        return;
    }
    // Goes through all rows, so the former leader loses its mark in the same pass.
    for (std::size_t i = 0; i < listPlayerItem.size(); ++i) {
        if (PanelPlayer_Item* row = listPlayerItem[i].get()) {
            row->SetCheck(static_cast<int32_t>(i) == indexSelected);
        }
    }
    SurvivorActions::MakeLeader(world, indexSelected);
    LobbyController* lobby = LobbyController::Instance();
    if (LobbyMain_GroupInfo* group = lobby != nullptr ? lobby->lobbyGroupInfo.get() : nullptr) {
        group->SetData();
    }
}

// Reuses the rows by place. With 6 rows, going from 3 survivors to 2 locks rows 2 to 5 and refills
// rows 0 and 1; going to 4 fills row 3 where it stands. Before the first build there is nothing to
// update, and InitData will read the current list anyway.
void PanelPlayer::UpdatePlayerList() {
    if (!bInit) {
        return;
    }
    UpdatePlayerCountInfo();
    const World& world = *World::Instance();
    const int32_t survivors = Count(world);
    for (std::size_t i = static_cast<std::size_t>(survivors); i < listPlayerItem.size(); ++i) {
        if (PanelPlayer_Item* row = listPlayerItem[i].get()) {
            row->SetLock();
        }
    }
    bool appended = false;
    for (int32_t i = 0; i < survivors; ++i) {
        const std::size_t place = static_cast<std::size_t>(i);
        PanelPlayer_Item* row = place < listPlayerItem.size() ? listPlayerItem[place].get() : nullptr;
        // Only a place past the end gets a new row. An emptied place inside the list is passed
        // over, so later rows keep their numbers.
        if (row == nullptr && place >= listPlayerItem.size()) {
            row = NewRow();
            if (row == nullptr) {
                continue;
            }
            listPlayerItem.emplace_back(*row);
            appended = true;
        }
        if (row != nullptr) {
            FillRow(*row, i);
        }
    }
    // Appending means the survivors have used up every locked row, so a new one closes the list.
    // With 6 rows and 7 survivors, one row is appended and the list ends at 8.
    if (appended) {
        AddLockSlotItem();
    }
}

void PanelPlayer::UpdatePlayerCountInfo() {
    const World& world = *World::Instance();
    PanelText::Write(textCountPlayer, std::to_string(Count(world)));
    PanelText::Write(textTotalCountPlayer, std::to_string(world.totalCountPlayerSlot));
}

void PanelPlayer::UpdateResourceInfo() {
    const World& world = *World::Instance();
    PanelText::Write(textBullet, std::to_string(world.CountBullet()));
    PanelText::Write(textExp, std::to_string(world.Exp()));
    PanelText::Write(textParts, std::to_string(world.CountParts()));
    PanelText::Write(textSerum, std::to_string(world.CountSerum()));
}

void PanelPlayer::ClickPlayerSearch() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    LobbyController* lobby = LobbyController::Instance();
    platform::GameObject* canvas = lobby != nullptr ? lobby->canvasPanels.get() : nullptr;
    // Without a canvas for the search list this panel stays open.
    if (canvas == nullptr) {
        return;
    }
    if (platform::GameObject* list = ResourcePool::Instantiate(PanelPlayerSearch::kTemplate, *canvas)) {
        list->transform().localPosition({0.f, 0.f, 0.f});
        list->transform().localScale({1.f, 1.f, 1.f});
    }
    gameObject().SetActive(false);
}

void PanelPlayer::ClickBulletStore() {
    gameObject().SetActive(false);
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->OpenStore(kBulletStoreTab, false);
    }
}

// Adds the row only; the world's slot count is not touched here.
void PanelPlayer::ClickAddSlot() {
    AddLockSlotItem();
}

// Leaves the closing to the lobby when there is one, and otherwise just hides the panel.
void PanelPlayer::ClosePanel() {
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->ClosePanel(&gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

}  // namespace camp
