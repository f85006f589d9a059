/*
 * Runs the item choice from slide-in to slide-out. Showing the panel builds a fresh ItemChoice
 * from the current survivor and the stocks, fills the entries and starts the slide. A tap comes
 * back from an entry as SelectItem, which changes choice_ and redraws the marks but leaves the
 * survivor alone. Closing writes choice_ to the survivor, lets the map detail redraw from that
 * record, then slides this panel out while the detail slides in. World and its current survivor
 * must exist for both filling and closing.
 */
#include "world_map/sortie/PanelItemChange.h"

#include <optional>
#include <string>

#include "game_state/world/World.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "world_map/sortie/PanelMapDetail.h"
#include "world_map/sortie/SortieUi.h"

namespace {

constexpr float kTopBarDelay = 0.15f;
constexpr float kContentDelay = 0.05f;

}  // namespace

void PanelItemChange::Awake() {
    SortieUi::Bind(buttonDone, *this, &PanelItemChange::ClosePanel);
    for (std::size_t k = 0; k < items.size(); ++k) {
        // The index becomes the entry's id, so the order of items decides which part of choice_ a
        // tap toggles. An empty reference leaves its number unused.
        if (PanelItemChange_Item* item = items[k].get()) {
            item->itemID = static_cast<int32_t>(k);
        }
    }
    // The rest places are read before the pieces are pushed away, as the slides later return to
    // them. A text group resting at x 40 starts at 1540; content rests at 0, so nothing is kept
    // for it.
    textRestX_ = SortieUi::X(textGorup);
    topRestY_ = SortieUi::Y(topBar);
    SortieUi::PlaceX(textGorup, textRestX_ + kAwayX);
    SortieUi::PlaceX(content, kAwayX);
    SortieUi::PlaceY(topBar, topRestY_ + kTopBarRise);
    if (platform::Button* done = buttonDone.get()) {
        done->gameObject().transform().localScale(platform::Vector3::zero());
    }
}

void PanelItemChange::OnEnable() {
    SortieChoicePanel::OnEnable();
    InitData();
    InAnimation();
}

void PanelItemChange::OnDisable() {
    if (platform::Button* done = buttonDone.get()) {
        platform::Tween::Kill(done->gameObject().transform());
        done->gameObject().transform().localScale(platform::Vector3::zero());
    }
}

void PanelItemChange::InitData() {
    const World& world = *World::Instance();
    choice_ = ItemChoice(*world.currentPlayerInfo, SortieRules::Stocks(world));
    totalCountItem = choice_.limit();
    for (const platform::Ref<PanelItemChange_Item>& item : items) {
        if (item) {
            item->SetData();
        }
    }
    ShowChoice();
    if (textTotalCount) {
        textTotalCount->text("/" + std::to_string(totalCountItem));
    }
    if (!choice_.AnyStock()) {
        SortieUi::MiddleToast(kNoItemToast);
    }
}

void PanelItemChange::SelectItem(int32_t itemID) {
    choice_.Toggle(itemID);
    ShowChoice();
}

void PanelItemChange::ShowChoice() {
    for (const platform::Ref<PanelItemChange_Item>& item : items) {
        if (item) {
            item->EnableCheck(choice_.chosen(item->itemID));
        }
    }
    if (textCount) {
        textCount->text(std::to_string(choice_.ChosenCount()));
    }
}

void PanelItemChange::SetData_ItemSlots() {
    choice_.WriteBack(*World::Instance()->currentPlayerInfo);
}

void PanelItemChange::ClosePanel() {
    if (DetailBusy()) {
        return;
    }
    SortieUi::Play(SortieUi::kClose);
    DetailBusy(true);
    // The slots are written first because the detail redraws its card and item slots from the
    // survivor's record.
    SetData_ItemSlots();
    PanelMapDetail* detail = _PanelMapDetail.get();
    if (detail != nullptr) {
        detail->ChangePlayerData(*World::Instance()->currentPlayerInfo);
    }
    SortieUi::Show(objPrevPanel, true);
    OutAnimation();
    // With the flag down, hiding the detail resets its place and shows the world map again.
    if (detail != nullptr) {
        detail->isLoadPanel = false;
    }
}

void PanelItemChange::StopMotion() const {
    SortieUi::Stop(textGorup);
    SortieUi::Stop(topBar);
    SortieUi::Stop(content);
    if (platform::Button* done = buttonDone.get()) {
        platform::Tween::Kill(done->gameObject().transform());
    }
}

void PanelItemChange::InAnimation() {
    // Running moves are stopped first so that an old and a new tween do not pull the same object
    // two ways.
    StopMotion();
    SortieUi::MoveX(textGorup, textRestX_, kSeconds);
    SortieUi::MoveY(topBar, topRestY_, kSeconds, kTopBarDelay);
    // The content lands after 0.05 + 0.15 = 0.20 s and brings the button in, while the top bar
    // moves until 0.15 + 0.15 = 0.30 s.
    WhenDone(SortieUi::MoveX(content, 0.f, kSeconds, kContentDelay), Step::MovedIn);
}

void PanelItemChange::MovedIn() {
    if (platform::Button* done = buttonDone.get()) {
        platform::TransformTween::Scale(done->gameObject().transform(), 1.f, kSeconds)
            .SetEase(platform::Ease::OutBack);
    }
    SortieChoicePanel::MovedIn();
}

void PanelItemChange::OutAnimation() {
    StopMotion();
    if (PanelMapDetail* detail = _PanelMapDetail.get()) {
        detail->InAnimation();
    }
    SortieUi::MoveX(textGorup, textRestX_ + kAwayX, kSeconds);
    SortieUi::MoveX(content, kAwayX, kSeconds, kContentDelay);
    if (platform::Button* done = buttonDone.get()) {
        platform::TransformTween::Scale(done->gameObject().transform(), 0.f, kSeconds)
            .SetEase(platform::Ease::OutCubic);
    }
    WhenDone(SortieUi::MoveY(topBar, topRestY_ + kTopBarRise, kSeconds), Step::MovedOut);
}
