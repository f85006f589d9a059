/*
 * Runs the upgrade popup of six buildings from one template, with building_ choosing the branches.
 * SetData redraws everything from BuildingRules and World, and ClickUpgrade either finishes a
 * running construction or starts a new one. Both paths pay first, then redraw, and then close in
 * the way of the building's group: the tank, store, well and farm hide themselves, while the wall
 * and fence slide their title and have the survival panel close them.
 */
#include "camp/buildings/BuildingPopup.h"

#include <string>

#include "camp/buildings/TapOutside.h"
#include "camp/manage/PanelText.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/loading/GameManager.h"
#include "game_state/resources/ResourcePool.h"
#include "game_state/screens/IMgrNewItems.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TransformTween.h"
#include "platform/ui/Localization.h"
#include "platform/ui/LocalizedText.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/hud/LobbyMain_ResourceInfo.h"
#include "title_lobby/lobby/hud/LobbyMain_SurvivalInfo.h"
#include "title_lobby/neighbours/Popup_Upgarade_Farm.h"
#include "title_lobby/neighbours/Popup_Upgarade_Fence.h"
#include "title_lobby/neighbours/Popup_Upgarade_FoodInven.h"
#include "title_lobby/neighbours/Popup_Upgarade_Wall.h"
#include "title_lobby/neighbours/Popup_Upgarade_WaterTank.h"
#include "title_lobby/neighbours/Popup_Upgarade_Well.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {
namespace {

void Play(std::string_view sound) {
    SoundManager::Instance()->PlayEffect(sound);
}

std::string Translate(std::string_view term) {
    return platform::Localization::Current().Translate(term);
}

// After a start: the lobby's resource display.
void RefreshLobbyResources() {
    if (LobbyController* lobby = LobbyController::Instance()) {
        if (LobbyMain_ResourceInfo* resources = lobby->lobbyResourceInfo.get()) {
            resources->SetData();
        }
    }
}

void CheckBuildingBadges() {
    if (IMgrNewItems* badges = IMgrNewItems::slot.get()) {
        badges->Check_UpgradeBuilding();
    }
}

// The warning sound and the way to the bullet store in the lobby, or a toast without it.
void WarnShortOfBullets(std::string_view popupKey, std::string_view toastTerm, std::string_view sound) {
    Play(sound);
    LobbyController* lobby = LobbyController::Instance();
    // With a live lobby canvas the toast is not used, even if no popup instance comes back.
    if (lobby != nullptr && lobby->canvasPanels.alive()) {
        if (platform::GameObject* popup = ResourcePool::Instantiate(popupKey, *lobby->canvasPanels)) {
            popup->transform().localPosition(platform::Vector3{});
            popup->transform().localScale(platform::Vector3{1.f, 1.f, 1.f});
        }
        return;
    }
    if (GameManager* manager = GameManager::Instance()) {
        manager->BottomWarringToast(Translate(toastTerm));
    }
}

}  // namespace

template <class Screen>
void BuildingPopup<Screen>::OnEnable() {
    if (ClosesOnTapOutside()) {
        // Cleared at each showing, so a pointer state left from the previous showing does not
        // count as being over the popup.
        _isEnter = false;
        SetData();
        tapOutside_.Shown(this->gameObject());
        return;
    }
    if (platform::GameObject* title = tfTitle.get()) {
        // An absolute move to -460, which also takes back the relative slide SlideTitle made after
        // the last action.
        platform::TransformTween::LocalMoveX(title->transform(), kTitleShownX, kTitleSeconds);
    }
    SetData();
}

template <class Screen>
void BuildingPopup<Screen>::Update() {
    // The wall and fence are not closed here; the last argument is true for the water tank only.
    if (ClosesOnTapOutside() &&
        tapOutside_.PressedOutside(this->gameObject(), _isEnter, building_ == Building::WaterInven)) {
        this->gameObject().SetActive(false);
    }
}

template <class Screen>
bool BuildingPopup<Screen>::IsPointerOverChildUI() const {
    return TapOutside::IsPointerOverChildUI(this->gameObject());
}

template <class Screen>
void BuildingPopup<Screen>::SetData() {
    if (platform::Image* background = btnBg.get()) {
        // Blue is the resting look and is set first, because WriteButtons only ever changes it to
        // yellow during a construction.
        background->sprite(spriteBlue.name);
    }
    PanelText::Write(textLevel, BuildingRules::LevelText(building_));
    if (building_ == Building::WaterInven || building_ == Building::FoodInven) {
        WriteTank();
    } else if (building_ == Building::Well || building_ == Building::Farm) {
        WriteYield();
    }
    // Only the wall and fence leave here at their top level. The other four go on to WriteButtons,
    // which disables the button through AtTop.
    if (!ClosesOnTapOutside() && BuildingRules::Level(building_) >= BuildingRules::TopLevel(building_)) {
        ShowMax();
        return;
    }
    WriteButtons();
}

template <class Screen>
void BuildingPopup<Screen>::WriteTank() {
    const World& world = *World::Instance();
    const bool water = building_ == Building::WaterInven;
    const int32_t stock = water ? world.CountWater() : world.CountFood();
    const int32_t capacity = water ? world.TotalCountWater() : world.TotalCountFood();
    const int32_t next = BuildingRules::Level(building_) + 1;
    PanelText::Write(textGauge, std::to_string(stock) + "/" + std::to_string(capacity));
    if (platform::Slider* gauge = slider.get()) {
        // Both sides are cast because an integer division would give 0 until the tank is full; 30
        // of 120 gives 0.25.
        gauge->value(static_cast<float>(stock) / static_cast<float>(capacity));
    }
    PanelText::Write(textCurrentValue, std::to_string(capacity));
    PanelText::Write(textNextValue, std::to_string(water ? World::GetTotalWaterInven(next)
                                                         : World::GetTotalFoodInven(next)));
    const int32_t days = BuildingRules::LeftDays(building_);
    platform::Text* text = textLeftDay.get();
    if (text == nullptr) {
        return;
    }
    if (platform::LocalizedText* term = text->gameObject().GetComponent<platform::LocalizedText>()) {
        // kCovered is a marker, not a number of days, so it gets a term of its own without the
        // parameter.
        if (days == BuildingRules::kCovered) {
            term->term(std::string(kCoveredTerm));
        } else {
            term->term(std::string(kDaysTerm));
            term->SetParameterValue(kDaysParameter, std::to_string(days));
        }
    }
    // Unlike the camp row, a stock that lasts no whole day is marked too.
    text->color(days >= 0 && days <= 3 ? kShort : kEnough);
}

template <class Screen>
void BuildingPopup<Screen>::WriteYield() {
    const World& world = *World::Instance();
    const bool well = building_ == Building::Well;
    const int32_t add = well ? world.GetAddWater() : world.GetAddFood();
    const int32_t use = well ? world.GetWasteWater() : world.GetWasteFood();
    const int32_t net = add - use;
    if (platform::Text* text = textWaste.get()) {
        // A yield of 12 against a use of 15 gives -3 in red, the minus coming from the number
        // itself. An even balance gives +0 in green.
        text->text(net < 0 ? std::to_string(net) : "+" + std::to_string(net));
        text->color(net < 0 ? kShort : kEnough);
    }
    PanelText::Write(textAdd, std::to_string(add));
    PanelText::Write(textRemove, std::to_string(use));
}

// Leaves exactly one of the three button objects shown: finish while constructing, otherwise
// either upgrade or its disabled form.
template <class Screen>
void BuildingPopup<Screen>::WriteButtons() {
    if (BuildingRules::Constructing(building_)) {
        if (platform::Image* background = btnBg.get()) {
            background->sprite(spriteYellow.name);
        }
        ScreenLayout::Show(objUpgrade_Complete, true);
        PanelText::Write(textPrice_Complete, std::to_string(BuildingRules::FinishPrice(building_)));
        ScreenLayout::Show(objUpgrade, false);
        ScreenLayout::Show(objDisableButton, false);
        return;
    }
    ScreenLayout::Show(objUpgrade_Complete, false);
    const int32_t price = BuildingRules::Price(building_);
    PanelText::Write(textPrice, std::to_string(price));
    // Written to both labels, since either button may be the one shown.
    PanelText::Write(textPrice_Disable, std::to_string(price));
    // A stock equal to the price is enough.
    const bool disabled = BuildingRules::Stock(building_) < price || BuildingRules::AtTop(building_);
    ScreenLayout::Show(objDisableButton, disabled);
    ScreenLayout::Show(objUpgrade, !disabled);
}

// For the wall and fence only: whatever is not the wall is treated as the fence, so calling this
// for another building would overwrite the fence level. Both callers check the group first.
template <class Screen>
void BuildingPopup<Screen>::ShowMax() {
    // A level above the top (an older save) is set back to it.
    World& world = *World::Instance();
    if (building_ == Building::Wall) {
        world.LevelDefenceWall(BuildingRules::TopLevel(building_));
    } else {
        world.LevelFence(BuildingRules::TopLevel(building_));
    }
    ScreenLayout::Show(objUpgrade_Complete, false);
    ScreenLayout::Show(objUpgrade, false);
    // The disabled button stands in for the finished state, with the MAX term where its price
    // would be.
    ScreenLayout::Show(objDisableButton, true);
    PanelText::Write(textPrice_Disable, Translate(kMaxTerm));
}

template <class Screen>
bool BuildingPopup<Screen>::FinishNow() {
    const int32_t price = BuildingRules::FinishPrice(building_);
    World& world = *World::Instance();
    // Bullets equal to the price are enough. When short, nothing is paid, the construction runs
    // on, and the false result keeps ClickUpgrade from redrawing or closing.
    if (world.CountBullet() < price) {
        WarnShortOfBullets(kBulletPopup, kShortOfBullets, kWarningSound);
        return false;
    }
    world.CountBullet(world.CountBullet() - price);
    BuildingRules::Finish(building_);
    return true;
}

template <class Screen>
bool BuildingPopup<Screen>::StartNow() {
    // Read once, before the payment, so the amount checked is the amount paid.
    const int32_t price = BuildingRules::Price(building_);
    if (BuildingRules::Stock(building_) < price) {
        if (building_ == Building::Fence) {
            Play(kWarningSound);
            if (GameManager* manager = GameManager::Instance()) {
                manager->BottomWarringToast(Translate(kShortOfFence));
            }
        }
        return false;
    }
    BuildingRules::Pay(building_, price);
    // The payment is saved before the construction starts, so an interruption between the two
    // cannot leave a construction running on material the save still holds.
    World::Instance()->SaveData();
    RefreshLobbyResources();
    BuildingRules::StartConstruction(building_);
    return true;
}

template <class Screen>
void BuildingPopup<Screen>::ClickUpgrade() {
    // Comes before the upgrade sound, so a press on a finished wall or fence stays silent and only
    // redraws the MAX state.
    if (!ClosesOnTapOutside() && BuildingRules::AtTop(building_)) {
        ShowMax();
        return;
    }
    Play(kUpgradeSound);
    // Decides the press once: a finish returns below whether or not it was paid, so one press
    // cannot finish a construction and start the next, and a finish logs no event.
    const bool constructing = BuildingRules::Constructing(building_);
    if (constructing) {
        if (FinishNow()) {
            ClosesOnTapOutside() ? AfterTapOutsideAction() : AfterWallGroupAction();
        }
        return;
    }
    // Asked only after the construction branch, so these four buildings can still finish a running
    // construction whatever AtTop says.
    if (ClosesOnTapOutside() && BuildingRules::AtTop(building_)) {
        ScreenLayout::Show(objDisableButton, true);
        return;
    }
    // The level the construction starts from, which the event carries.
    const int32_t level = BuildingRules::Level(building_);
    if (!StartNow()) {
        return;
    }
    ClosesOnTapOutside() ? AfterTapOutsideAction() : AfterWallGroupAction();
    const std::string_view category = BuildingRules::EventCategory(building_);
    // A building with an empty category logs nothing. For the others, a start from level 3 sends
    // {"level":3}.
    if (!category.empty()) {
        ServerEventLogger::Log("facility_upgrade", std::string(category),
                               "{\"level\":" + std::to_string(level) + "}");
    }
    // Last, because the payment and the new construction change what can be upgraded; a finish or
    // a refused start does not get here.
    CheckBuildingBadges();
}

template <class Screen>
void BuildingPopup<Screen>::AfterTapOutsideAction() {
    SetData();
    // Hiding comes after the redraw, and the next showing runs SetData again through OnEnable.
    this->gameObject().SetActive(false);
}

// The popup does not hide itself here: the survival panel closes it. Without a lobby or that panel
// it stays open with the new values.
template <class Screen>
void BuildingPopup<Screen>::AfterWallGroupAction() {
    SetData();
    SlideTitle();
    if (LobbyController* lobby = LobbyController::Instance()) {
        if (LobbyMain_SurvivalInfo* survival = lobby->lobbySurvivalInfo.get()) {
            survival->ClosePopup();
        }
    }
}

template <class Screen>
void BuildingPopup<Screen>::SlideTitle() {
    if (platform::GameObject* title = tfTitle.get()) {
        // SetRelative turns 160 into an offset rather than a target position: a title resting at
        // -460 ends at -300.
        platform::TransformTween::LocalMoveX(title->transform(), kTitleSlide, kTitleSeconds).SetRelative();
    }
}

// The member bodies are defined in this source file, so each lobby interface needs its
// instantiation here; a popup on a further one would fail to link until a line is added.
template class BuildingPopup<::Popup_Upgarade_WaterTank>;
template class BuildingPopup<::Popup_Upgarade_FoodInven>;
template class BuildingPopup<::Popup_Upgarade_Well>;
template class BuildingPopup<::Popup_Upgarade_Farm>;
template class BuildingPopup<::Popup_Upgarade_Wall>;
template class BuildingPopup<::Popup_Upgarade_Fence>;

}  // namespace camp
