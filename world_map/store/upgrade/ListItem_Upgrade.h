#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "title_lobby/neighbours/PanelStore.h"
#include "world_map/store/upgrade/UpgradeSpec.h"

// One row of the store's upgrade tab over its upgrade: the level, the value line and the price, the buy
// button below the maximum and the MAX badge from it. A refresh shows min(level, maximum) and never
// writes the level, so a level granted beyond the cap stays stored as it is. A row without an upgrade
// only shows its own price and plays the purchase sound.
class ListItem_Upgrade : public platform::Behaviour {
public:
    static constexpr const char* kSecondsTerm = "초";
    static constexpr const char* kArrow = "<sprite=1>";

    platform::Ref<PanelStore> panelStore;
    platform::Ref<platform::Text> textLevel;
    platform::Ref<platform::Text> textCurrentLevel;
    platform::Ref<platform::Text> textNextLevel;
    platform::Ref<platform::Text> textCurrentValue;
    platform::Ref<platform::Text> textCost;
    platform::Ref<platform::GameObject> objUpgrade;
    platform::Ref<platform::GameObject> objUpgradeMax;
    int32_t addValue = 0;
    int32_t maxLevel = 0;
    int32_t startValue = 0;
    // The value line's term; the upgrade's toast term when the layout sets none.
    std::string myterm;
    int32_t price = 0;

    void SetData();
    void ClickUpgrade();
    // The highest level sold: the configured one where the upgrade lets the row set it.
    int32_t Maximum() const;

protected:
    explicit ListItem_Upgrade(const UpgradeSpec* spec, int32_t ownPrice = 0);

    void Start() override;
    void OnEnable() override;

    virtual const UpgradeSpec* Spec() const { return spec_; }
    // Before anything else of a refresh.
    virtual void BeforeRefresh(int32_t /*level*/) {}
    // The level texts of a refresh, with the level shown.
    virtual void LevelLines(int32_t shown, bool atMaximum, const UpgradeSpec& spec);
    // After the value line of a refresh.
    virtual void AfterValue(bool /*atMaximum*/) {}

    static void Write(const platform::Ref<platform::Text>& text, const std::string& value);
    static std::string LevelText(int32_t level) { return "Lv." + std::to_string(level); }

private:
    std::string ValueLine(int32_t shown, bool atMaximum, const UpgradeSpec& spec) const;
    void ShowPrice() const;

    const UpgradeSpec* spec_;
    bool started_ = false;
};
