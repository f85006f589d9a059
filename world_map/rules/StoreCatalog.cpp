/*
 * Turns a purchase or an advert reward into changes of World. A static table holds one Goods row
 * per item on offer; Of looks a row up, GrantAmount works out its amount, and Purchase takes the
 * price through Balance before Apply adds the goods, shows the toast and saves. The tabs hold
 * prices and configured amounts apart from that table, linked only by the StoreItem_Type value, so
 * an item needs a row in both to be shown and granted. Food and water stop at their capacity,
 * while counters stop only at the int32_t range.
 */
#include "world_map/rules/StoreCatalog.h"

#include <algorithm>
#include <string>

#include "game_state/loading/GameManager.h"
#include "game_state/time/MgrTime.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/ILobbyBadges.h"
#include "title_lobby/lobby/LobbyController.h"
#include "world_map/rules/Saturating.h"

namespace {

using T = StoreItem_Type;
using K = ListItem_Item_Type;
using G = StoreCatalog::Grant;

// Getter and setter are overloads of one name, such as CountWood() and CountWood(int32_t); the
// template's parameter types pick the right one. Each instance is a plain function, so its address
// fits Goods::add. The sum saturates: 2147483600 plus 100 is stored as 2147483647.
template <int32_t (World::*Get)() const, void (World::*Set)(int32_t)>
void Add(World& world, int32_t amount) {
    (world.*Set)(SaturatingAdd((world.*Get)(), amount));
}

// These terms are shared by the cap, advert and VIP rows of an item. Toast passes the number
// separately, so the placeholder must stay in the text.
constexpr const char* kFood = "식량 {[value01]}개를 획득했습니다.";
constexpr const char* kWater = "식수 {[value01]}개를 획득했습니다.";
constexpr const char* kWood = "자재 {[value01]}개를 획득했습니다.";
constexpr const char* kFence = "철조망 {[value01]}개를 획득했습니다.";
constexpr const char* kArmor = "전투복 {[value01]}개를 획득했습니다.";
constexpr const char* kBomb = "수류탄 {[value01]}개를 획득했습니다.";
constexpr const char* kKnife = "나이프 {[value01]}개를 획득했습니다.";
constexpr const char* kCan = "각성제 {[value01]}개를 획득했습니다.";
constexpr const char* kCompensator = "보정기 {[value01]}개를 획득했습니다.";
constexpr const char* kScope = "레이져 스코프 {[value01]}개를 획득했습니다.";
constexpr const char* kMag = "대형 탄창 {[value01]}개를 획득했습니다.";
constexpr const char* kGrip = "수직 손잡이 {[value01]}개를 획득했습니다.";
constexpr const char* kSerum = "백신 {[value01]}개를 획득했습니다.";
// Here the value is the row's multiplier, not an amount added to a stock.
constexpr const char* kExp = "생존자 경험치 Exp {[value01]}배가 적용됩니다.";
constexpr const char* kBulletTime = "생존 {[value01]}일 동안 강화 총알 무한 사용";
constexpr std::string_view kShared = StoreCatalog::kSharedAdKey;

using Goods = StoreCatalog::Goods;

// Share and multiplier stay 0 because Apply does not read them for counters. The badge flag is for
// goods whose gain should make Apply recheck the building badge.
Goods Counter(T type, K kind, void (*add)(World&, int32_t), const char* term, std::string_view key = {},
              bool badge = false) {
    return Goods{type, kind, G::Counter, add, term, 0.f, 0, key, badge};
}

// The add pointer stays null, so a row made here must not use Grant::Counter, the one case in
// which Apply calls it.
Goods Share(T type, K kind, G grant, const char* term, float share, std::string_view key = {}) {
    return Goods{type, kind, grant, nullptr, term, share, 0, key, false};
}

Goods Boost(T type, K kind, G grant, const char* term, int32_t multiplier, std::string_view key = {}) {
    return Goods{type, kind, grant, nullptr, term, 0.f, multiplier, key, false};
}

// Built on the first call and kept for the program's life. The adders are declared ahead of kTable
// because its rows copy their addresses.
const std::vector<Goods>& Table() {
    static const auto wood = &Add<&World::CountWood, &World::CountWood>;
    static const auto fence = &Add<&World::CountFence, &World::CountFence>;
    static const auto armor = &Add<&World::CountArmor, &World::CountArmor>;
    static const auto bomb = &Add<&World::CountBomb, &World::CountBomb>;
    static const auto knife = &Add<&World::CountKnife, &World::CountKnife>;
    static const auto can = &Add<&World::CountCan, &World::CountCan>;
    static const auto compensator = &Add<&World::CountCompensator, &World::CountCompensator>;
    static const auto scope = &Add<&World::CountScope, &World::CountScope>;
    static const auto mag = &Add<&World::CountMagazine, &World::CountMagazine>;
    static const auto grip = &Add<&World::CountGrip, &World::CountGrip>;
    static const auto serum = &Add<&World::CountSerum, &World::CountSerum>;
    // Each type may appear once: Of returns the first match, so a second row would never be
    // reached. Advert rows with kShared carry one common cooldown key, while food, water and
    // experience adverts each have their own.
    static const std::vector<Goods> kTable = {
        Share(T::Cap_Food, K::Cap, G::Food, kFood, 1.f),
        Share(T::Cap_Water, K::Cap, G::Water, kWater, 1.f),
        Counter(T::Cap_Wood, K::Cap, wood, kWood, {}, true),
        Counter(T::Cap_Fence, K::Cap, fence, kFence, {}, true),
        Counter(T::Cap_Armor, K::Cap, armor, kArmor),
        Counter(T::Cap_Bomb, K::Cap, bomb, kBomb),
        Counter(T::Cap_Knife, K::Cap, knife, kKnife),
        Counter(T::Cap_Can, K::Cap, can, kCan),
        Counter(T::Cap_Compensator, K::Cap, compensator, kCompensator),
        Counter(T::Cap_Scope, K::Cap, scope, kScope),
        Counter(T::Cap_Mag, K::Cap, mag, kMag),
        Counter(T::Cap_Grip, K::Cap, grip, kGrip),
        Share(T::Ad_Food, K::Ad, G::Food, kFood, 0.2f, "startTime_item_Ad_Food"),
        Share(T::Ad_Water, K::Ad, G::Water, kWater, 0.2f, "startTime_item_Ad_Water"),
        Counter(T::Ad_Wood, K::Ad, wood, kWood, kShared, true),
        Counter(T::Ad_Fence, K::Ad, fence, kFence, kShared, true),
        Counter(T::Ad_Bomb, K::Ad, bomb, kBomb, kShared),
        Counter(T::Ad_Knife, K::Ad, knife, kKnife, kShared),
        Counter(T::Ad_Can, K::Ad, can, kCan, kShared),
        Counter(T::Ad_Compensator, K::Ad, compensator, kCompensator, kShared),
        Counter(T::Ad_Scope, K::Ad, scope, kScope, kShared),
        Counter(T::Ad_Grip, K::Ad, grip, kGrip, kShared),
        Counter(T::Ad_Mag, K::Ad, mag, kMag, kShared),
        Boost(T::Ad_Exp, K::Ad, G::ExpBoost, kExp, 2, "startTime_item_Ad_Exp"),
        Boost(T::Bullet_ExpX3, K::Bullet, G::ExpBoost, kExp, 3),
        Counter(T::Cap_Serum, K::Cap, serum, kSerum),
        Share(T::Vip_Pack_01, K::Vip, G::Pack, StoreCatalog::kPackTerm, 0.3f),
        Counter(T::Cap_BronzeItem01, K::Cap, &Add<&World::CountUpgradeItem01, &World::CountUpgradeItem01>,
                "브론즈 뱃지 {[value01]}개를 획득했습니다."),
        Counter(T::Cap_SiverItem02, K::Cap, &Add<&World::CountUpgradeItem02, &World::CountUpgradeItem02>,
                "실버 뱃지 {[value01]}개를 획득했습니다."),
        Counter(T::Cap_GoldItem03, K::Cap, &Add<&World::CountUpgradeItem03, &World::CountUpgradeItem03>,
                "골드 뱃지 {[value01]}개를 획득했습니다."),
        Counter(T::Vip_Fence, K::Vip, fence, kFence, {}, true),
        Counter(T::Vip_Serum, K::Vip, serum, kSerum),
        Boost(T::Vip_ExpX2, K::Vip, G::ExpBoost, kExp, 2),
        Boost(T::Vip_BulletTimeX7, K::Vip, G::BulletBoost, kBulletTime, MgrTime::kBulletBuffDays),
        Counter(T::Bullet_Cap, K::Bullet, &Add<&World::CountCap, &World::CountCap>,
                "병뚜껑 {[value01]}개를 획득했습니다."),
        Counter(T::Cap_Fuel, K::Cap, &Add<&World::CountFuel, &World::CountFuel>,
                "가솔린 {[value01]}개를 획득했습니다."),
    };
    return kTable;
}

// The fraction is dropped, not rounded: a share of 0.2 of capacity 104 is 20.8 and gives 20, and
// of capacity 4 it gives 0.
int32_t Truncated(float share, int32_t capacity) {
    return static_cast<int32_t>(share * static_cast<float>(capacity));
}

// A stock above its capacity, such as 120 of 100, gives 0 instead of -20. Without the clamp,
// Apply's std::min would pick the negative number and pass it to AddFood or AddWater.
int32_t Room(int32_t stock, int32_t capacity) {
    return std::max(0, capacity - stock);
}

// Without a game manager the message is skipped, and the grant around it still goes through.
void Toast(const char* term, const std::string& value) {
    if (GameManager* manager = GameManager::Instance()) {
        manager->MiddleToastWithVaule(term, value, false);
    }
}

// Anything but ExpBoost is taken as the bullet boost, so Apply calls this for those two grants
// only. The buff starts before its widget is told to set its data. Timer and lobby are tested
// separately, so a missing lobby does not stop the buff.
void StartBoost(const Goods& goods) {
    MgrTime* time = MgrTime::Instance();
    LobbyController* lobby = LobbyController::Instance();
    if (goods.grant == G::ExpBoost) {
        if (time != nullptr) {
            time->StartExpBuff(goods.multiplier, StoreCatalog::kBoostMinutes);
        }
        if (CtrExpBuff* widget = lobby != nullptr ? lobby->ctrExpBuff_.get() : nullptr) {
            widget->SetData();
        }
    } else {
        if (time != nullptr) {
            // The call takes no length; the row's multiplier, set from kBulletBuffDays, serves
            // only the toast.
            time->StartBulletBuff();
        }
        if (CtrBulletBuff* widget = lobby != nullptr ? lobby->ctrBulletBuff.get() : nullptr) {
            widget->SetData();
        }
    }
}

}  // namespace

// The row is returned as a copy, which stays usable on its own because its term and key point to
// string literals.
std::optional<StoreCatalog::Goods> StoreCatalog::Of(StoreItem_Type type) {
    for (const Goods& goods : Table()) {
        if (goods.type == type) {
            return goods;
        }
    }
    return std::nullopt;
}

int32_t StoreCatalog::GrantAmount(const Goods& goods, int32_t configured, const World& world) {
    switch (goods.grant) {
        case G::Food:
            // The share is of the whole capacity, not of the free room: capacity 200 at 0.2 gives
            // 40 even with room for 10. Apply makes the cut to the room.
            return Truncated(goods.share, world.TotalCountFood());
        case G::Water:
            return Truncated(goods.share, world.TotalCountWater());
        default:
            // The pack and the boosts also land here, with a configured 0 in their tab rows; Apply
            // takes their effect from share or multiplier instead.
            return configured;
    }
}

bool StoreCatalog::Full(const Goods& goods, const World& world) {
    const bool food = Room(world.CountFood(), world.TotalCountFood()) == 0;
    const bool water = Room(world.CountWater(), world.TotalCountWater()) == 0;
    switch (goods.grant) {
        case G::Food:
            return food;
        case G::Water:
            return water;
        case G::Pack:
            // One store with room is enough for the pack to be worth giving, hence the "and".
            return food && water;
        default:
            // Counters and boosts have no capacity to reach here.
            return false;
    }
}

void StoreCatalog::Apply(const Goods& goods, int32_t amount, World& world) {
    // Both limits are taken before anything is added, and only the Food and Water cases use them.
    // With 90 of 100 in stock and an amount of 20, toFood is 10, and the toast then names 10 as
    // well.
    const int32_t toFood = std::min(amount, Room(world.CountFood(), world.TotalCountFood()));
    const int32_t toWater = std::min(amount, Room(world.CountWater(), world.TotalCountWater()));
    switch (goods.grant) {
        case G::Counter:
            goods.add(world, amount);
            Toast(goods.term, std::to_string(amount));
            break;
        case G::Food:
            world.AddFood(toFood);
            Toast(goods.term, std::to_string(toFood));
            break;
        case G::Water:
            world.AddWater(toWater);
            Toast(goods.term, std::to_string(toWater));
            break;
        // The amount argument is ignored. Each half has its own share and its own limit: with food
        // at 85 of 100, the 0.3 share is 30 but only 15 is added, whatever happens to the water.
        case G::Pack: {
            world.AddFood(std::min(Truncated(goods.share, world.TotalCountFood()),
                                   Room(world.CountFood(), world.TotalCountFood())));
            world.AddWater(std::min(Truncated(goods.share, world.TotalCountWater()),
                                    Room(world.CountWater(), world.TotalCountWater())));
            if (GameManager* manager = GameManager::Instance()) {
                // The pack's term has no placeholder, so it is translated here and shown without a
                // value.
                manager->MiddleToast(platform::Localization::Current().Translate(goods.term), false);
            }
            break;
        }
        case G::ExpBoost:
        case G::BulletBoost:
            Toast(goods.term, std::to_string(goods.multiplier));
            StartBoost(goods);
            break;
    }
    // Runs after the switch so that the badge check comes once the new wood or fence is in stock.
    if (goods.buildingBadge) {
        if (ILobbyBadges* badges = ILobbyBadges::slot.get()) {
            badges->Check_UpgradeBuilding();
        }
    }
    // Purchase pays before it calls Apply, so this one save follows both the payment and the
    // goods.
    world.SaveData();
}

// With take false this only tells whether the price can be paid; with take true it also subtracts
// it. The price must be 0 or more, which Valid checks for tab entries, since subtracting a
// negative price would raise the balance.
bool StoreCatalog::Balance(ListItem_Item_Type kind, int32_t price, World& world, bool take) {
    switch (kind) {
        case K::Cap:
            // A balance equal to the price is enough and ends at 0; the two other currencies
            // compare the same way.
            if (world.CountCap() < price) {
                return false;
            }
            if (take) {
                world.CountCap(world.CountCap() - price);
            }
            return true;
        case K::Bullet:
            if (world.CountBullet() < price) {
                return false;
            }
            if (take) {
                world.CountBullet(world.CountBullet() - price);
            }
            return true;
        case K::Vip:
            if (world.PointVip() < price) {
                return false;
            }
            if (take) {
                world.PointVip(world.PointVip() - price);
            }
            return true;
        // Adverts have no balance to draw on, so Purchase refuses their goods and they can be
        // granted only by calling Apply directly.
        case K::Ad:
            return false;
    }
    return false;
}

bool StoreCatalog::Purchase(const Goods& goods, int32_t price, int32_t amount, World& world) {
    // Payment comes first, and a refusal returns before Apply, so a short balance causes no grant,
    // toast or save.
    if (!Balance(goods.kind, price, world, true)) {
        return false;
    }
    Apply(goods, amount, world);
    return true;
}

// Columns are type, price, amount, wait in minutes and term. The currency is not here but in the
// Goods row's kind: 5 for Vip_Fence means VIP points. Food and water have amount 0 because
// GrantAmount derives it, and their terms take a count. Most other terms spell the number out, so
// a changed amount, such as the 100 of Cap_Wood, needs its term changed too.
const std::vector<StoreCatalog::ItemEntry>& StoreCatalog::ItemTab() {
    static const std::vector<ItemEntry> kTab = {
        {T::Cap_Food, 50, 0, 30, "식량 {[count]}개"},
        {T::Cap_Water, 50, 0, 30, "식수 {[count]}개"},
        {T::Ad_Food, 0, 0, 30, "식량 {[count]}개"},
        {T::Ad_Water, 0, 0, 30, "식수 {[count]}개"},
        {T::Cap_Wood, 30, 100, 30, "자재 100개"},
        {T::Ad_Wood, 0, 20, 30, "자재 20개"},
        {T::Cap_Fence, 30, 100, 30, "철조망 100개"},
        {T::Ad_Fence, 0, 20, 30, "철조망 20개"},
        {T::Cap_Armor, 20, 1, 30, "전투복 1개"},
        {T::Cap_Bomb, 20, 1, 30, "수류탄 1개"},
        {T::Ad_Bomb, 0, 1, 30, "수류탄 1개"},
        {T::Cap_Knife, 20, 1, 30, "나이프 1개"},
        {T::Ad_Knife, 0, 1, 30, "나이프 1개"},
        {T::Cap_Can, 20, 1, 30, "각성제 1개"},
        {T::Ad_Can, 0, 1, 30, "각성제 1개"},
        {T::Cap_Compensator, 20, 1, 30, "보정기 1개"},
        {T::Ad_Compensator, 0, 1, 30, "보정기 1개"},
        {T::Cap_Scope, 20, 1, 30, "레이져 스코프 1개"},
        {T::Ad_Scope, 0, 1, 30, "레이져 스코프 1개"},
        {T::Cap_Mag, 20, 1, 30, "대형 탄창 1개"},
        {T::Ad_Mag, 0, 1, 30, "대형 탄창 1개"},
        {T::Cap_Grip, 20, 1, 30, "수직 손잡이 1개"},
        {T::Ad_Grip, 0, 1, 30, "수직 손잡이 1개"},
        {T::Ad_Exp, 0, 0, 30, "경험치 2배"},
        {T::Bullet_ExpX3, 100, 0, 30, "경험치 3배"},
        {T::Cap_Serum, 40, 1, 30, "백신 1개"},
        {T::Vip_Pack_01, 10, 0, 30, "생필품 박스"},
        {T::Cap_BronzeItem01, 30, 1, 30, "브론즈 뱃지 1개"},
        {T::Cap_SiverItem02, 60, 1, 30, "실버 뱃지 1개"},
        {T::Cap_GoldItem03, 120, 1, 30, "골드 뱃지 1개"},
        {T::Vip_Fence, 5, 50, 30, "철조망 50개"},
        {T::Vip_Serum, 5, 1, 30, "백신 1개"},
        {T::Vip_ExpX2, 5, 0, 30, "경험치 2배"},
        {T::Vip_BulletTimeX7, 30, 0, 30, "강화 총알 무한 7일"},
        {T::Bullet_Cap, 50, 10, 30, "병뚜껑 10개"},
        {T::Cap_Fuel, 20, 10, 30, "가솔린 10개"},
    };
    return kTab;
}

// Bullet entries have no Goods row and do not pass through Of or Apply.
const std::vector<StoreCatalog::BulletEntry>& StoreCatalog::BulletTab() {
    static const std::vector<BulletEntry> kTab = {
        {ListItem_Bullet_Type::Ad, 20, 10, 30, "강화 총알 {[count]}개"},
        {ListItem_Bullet_Type::Free, 0, 0, 30, "무료 강화 총알"},
    };
    return kTab;
}

bool StoreCatalog::Valid(const ItemEntry& entry) {
    // Of also rejects types without a Goods row. An amount of 0 must pass, since food, water, the
    // pack and the boosts are listed with it; a wait of 0 does not.
    if (Of(entry.type) && InRange(entry.price) && InRange(entry.amount) &&
        entry.waitTime >= kMinWaitMinutes) {
        return true;
    }
    platform::Log::Warning("[Store] an item entry is out of range or not offered and is not shown: \"" +
                           entry.term + "\"");
    return false;
}

bool StoreCatalog::Valid(const BulletEntry& entry) {
    // The type is compared explicitly because an enum variable can hold a number that matches no
    // enumerator.
    const bool known = entry.type == ListItem_Bullet_Type::Ad || entry.type == ListItem_Bullet_Type::Free;
    if (known && InRange(entry.amount) && InRange(entry.amount02) && entry.waitTime >= kMinWaitMinutes) {
        return true;
    }
    platform::Log::Warning("[Store] a bullet entry is out of range and is not shown: \"" + entry.term + "\"");
    return false;
}
