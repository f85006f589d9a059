/*
 * Copies World's building and stock figures onto the lobby's survival panel and runs its info
 * popups. SetData is a one-time snapshot that skips missing widgets, so it has to be called again
 * whenever the figures change. The building clicks go through TogglePopup to CloseAllPopup, which
 * keeps at most one of the five popups open. The add buttons hand over to the resource counters'
 * store clicks.
 */
#include "title_lobby/lobby/hud/LobbyMain_SurvivalInfo.h"

#include <string>

#include "game_state/resources/ResourcePool.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/math/Vector3.h"
#include "platform/text/NumberText.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/hud/LobbyMain_ResourceInfo.h"

namespace {

void WriteLevel(const platform::Ref<platform::Text>& text, int32_t level) {
    if (platform::Text* live = text.get()) {
        live->text("Lv." + std::to_string(level));
    }
}

// The casts come before the division, so 30 of 120 gives 0.25 where integer division would give 0.
float Ratio(int32_t count, int32_t total) {
    return static_cast<float>(count) / static_cast<float>(total);
}

}  // namespace

void LobbyMain_SurvivalInfo::SetData() {
    const World& world = *World::Instance();
    // The two stores and the wall are displayed one above their stored level, the well, farm and
    // fence as stored: a stored 0 reads Lv.1 for the water tank, while a stored 1 reads Lv.1 for
    // the well.
    WriteLevel(textLevel_Water, world.LevelWaterInven() + 1);
    WriteLevel(textLevel_Food, world.LevelFoodInven() + 1);
    WriteLevel(textLevel_Well, world.LevelWell());
    WriteLevel(textLevel_Farm, world.LevelFarm());
    WriteLevel(textLevel_DefenceWall, world.LevelDefenceWall() + 1);
    WriteLevel(textLevel_Fence, world.LevelFence());

    const int32_t waterDays = world.LeftDayWater();
    const int32_t foodDays = world.LeftDayFood();
    const float wall = world.DefenceWallRate();
    const int32_t infected = world.GetSerumPlayerCount();

    // The two balances are written as a pair: if either text is missing, neither is updated.
    if (textWaste_Water.alive() && textWaste_Food.alive()) {
        // The balance is yield minus use: 12 added and 15 used give -3, shown as -3/day.
        WriteBalance(*textWaste_Water, world.GetAddWater() - world.GetWasteWater());
        WriteBalance(*textWaste_Food, world.GetAddFood() - world.GetWasteFood());
    }
    if (platform::Text* water = textWaterLeft.get()) {
        WriteDaysLeft(*water, waterDays);
    }
    if (platform::Text* food = textFoodLeft.get()) {
        WriteDaysLeft(*food, foodDays);
    }
    if (platform::Text* text = textWallLeft.get()) {
        text->text(platform::NumberText::Format(wall, platform::NumberText::Pattern::N2) + "%");
    }
    if (platform::Text* text = textPlayerCountInfo.get()) {
        const auto owned = static_cast<int32_t>(world.listPlayer.size());
        // Infected survivors are taken off the first number only: 5 owned with 2 infected reads
        // 3/5.
        text->text(std::to_string(owned - infected) + "/" + std::to_string(owned));
    }
    if (platform::Slider* slider = sliderWater.get()) {
        slider->value(Ratio(world.CountWater(), world.TotalCountWater()));
    }
    if (platform::Slider* slider = sliderFood.get()) {
        slider->value(Ratio(world.CountFood(), world.TotalCountFood()));
    }
    // The search button follows the same tutorial flag that gates the store buttons of the
    // resource counters.
    if (platform::GameObject* search = objLobbyButton_SearchPlayer.get()) {
        search->SetActive(MgrTutorial::Instance()->bEnableButton_Store);
    }
}

// A negative number brings its own minus sign, so only the other branch adds one. Zero counts as
// positive and reads +0/day.
void LobbyMain_SurvivalInfo::WriteBalance(platform::Text& text, int32_t balance) {
    if (balance < 0) {
        text.text(std::to_string(balance) + "/day");
        text.color(kNegativeBalance);
    } else {
        text.text("+" + std::to_string(balance) + "/day");
        text.color(kPositiveBalance);
    }
}

// The wording goes through the LocalizedText on the same object, so the sentence can be translated
// around the number. Without that component only the colour changes.
void LobbyMain_SurvivalInfo::WriteDaysLeft(platform::Text& text, int32_t days) {
    if (platform::LocalizedText* term = text.gameObject().GetComponent<platform::LocalizedText>()) {
        if (days == kCovered) {
            term->term(kCoveredTerm);
        } else {
            term->term(kDaysTerm);
            // The number fills the placeholder inside the term: for 2 days, leftday becomes "2".
            term->SetParameterValue(kDayParameter, std::to_string(days));
        }
    }
    // The warning colour covers 1 to 3 days; 4 days or kCovered, which is negative, get the plain
    // one.
    text.color(days >= 1 && days <= 3 ? kFewDaysLeft : kDaysLeft);
}

// The sound plays whether the click opened the popup or closed it.
void LobbyMain_SurvivalInfo::TogglePopup(const platform::Ref<platform::GameObject>& popup,
                                         const char* sound) {
    CloseAllPopup(popup.get());
    SoundManager::Instance()->PlayEffect(sound);
}

void LobbyMain_SurvivalInfo::ClickWaterTank() {
    TogglePopup(objPopupWaterTank, "lobby_btn_water");
}

void LobbyMain_SurvivalInfo::ClickFoodInven() {
    TogglePopup(objPopupFoodInven, "lobby_btn_storage");
}

void LobbyMain_SurvivalInfo::ClickWell() {
    TogglePopup(objPopupWell, "lobby_btn_well");
}

void LobbyMain_SurvivalInfo::ClickFarm() {
    TogglePopup(objPopupFarm, "lobby_btn_farm");
}

void LobbyMain_SurvivalInfo::ClickWall() {
    TogglePopup(objPopupWall, "lobby_btn_fence");
    // CloseAllPopup does not touch the wall popup's two halves, so they are switched on here.
    for (const auto* half : {&objPopupWall_01, &objPopupWall_02}) {
        if (platform::GameObject* live = half->get()) {
            live->SetActive(true);
        }
    }
}

// With the water popup open, a click on the well hides water and shows the well; a second click on
// the well takes the early return and leaves all five hidden.
void LobbyMain_SurvivalInfo::CloseAllPopup(platform::GameObject* popup) {
    if (popup != nullptr && popup->activeSelf()) {
        popup->SetActive(false);
        return;
    }
    for (const auto* each :
         {&objPopupWaterTank, &objPopupFoodInven, &objPopupWell, &objPopupFarm, &objPopupWall}) {
        if (platform::GameObject* live = each->get()) {
            live->SetActive(false);
        }
    }
    // Shown last, because the loop above has just hidden the five, the requested one among them.
    if (popup != nullptr) {
        popup->SetActive(true);
    }
}

void LobbyMain_SurvivalInfo::ClosePopup() {
    CloseAllPopup(nullptr);
}

// The panel needs the lobby's canvas as its parent, so without a lobby or a live canvas nothing is
// created.
void LobbyMain_SurvivalInfo::ClickResourceInfo() {
    LobbyController* lobby = LobbyController::Instance();
    platform::GameObject* parent = lobby != nullptr ? lobby->canvasPanels.get() : nullptr;
    if (parent == nullptr) {
        return;
    }
    if (platform::GameObject* info = ResourcePool::Instantiate(kResourceInfoPanel, *parent)) {
        // Puts the new panel at its parent's origin and at full size, whatever the template was
        // saved with.
        info->transform().localPosition(platform::Vector3{});
        info->transform().localScale(platform::Vector3{1.f, 1.f, 1.f});
    }
}

// Going through the resource counters keeps the tutorial check and the tab number in one place.
void LobbyMain_SurvivalInfo::ClickAddFood() {
    if (LobbyController* lobby = LobbyController::Instance()) {
        if (LobbyMain_ResourceInfo* resources = lobby->lobbyResourceInfo.get()) {
            resources->ClickFoodStore();
        }
    }
}

void LobbyMain_SurvivalInfo::ClickAddWater() {
    if (LobbyController* lobby = LobbyController::Instance()) {
        if (LobbyMain_ResourceInfo* resources = lobby->lobbyResourceInfo.get()) {
            resources->ClickWaterStore();
        }
    }
}
