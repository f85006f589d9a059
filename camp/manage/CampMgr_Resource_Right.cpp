/*
 * Shows the stock counters from one table that ties each text's row and place to a world getter
 * and to the property that announces its changes. On start the texts are written once from the
 * getters and then subscribed, so later changes arrive without SetData. Both paths end in
 * UpdateResourceText, which sets number and colour together. The subscriptions are kept in a list
 * and dropped on destruction.
 */
#include "camp/manage/CampMgr_Resource_Right.h"

#include <array>
#include <string>

#include "camp/rules/ResourceSummaryText.h"
#include "game_state/world/World.h"

namespace {

// One counter: its row and place, the World value it shows and the mirror it follows.
struct Counter {
    // Member pointers let one table serve every instance: the row is resolved against this, the
    // value and the mirror against the world.
    std::vector<platform::Ref<platform::Text>> CampMgr_Resource_Right::*row;
    std::size_t place;
    int32_t (World::*value)() const;
    platform::ReactiveProperty<int32_t> World::*mirror;
};

using R = CampMgr_Resource_Right;

const std::array<Counter, 18> kCounters = {{
    {&R::valueTexts0, 0, &World::CountWater, &World::CountWaterRp},
    {&R::valueTexts0, 1, &World::CountFood, &World::CountFoodRp},
    {&R::valueTexts0, 2, &World::CountWood, &World::CountWoodRp},
    {&R::valueTexts0, 3, &World::CountFence, &World::CountFenceRp},
    {&R::valueTexts1, 0, &World::CountSerum, &World::CountSerumRp},
    {&R::valueTexts1, 1, &World::CountFuel, &World::CountFuelRp},
    {&R::valueTexts1, 2, &World::CountParts, &World::CountPartsRp},
    {&R::valueTexts1, 3, &World::CountUpgradeItem03, &World::CountUpgradeItem03Rp},
    {&R::valueTexts2, 0, &World::CountUpgradeItem02, &World::CountUpgradeItem02Rp},
    {&R::valueTexts2, 1, &World::CountUpgradeItem01, &World::CountUpgradeItem01Rp},
    {&R::valueTexts2, 2, &World::CountArmor, &World::CountArmorRp},
    {&R::valueTexts2, 3, &World::CountBomb, &World::CountBombRp},
    {&R::valueTexts3, 0, &World::CountKnife, &World::CountKnifeRp},
    {&R::valueTexts3, 1, &World::CountCan, &World::CountCanRp},
    {&R::valueTexts3, 2, &World::CountMagazine, &World::CountMagazineRp},
    {&R::valueTexts3, 3, &World::CountScope, &World::CountScopeRp},
    {&R::valueTexts4, 0, &World::CountCompensator, &World::CountCompensatorRp},
    {&R::valueTexts4, 1, &World::CountGrip, &World::CountGripRp},
}};

}  // namespace

void CampMgr_Resource_Right::Start() {
    SetData();
    SubscribeToReactiveProperties();
}

// Dropped here and not on hiding, so the counters keep following the stocks while the view is
// closed.
void CampMgr_Resource_Right::OnDestroy() {
    disposables.clear();
}

void CampMgr_Resource_Right::SetData() {
    const World& world = *World::Instance();
    for (const Counter& counter : kCounters) {
        const auto& row = this->*counter.row;
        if (platform::Text* text = counter.place < row.size() ? row[counter.place].get() : nullptr) {
            UpdateResourceText(*text, (world.*counter.value)());
        }
    }
}

void CampMgr_Resource_Right::SubscribeToReactiveProperties() {
    World& world = *World::Instance();
    for (const Counter& counter : kCounters) {
        const auto& row = this->*counter.row;
        if (counter.place >= row.size() || !row[counter.place].alive()) {
            continue;
        }
        // The handler keeps its own reference to the text and checks it on each change, so it
        // needs neither the row nor this object.
        disposables.push_back((world.*counter.mirror).Subscribe([text = row[counter.place]](int32_t value) {
            if (platform::Text* live = text.get()) {
                UpdateResourceText(*live, value);
            }
        }));
    }
}

void CampMgr_Resource_Right::UpdateResourceText(platform::Text& text, int32_t value) {
    text.text(std::to_string(value));
    // The colour is set on each write, so a counter that reached 0 loses its red once stock
    // returns.
    text.color(ResourceSummaryText::CounterColour(value));
}
