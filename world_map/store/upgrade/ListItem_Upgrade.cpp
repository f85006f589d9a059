/*
 * Drives one row of the upgrade tab. Start wires the button, settles a fixed price and makes the
 * first refresh; later enables and each completed purchase refresh again through SetData. The
 * refresh reads the level through the row's spec and compares it with Maximum, then hands the
 * result to the overridable steps around the level and value texts. A click goes to
 * UpgradeShop::Buy, which calls SetData back once the level is raised.
 */
#include "world_map/store/upgrade/ListItem_Upgrade.h"

#include <algorithm>

#include "game_state/data/MgrData.h"
#include "game_state/world/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/MgrNewItems.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/sortie/SortieUi.h"

// The spec's defaults are copied so that each row can change its own afterwards; a null spec
// leaves them at zero and keeps ownPrice.
ListItem_Upgrade::ListItem_Upgrade(const UpgradeSpec* spec, int32_t ownPrice) : price(ownPrice), spec_(spec) {
    if (spec != nullptr) {
        addValue = spec->addValue;
        maxLevel = spec->maxLevel;
        startValue = spec->startValue;
    }
}

void ListItem_Upgrade::Start() {
    if (platform::GameObject* button = objUpgrade.get()) {
        if (platform::Button* live = button->GetComponent<platform::Button>()) {
            ScreenLayout::Bind(*live, *this, &ListItem_Upgrade::ClickUpgrade);
        }
    }
    const UpgradeSpec* spec = Spec();
    // A price that ignores the level is read once here, and a row without a spec shows the price
    // it was built with. Level-dependent prices are left to SetData.
    if (spec == nullptr || !spec->levelPriced) {
        if (const MgrData* data = MgrData::Instance(); spec != nullptr && data != nullptr) {
            price = spec->price(*data);
        }
        ShowPrice();
    }
    // Set before the first refresh; until then OnEnable does nothing, so no refresh runs ahead of
    // the price set above.
    started_ = true;
    SetData();
}

void ListItem_Upgrade::OnEnable() {
    if (started_) {
        SetData();
    }
}

int32_t ListItem_Upgrade::Maximum() const {
    const UpgradeSpec* spec = Spec();
    if (spec == nullptr) {
        return 0;
    }
    // The book's entry is not configurable, so its 200 holds whatever maxLevel the row carries.
    return spec->configurableMax ? maxLevel : spec->maxLevel;
}

void ListItem_Upgrade::SetData() {
    const UpgradeSpec* spec = Spec();
    const World* world = World::Instance();
    if (spec == nullptr || world == nullptr) {
        return;
    }
    const int32_t level = spec->level(*world);
    const int32_t maximum = Maximum();
    const bool atMaximum = level >= maximum;
    // A stored level of 12 with a maximum of 10 is written as 10 and counts as being at the
    // maximum.
    const int32_t shown = std::min(level, maximum);
    // Gets the stored level, not the capped one, unlike the text steps below.
    BeforeRefresh(level);
    SortieUi::Show(objUpgrade, !atMaximum);
    SortieUi::Show(objUpgradeMax, atMaximum);
    LevelLines(shown, atMaximum, *spec);
    Write(textCurrentValue, ValueLine(shown, atMaximum, *spec));
    AfterValue(atMaximum);
    // Worked out after the level is read, so the refresh inside a purchase already shows the price
    // of the next level.
    if (spec->levelPriced) {
        if (const MgrData* data = MgrData::Instance()) {
            price = spec->price(*data);
        }
        ShowPrice();
    }
    if (!atMaximum) {
        if (MgrNewItems* badges = MgrNewItems::Instance()) {
            badges->Check_UpgradeStoreItem();
        }
    }
}

void ListItem_Upgrade::LevelLines(int32_t shown, bool atMaximum, const UpgradeSpec& spec) {
    Write(textLevel, LevelText(shown));
    Write(textCurrentLevel, LevelText(shown));
    if (!atMaximum) {
        Write(textNextLevel, LevelText(shown + 1));
    } else if (!spec.keepsNextAtMax) {
        Write(textNextLevel, "MAX");
    }
}

std::string ListItem_Upgrade::ValueLine(int32_t shown, bool atMaximum, const UpgradeSpec& spec) const {
    const platform::Localization& words = platform::Localization::Current();
    // Spec terms are keys for the translation, so the fallback goes through Translate just as
    // myterm does.
    const std::string term = words.Translate(myterm.empty() ? spec.toastTerm : myterm) + " ";
    switch (spec.valueKind) {
        case UpgradeValueKind::Plus: {
            const auto plus = [this](int32_t steps) { return "+" + std::to_string(steps * addValue); };
            return atMaximum ? term + plus(shown) : term + plus(shown + 1) + kArrow + plus(shown + 2);
        }
        case UpgradeValueKind::Percent: {
            const auto percent = [this](int32_t steps) { return std::to_string(steps * addValue) + "%"; };
            // With addValue 100, level 2 reads 200% and then 300%; at the maximum only the current
            // figure is left.
            return atMaximum ? term + percent(shown) : term + percent(shown) + kArrow + percent(shown + 1);
        }
        case UpgradeValueKind::Seconds: {
            const std::string unit = words.Translate(kSecondsTerm);
            const auto seconds = [this, &unit](int32_t steps) {
                // With startValue 1 and addValue 1, level 3 gives 4 and the next level 5.
                return std::to_string(startValue + steps * addValue) + unit;
            };
            return atMaximum ? seconds(shown) : term + seconds(shown) + kArrow + seconds(shown + 1);
        }
    }
    return {};
}

void ListItem_Upgrade::ClickUpgrade() {
    const UpgradeSpec* spec = Spec();
    if (spec == nullptr) {
        SortieUi::Play(UpgradeShop::kBuySound);
        return;
    }
    // Priced again at the click, so the amount charged fits the current level even if the last
    // refresh is old.
    if (const MgrData* data = MgrData::Instance(); spec->levelPriced && data != nullptr) {
        price = spec->price(*data);
    }
    UpgradeShop::Buy(*spec, Maximum(), price, [this] { SetData(); });
}

void ListItem_Upgrade::ShowPrice() const {
    Write(textCost, std::to_string(price));
}

void ListItem_Upgrade::Write(const platform::Ref<platform::Text>& text, const std::string& value) {
    // A text the layout does not supply is skipped, so rows may leave some of them unset.
    if (platform::Text* live = text.get()) {
        live->text(value);
    }
}
