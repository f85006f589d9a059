#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world_map/store/ListItem_Bullet_Type.h"
#include "world_map/store/ListItem_Item_Type.h"
#include "world_map/store/StoreItem_Type.h"

class World;

// What the store offers, as one table: for each kind of goods its price kind, its cooldown key (advert
// goods), how its amount is found, what it adds and the toast that says so; and the entries of the item
// and bullet tabs, each checked before it is shown.
class StoreCatalog {
public:
    static constexpr int32_t kMaxValue = 1'000'000;
    static constexpr int32_t kMinWaitMinutes = 1;
    static constexpr std::string_view kSharedAdKey = "startTime_item_ad";
    static constexpr const char* kFullTerm = "창고가 가득 차서 더 받을 수 없습니다.";
    static constexpr const char* kPackTerm = "생필품 박스를 획득했습니다.";
    static constexpr int32_t kBoostMinutes = 20;

    enum class Grant { Counter, Food, Water, Pack, ExpBoost, BulletBoost };

    struct Goods {
        StoreItem_Type type;
        ListItem_Item_Type kind;
        Grant grant;
        // Counter goods: adds to the counter through its setter, saturating.
        void (*add)(World&, int32_t) = nullptr;
        const char* term = "";
        // Food, water and the pack: the share of the capacity (1 fills it); boosts: the multiplier.
        float share = 0.f;
        int32_t multiplier = 0;
        std::string_view key = {};
        bool buildingBadge = false;
    };

    struct ItemEntry {
        StoreItem_Type type;
        int32_t price = 0;
        int32_t amount = 0;
        int32_t waitTime = 30;
        std::string term;
    };

    struct BulletEntry {
        ListItem_Bullet_Type type = ListItem_Bullet_Type::Ad;
        int32_t amount = 0;
        int32_t amount02 = 0;
        int32_t waitTime = 30;
        std::string term;
    };

    // The goods of a wired kind; none for an unknown value and for the advert armour, which is not offered.
    static std::optional<Goods> Of(StoreItem_Type type);
    // The amount one purchase gives with the current capacities: the capacity shares as single-precision
    // products truncated toward zero, the configured amount otherwise.
    static int32_t GrantAmount(const Goods& goods, int32_t configured, const World& world);
    // Whether the goods would add nothing: food or water at capacity, the pack with both at capacity.
    static bool Full(const Goods& goods, const World& world);
    // Applies the goods (counters saturate, food and water fill up to the capacity), shows the toast naming
    // what was added, checks the building badge, starts a boost and refreshes its widget, saves.
    static void Apply(const Goods& goods, int32_t amount, World& world);
    // Takes the price in its kind and applies the goods as one step; false (nothing taken) when the
    // balance is short.
    static bool Purchase(const Goods& goods, int32_t price, int32_t amount, World& world);

    static const std::vector<ItemEntry>& ItemTab();
    static const std::vector<BulletEntry>& BulletTab();

    // Known kinds, amounts within 0 to 1 000 000 and a wait of a minute at least; otherwise false, logged.
    static bool Valid(const ItemEntry& entry);
    static bool Valid(const BulletEntry& entry);
    static bool InRange(int32_t value) { return value >= 0 && value <= kMaxValue; }

private:
    static bool Balance(ListItem_Item_Type kind, int32_t price, World& world, bool take);
};
