/*
 * Fills a row of entries from World::listPlayer, makes the tapped one current and slides the panel
 * in and out over the map detail. InitData rebuilds the row, and a tap on an entry comes back
 * through SelectItem, which moves the mark and tells World. The detail is handed the chosen
 * survivor only when the panel closes. Closing raises the detail's busy flag, which turns away
 * further presses of the close button, and the end of a slide clears it.
 */
#include "world_map/sortie/PanelPlayerChange.h"

#include "game_state/records/PlayerInfo.h"
#include "game_state/world/World.h"
#include "platform/scene/Object.h"
#include "world_map/sortie/PanelMapDetail.h"
#include "world_map/sortie/SortieUi.h"

namespace {

constexpr float kTopBarDelay = 0.15f;
constexpr float kContentDelay = 0.05f;
constexpr int32_t kNoSurvivor = -1;

}  // namespace

void PanelPlayerChange::Awake() {
    SortieUi::Bind(buttonClose, *this, &PanelPlayerChange::ClosePlayerChange);
    if (platform::Toggle* filter = toggle.get()) {
        // The new toggle value is ignored: ClickToggleBestWeapon flips its own flag, so the two
        // agree only while both start from the same state, as InitData sets them.
        filter->onValueChanged.AddListener([self = platform::Ref<PanelPlayerChange>(*this)](bool) {
            if (PanelPlayerChange* live = self.get()) {
                live->ClickToggleBestWeapon();
            }
        });
    }
    // The resting height is read before the bar is moved, as both slides are measured from it: a
    // bar built at 330 waits at 430.
    topRestY_ = SortieUi::Y(topBar);
    SortieUi::PlaceY(topBar, topRestY_ + kTopBarRise);
    SortieUi::PlaceX(content, kAwayX);
}

void PanelPlayerChange::OnEnable() {
    SortieChoicePanel::OnEnable();
    InAnimation();
}

void PanelPlayerChange::RemoveEntries() {
    for (const platform::Ref<PanelPlayerChange_Item>& entry : listPlayerItem) {
        if (PanelPlayerChange_Item* live = entry.get()) {
            // Hidden first, so an old entry can't be seen beside the new ones even if its
            // destruction is carried out later.
            live->gameObject().SetActive(false);
            platform::Object::Destroy(live->gameObject());
        }
    }
    listPlayerItem.clear();
}

void PanelPlayerChange::InitData() {
    RemoveEntries();
    World& world = *World::Instance();
    platform::GameObject* list = contentPlayer.get();
    for (std::size_t i = 0; list != nullptr && i < world.listPlayer.size(); ++i) {
        PlayerInfo* survivor = world.listPlayer[i].get();
        if (survivor == nullptr || survivor->playerID == kNoSurvivor) {
            continue;
        }
        platform::GameObject* copy = platform::Object::Instantiate(entryTemplate, list);
        PanelPlayerChange_Item* entry =
            copy != nullptr ? copy->GetComponent<PanelPlayerChange_Item>() : nullptr;
        if (entry == nullptr) {
            continue;
        }
        copy->transform().localScale(platform::Vector3::one());
        // One row from the list's left edge; a scrolling layout moves it.
        copy->transform().anchoredPosition(
            {kFirstEntryX + kEntrySpacing * static_cast<float>(listPlayerItem.size()), 0.f});
        // The index is the place in World::listPlayer, while the position counts only the entries
        // made: with listPlayer[1] empty, listPlayer[2] keeps index 2 but stands second, at -450 +
        // 280 = -170.
        entry->indexPlayer = static_cast<int32_t>(i);
        entry->panelPlayerChange = *this;
        entry->SetPlayerData(*survivor);
        entry->SetCheck(static_cast<int32_t>(i) == world.indexPlayer);
        listPlayerItem.emplace_back(*entry);
    }
    bCheckBestWeapon = false;
    if (platform::Toggle* filter = toggle.get()) {
        // Set without notifying, since the listener would flip bCheckBestWeapon straight back to
        // true.
        filter->SetIsOnWithoutNotify(false);
    }
    ShowAllItem();
}

void PanelPlayerChange::SetData() {
    SelectItem(World::Instance()->indexPlayer);
}

// Takes the index as given; the entry's click handler is what turns away infected, dispatched and
// already chosen survivors. An index without an entry clears the marks and still goes to World.
void PanelPlayerChange::SelectItem(int32_t indexSelected) {
    for (const platform::Ref<PanelPlayerChange_Item>& entry : listPlayerItem) {
        if (PanelPlayerChange_Item* live = entry.get()) {
            live->SetCheck(live->indexPlayer == indexSelected);
        }
    }
    World::Instance()->SetPlayerInfo(indexSelected);
}

void PanelPlayerChange::ClickToggleBestWeapon() {
    bCheckBestWeapon = !bCheckBestWeapon;
    if (bCheckBestWeapon) {
        ShowBestWeaponType(bestWeaponType);
    } else {
        ShowAllItem();
    }
}

void PanelPlayerChange::ShowBestWeaponType(int32_t type) {
    for (const platform::Ref<PanelPlayerChange_Item>& entry : listPlayerItem) {
        if (PanelPlayerChange_Item* live = entry.get()) {
            // Entries are only hidden and keep their mark, so a chosen survivor with another
            // weapon type stays current while out of sight.
            live->gameObject().SetActive(live->weaponType == type);
        }
    }
}

void PanelPlayerChange::ShowAllItem() {
    for (const platform::Ref<PanelPlayerChange_Item>& entry : listPlayerItem) {
        if (PanelPlayerChange_Item* live = entry.get()) {
            live->gameObject().SetActive(true);
        }
    }
}

void PanelPlayerChange::ClosePlayerChange() {
    if (DetailBusy()) {
        return;
    }
    SortieUi::Play(SortieUi::kClose);
    DetailBusy(true);
    PanelMapDetail* detail = _PanelMapDetail.get();
    if (detail != nullptr) {
        detail->ChangePlayerData(*World::Instance()->currentPlayerInfo);
    }
    OutAnimation();
    if (detail != nullptr) {
        detail->isLoadPanel = false;
    }
}

void PanelPlayerChange::StopMotion() const {
    SortieUi::Stop(topBar);
    SortieUi::Stop(content);
}

void PanelPlayerChange::InAnimation() {
    StopMotion();
    SortieUi::MoveY(topBar, topRestY_, kSeconds, kTopBarDelay);
    // The content's arrival clears the busy flag after 0.15 s, just when the bar's delayed slide
    // begins.
    WhenDone(SortieUi::MoveX(content, 0.f, kSeconds), Step::MovedIn);
}

void PanelPlayerChange::OutAnimation() {
    StopMotion();
    if (PanelMapDetail* detail = _PanelMapDetail.get()) {
        detail->InAnimation();
    }
    SortieUi::MoveX(content, kAwayX, kSeconds, kContentDelay);
    WhenDone(SortieUi::MoveY(topBar, topRestY_ + kTopBarRise, kSeconds), Step::MovedOut);
}
