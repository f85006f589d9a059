/*
 * Fills one building's row and handles its two buttons. SetData takes level, gauge, price and
 * state from BuildingRules and World, then covers the upgrade button when a direct upgrade is not
 * possible. ClickUpgrade checks the same rule, pays, raises the building and refreshes through the
 * owner, so that the sibling rows follow too.
 */
#include "camp/buildings/PanelBaseCamp_Row.h"

#include <optional>
#include <string>

#include "camp/buildings/CampManageCamp.h"
#include "camp/buildings/PanelBaseCamp.h"
#include "camp/manage/PanelText.h"
#include "camp/widgets/InfoButtonType.h"
#include "game_state/loading/GameManager.h"
#include "game_state/resources/ResourcePool.h"
#include "game_state/world/World.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Localization.h"
#include "platform/ui/LocalizedText.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {
namespace {}  // namespace

void PanelBaseCamp_Row::SetData() {
    PanelText::Write(textLevel, BuildingRules::LevelText(building_));
    PanelText::Write(textGauge, BuildingRules::GaugeText(building_));
    const std::string price = std::to_string(GetPrice());
    PanelText::Write(textPrice, price);
    PanelText::Write(textPrice_Disable, price);
    if (building_ == Building::WaterInven || building_ == Building::FoodInven) {
        WriteDaysLeft();
    } else if (building_ == Building::Wall) {
        WriteWallState();
    }
    ScreenLayout::Show(objDisableButton, !BuildingRules::CanUpgradeDirectly(building_));
}

void PanelBaseCamp_Row::WriteDaysLeft() {
    const int32_t days = BuildingRules::LeftDays(building_);
    // Without a living text or a LocalizedText on its object, the wording is skipped, but the
    // background, mark and colour are still updated.
    platform::LocalizedText* term =
        textLeftDay.alive() ? textLeftDay->gameObject().GetComponent<platform::LocalizedText>() : nullptr;
    if (term != nullptr) {
        // kCovered is a marker and not a number of days, so it gets a term without the day
        // parameter.
        if (days == BuildingRules::kCovered) {
            term->term(std::string(kCoveredTerm));
        } else {
            term->term(std::string(building_ == Building::FoodInven ? kFoodDaysTerm : kWaterDaysTerm));
            term->SetParameterValue(kDaysParameter, std::to_string(days));
        }
    }
    const bool warning = BuildingRules::RowWarnsOfDays(days);
    if (platform::Image* background = imgBGState.get()) {
        const std::size_t entry = warning ? 1 : 0;
        // The size check lets a row with fewer sprites keep its present background.
        if (entry < spriteBGState.size()) {
            background->sprite(spriteBGState[entry].name);
        }
    }
    WriteState(warning, warning ? BuildingRules::kWarningRed : BuildingRules::kGoodGreen);
}

void PanelBaseCamp_Row::WriteWallState() {
    const bool danger = BuildingRules::WallInDanger(World::Instance()->DefenceWallRate());
    PanelText::Write(textLeftDay,
                     platform::Localization::Current().Translate(danger ? kDangerTerm : kCoveredTerm));
    WriteState(danger, danger ? BuildingRules::kWarningRed : BuildingRules::kGoodGreen);
}

void PanelBaseCamp_Row::WriteState(bool warning, platform::Color color) {
    ScreenLayout::Show(objWarning, warning);
    if (platform::Text* text = textLeftDay.get()) {
        text->color(color);
    }
}

void PanelBaseCamp_Row::ClickUpgrade() {
    // Repeats the check from SetData, because the state may have changed since the button was last
    // drawn.
    if (!BuildingRules::CanUpgradeDirectly(building_)) {
        return;
    }
    // Payment comes before the upgrade: GetPrice is worked out at the call, so afterwards it would
    // be asked for the building's new level.
    BuildingRules::Pay(building_, GetPrice());
    BuildingRules::Upgrade(building_);
    // Paying uses up shared material, which can change what the other rows can afford, so the
    // owner refreshes all six. A row without an owner refreshes itself.
    if (CampManageCamp* view = panelBaseCamp.get()) {
        view->SetData();
    } else if (PanelBaseCamp* panel = basePanel.get()) {
        panel->SetData();
    } else {
        SetData();
    }
    if (GameManager* manager = GameManager::Instance()) {
        manager->BottomToast(
            platform::Localization::Current().Translate(BuildingRules::UpgradeToastTerm(building_)));
    }
}

// The camp view comes first; otherwise the popup goes under the row's parent, or under the row
// itself if it has none.
platform::GameObject& PanelBaseCamp_Row::HelpParent() {
    if (CampManageCamp* view = panelBaseCamp.get()) {
        return view->gameObject();
    }
    platform::GameObject* parent = gameObject().parent();
    return parent != nullptr ? *parent : gameObject();
}

void PanelBaseCamp_Row::ClickInfo() {
    // Buildings not matched below keep none, and the click ends when that yields no template key.
    InfoButtonType type = InfoButtonType::none;
    if (building_ == Building::WaterInven) {
        type = InfoButtonType::watertank;
    } else if (building_ == Building::FoodInven) {
        type = InfoButtonType::foodtank;
    } else if (building_ == Building::Wall) {
        type = InfoButtonType::fence;
    }
    const std::optional<std::string_view> key = HelpPopupTemplate(type);
    if (!key) {
        return;
    }
    if (platform::GameObject* help = ResourcePool::Instantiate(*key, HelpParent())) {
        // Centres the popup on its parent and resets its scale, whatever values the template
        // brought along.
        help->transform().localPosition(platform::Vector3{});
        help->transform().localScale(platform::Vector3{1.f, 1.f, 1.f});
    }
}

}  // namespace camp
