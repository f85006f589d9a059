#pragma once

#include <cstdint>
#include <functional>
#include <string>

class World;
class MgrData;

// How a row's value line reads: plus-values, a percent, or seconds.
enum class UpgradeValueKind { Plus, Percent, Seconds };

// One upgrade the shop sells: the World level it reads and raises, its maximum, its price rule, the
// event it reports, the toast term, and the defaults of the values its row may configure.
struct UpgradeSpec {
    int32_t (*level)(const World&);
    // One level up, through the level's World property or call.
    void (*raise)(World&);
    int32_t maxLevel;
    // Whether the row's configured maximum stands in for maxLevel.
    bool configurableMax;
    int32_t (*price)(const MgrData&);
    // Level-dependent prices are worked out again at every refresh and shown.
    bool levelPriced;
    const char* eventType;
    const char* category;
    const char* toastTerm;
    UpgradeValueKind valueKind;
    int32_t addValue;
    int32_t startValue;
    // Pays before raising (and refreshing); the others raise, refresh, then pay.
    bool paysFirst;
    // At the maximum the next-level text is left as it was.
    bool keepsNextAtMax;

    static const UpgradeSpec kArmor;
    static const UpgradeSpec kBomb;
    static const UpgradeSpec kKnife;
    static const UpgradeSpec kCan;
    static const UpgradeSpec kCom;
    static const UpgradeSpec kGrip;
    static const UpgradeSpec kMagazine;
    static const UpgradeSpec kWeapon;
    static const UpgradeSpec kBrain;
    static const UpgradeSpec kCar;
    static const UpgradeSpec kBook;
    static const UpgradeSpec kFindFood;
    static const UpgradeSpec kFindWater;
    static const UpgradeSpec kFindWood;
    static const UpgradeSpec kFindParts;
};

// What a purchase did.
enum class UpgradeOutcome { AtMaximum, ShortOfCaps, Bought };

// The purchase every upgrade row makes.
class UpgradeShop {
public:
    static constexpr const char* kBuySound = "survivor_sfx_levelup_bonus_upgrade";
    static constexpr const char* kShortTerm = "병뚜껑이 부족합니다.";
    static constexpr const char* kRaisedTerm = "{[value01]} 레벨이 상승하였습니다.";

    // Plays the purchase sound; below the maximum and with the caps for the price, raises the level by
    // one and pays, in the order the entry's `paysFirst` sets (refresh runs between the two), reports the
    // event with the level after and the caps paid, shows the toast naming the term's translation and saves.
    // Short of caps: the warning sound and toast, nothing else.
    static UpgradeOutcome Buy(const UpgradeSpec& spec, int32_t maximum, int32_t price,
                              const std::function<void()>& refresh);
    // {"level":<level>,"cost":<cost>}
    static std::string Detail(int32_t level, int32_t cost);
};
