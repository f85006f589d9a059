/*
 * Holds the table of upgrades and the one purchase routine that works on it. Each entry supplies
 * plain functions for reading the level, raising it and finding the price, so Buy and the rows
 * need no code per upgrade. Buy checks the maximum and then the caps before it changes anything;
 * after that it raises and pays in the entry's order, logs, shows the toast and saves.
 */
#include "world_map/store/upgrade/UpgradeSpec.h"

#include "game_state/data/MgrData.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/loading/GameManager.h"
#include "game_state/world/World.h"
#include "platform/ui/Localization.h"
#include "world_map/sortie/SortieUi.h"

namespace {

// The two event types split the table into combat items and group skills; the entry's category
// then names the single upgrade.
constexpr const char* kCombat = "upgrade_combat_item";
constexpr const char* kSkill = "upgrade_skill";
using K = UpgradeValueKind;

// A flat price of MgrData.
template <int32_t MgrData::*Price>
int32_t Flat(const MgrData& data) {
    // The member is a template argument, so each instance is an ordinary function whose address
    // fits UpgradeSpec::price.
    return data.*Price;
}

// A level property of World, read and raised by one.
template <int32_t (World::*Get)() const>
int32_t Read(const World& world) {
    return (world.*Get)();
}
// Entries pass the same World name twice: the first parameter's type selects the const getter, the
// second's the setter taking an int32_t. A level of 3 is written back as 4.
template <int32_t (World::*Get)() const, void (World::*Set)(int32_t)>
void Raise(World& world) {
    (world.*Set)((world.*Get)() + 1);
}

}  // namespace

// clang-format off
const UpgradeSpec UpgradeSpec::kArmor{&Read<&World::LevelArmor>, &Raise<&World::LevelArmor, &World::LevelArmor>,
    1, false, &Flat<&MgrData::price_Armor>, false, kCombat, "armor", "개량된 전투복", K::Plus, 1, 0, false, false};
// The fields after the two level functions run in the order the struct declares them, so a new
// field there has to be added at the same place in each entry.
const UpgradeSpec UpgradeSpec::kBomb{&Read<&World::LevelBomb>, &Raise<&World::LevelBomb, &World::LevelBomb>,
    10, true, &Flat<&MgrData::price_Bomb>, false, kCombat, "bomb", "수류탄", K::Plus, 100, 0, false, false};
const UpgradeSpec UpgradeSpec::kKnife{&Read<&World::LevelKnife>, &Raise<&World::LevelKnife, &World::LevelKnife>,
    3, true, &Flat<&MgrData::price_Knife>, false, kCombat, "knife", "나이프", K::Plus, 1, 0, false, false};
const UpgradeSpec UpgradeSpec::kCan{&Read<&World::LevelCan>, &Raise<&World::LevelCan, &World::LevelCan>,
    10, true, &Flat<&MgrData::price_Can>, false, kCombat, "can", "각성제", K::Plus, 3, 0, false, false};
const UpgradeSpec UpgradeSpec::kCom{&Read<&World::LevelCompensator>,
    &Raise<&World::LevelCompensator, &World::LevelCompensator>,
    10, true, &Flat<&MgrData::price_Com>, false, kCombat, "compensator", "보정기", K::Plus, 5, 0, false, true};
const UpgradeSpec UpgradeSpec::kGrip{&Read<&World::LevelGrip>, &Raise<&World::LevelGrip, &World::LevelGrip>,
    10, true, &Flat<&MgrData::price_Grip>, false, kCombat, "grip", "수직손잡이", K::Plus, 2, 0, false, false};
const UpgradeSpec UpgradeSpec::kMagazine{&Read<&World::LevelMagazine>,
    &Raise<&World::LevelMagazine, &World::LevelMagazine>,
    10, true, &Flat<&MgrData::price_Mag>, false, kCombat, "magazine", "대형탄창", K::Plus, 2, 0, false, false};
const UpgradeSpec UpgradeSpec::kWeapon{&Read<&World::LevelBestWeapon>,
    &Raise<&World::LevelBestWeapon, &World::LevelBestWeapon>,
    8, true, &Flat<&MgrData::price_BestWeapon>, false, kSkill, "best_weapon", "전략적인 전투", K::Plus, 100, 0,
    false, false};
// The only entry in seconds and with a start value: by default level 0 stands for 1 second and
// level 10 for 11.
const UpgradeSpec UpgradeSpec::kBrain{&Read<&World::LevelBrain>, &Raise<&World::LevelBrain, &World::LevelBrain>,
    10, true, &Flat<&MgrData::price_Brain>, false, kSkill, "brain", "기억력 강화", K::Seconds, 1, 1, false, false};
// Maximum 3 gives the levels 0 to 3, one for each of the four pictures the tab builds.
const UpgradeSpec UpgradeSpec::kCar{&Read<&World::LevelCar>, &Raise<&World::LevelCar, &World::LevelCar>,
    3, true, &Flat<&MgrData::price_Car>, false, kSkill, "car", "차량 교체", K::Plus, 33, 0, false, true};
// The count of books serves as the level. The lambda captures nothing, so it converts to the plain
// function pointer the struct holds.
const UpgradeSpec UpgradeSpec::kBook{&Read<&World::CountBattleBook>,
    &Raise<&World::CountBattleBook, &World::CountBattleBook>,
    200, false, [](const MgrData& d) { return d.GetPrice_BattleBook(); }, true, kSkill, "battle_book", "전투교본",
    K::Plus, 2, 0, true, false};
// The four searches raise through World's own upgrade call with a step of 1, not through the
// getter and setter pair, so whatever that call does besides is kept.
const UpgradeSpec UpgradeSpec::kFindFood{&Read<&World::LevelFindFood>, [](World& w) { w.UpgradeFindFood(1); },
    10, true, [](const MgrData& d) { return d.GetPrice_FindFood(); }, true, kSkill, "find_food", "식량 찾기",
    K::Percent, 100, 0, true, false};
const UpgradeSpec UpgradeSpec::kFindWater{&Read<&World::LevelFindWater>, [](World& w) { w.UpgradeFindWater(1); },
    10, true, [](const MgrData& d) { return d.GetPrice_FindWater(); }, true, kSkill, "find_water", "식수 찾기",
    K::Percent, 100, 0, true, false};
const UpgradeSpec UpgradeSpec::kFindWood{&Read<&World::LevelFindWood>, [](World& w) { w.UpgradeFindWood(1); },
    10, true, [](const MgrData& d) { return d.GetPrice_FindWood(); }, true, kSkill, "find_wood", "자재 찾기",
    K::Percent, 100, 0, true, false};
const UpgradeSpec UpgradeSpec::kFindParts{&Read<&World::LevelFindParts>, [](World& w) { w.UpgradeFindParts(1); },
    10, true, [](const MgrData& d) { return d.GetPrice_FindParts(); }, true, kSkill, "find_parts", "파츠 찾기",
    K::Percent, 100, 0, true, false};
// clang-format on

std::string UpgradeShop::Detail(int32_t level, int32_t cost) {
    // Both values are numbers, so nothing needs escaping; level 4 at cost 500 gives
    // {"level":4,"cost":500}.
    return R"({"level":)" + std::to_string(level) + R"(,"cost":)" + std::to_string(cost) + "}";
}

UpgradeOutcome UpgradeShop::Buy(const UpgradeSpec& spec, int32_t maximum, int32_t price,
                                const std::function<void()>& refresh) {
    // Played ahead of the checks, so a click that buys nothing is heard too.
    SortieUi::Play(kBuySound);
    World* world = World::Instance();
    // The comparison is "at least", so a level already beyond the cap is not sold further. A
    // missing World gives the same outcome.
    if (world == nullptr || spec.level(*world) >= maximum) {
        return UpgradeOutcome::AtMaximum;
    }
    // Needed for the toasts only; without it a purchase still goes through, silently.
    GameManager* manager = GameManager::Instance();
    // Caps equal to the price are enough: 500 caps at a price of 500 leave 0.
    if (world->CountCap() < price) {
        SortieUi::Play(SortieUi::kWarning);
        if (manager != nullptr) {
            manager->BottomWarringToast(platform::Localization::Current().Translate(kShortTerm));
        }
        return UpgradeOutcome::ShortOfCaps;
    }
    // The order decides what refresh sees: the reduced caps in this branch, the unreduced ones in
    // the other. The price is a copy, so a refresh that works out the row's next price does not
    // alter the amount paid.
    if (spec.paysFirst) {
        world->CountCap(world->CountCap() - price);
        spec.raise(*world);
        refresh();
    } else {
        spec.raise(*world);
        refresh();
        world->CountCap(world->CountCap() - price);
    }
    // The level is read again after the raise, so the event carries the new one.
    ServerEventLogger::Log(spec.eventType, spec.category, Detail(spec.level(*world), price));
    if (manager != nullptr) {
        manager->MiddleToastWithVaule(kRaisedTerm,
                                      platform::Localization::Current().Translate(spec.toastTerm), false);
    }
    // Saved last, when level and caps have both changed, so the save cannot hold one without the
    // other.
    world->SaveData();
    return UpgradeOutcome::Bought;
}
