#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "framework/network/NetworkManager.h"
#include "game_state/data/MgrData.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/world/World.h"
#include "platform/tasks/Task.h"
#include "platform/text/Json.h"
#include "tests/support/ScriptedAccount.h"
#include "tests/world_map/store/StoreFixture.h"
#include "title_lobby/lobby/MgrNewItems.h"
#include "tools/fake_server/FakeAccountBook.h"
#include "tools/fake_server/FakeAccountRoutes.h"
#include "tools/fake_server/FakeRequest.h"
#include "world_map/store/upgrade/ListItem_Upgrade.h"
#include "world_map/store/upgrade/ListItem_Upgrade_Armor.h"
#include "world_map/store/upgrade/ListItem_Upgrade_Book.h"
#include "world_map/store/upgrade/ListItem_Upgrade_Car.h"
#include "world_map/store/upgrade/ListItem_Upgrade_FindItem.h"

namespace campz::test {
namespace {

using Entry = ServerEventLogger::EventEntry;

// The store opened on its upgrade tab, over a world whose saves are kept.
class UpgradeShop : public StoreFixture {
protected:
    UpgradeShop() {
        world().bStart = true;
        world().InitializeData();
    }

    void Open() {
        OpenLobby();
        lobby().OpenStore(1, false);
        driver().Run(30);
    }
    // Hides and shows the tab again.
    void Reshow() {
        store().ButtonAction(2);
        store().ButtonAction(1);
        driver().Step();
    }
    template <class Row = ListItem_Upgrade>
    Row& RowNamed(const std::string& name) {
        platform::GameObject* row = InStore("contentObject/PanelStore_Upgrade/" + name);
        EXPECT_NE(row, nullptr) << name;
        return *row->GetComponent<Row>();
    }
    static std::string TextOf(const platform::Ref<platform::Text>& text) { return text->text(); }
    static bool Shown(const platform::Ref<platform::GameObject>& object) { return object->activeSelf(); }

    std::vector<Entry> Events() {
        std::vector<Entry> upgrades;
        for (const Entry& entry : ServerEventLogger::Instance()->QueuedEvents()) {
            if (entry.event_type.rfind("upgrade_", 0) == 0) {
                upgrades.push_back(entry);
            }
        }
        return upgrades;
    }
    std::optional<GameData::WorldData> Saved() {
        return UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
    }
    bool Toast(const std::string& text) { return !driver().Lines(text).empty(); }
};

struct Member {
    std::string row;
    std::function<void(World&, int32_t)> setLevel;
    std::function<int32_t(const World&)> level;
    int32_t maximum;
    int32_t price;  // at the level one below the maximum
    std::string eventType;
    std::string category;
    std::string term;
    bool paysFirst;
};

std::vector<Member> Members() {
    const char* combat = "upgrade_combat_item";
    const char* skill = "upgrade_skill";
    return {
        {"upgradeArmor", [](World& w, int32_t l) { w.LevelArmor(l); },
         [](const World& w) { return w.LevelArmor(); }, 1, 500, combat, "armor", "개량된 전투복", false},
        {"upgradeBomb", [](World& w, int32_t l) { w.LevelBomb(l); },
         [](const World& w) { return w.LevelBomb(); }, 10, 100, combat, "bomb", "수류탄", false},
        {"upgradeKnife", [](World& w, int32_t l) { w.LevelKnife(l); },
         [](const World& w) { return w.LevelKnife(); }, 3, 200, combat, "knife", "나이프", false},
        {"upgradeCan", [](World& w, int32_t l) { w.LevelCan(l); },
         [](const World& w) { return w.LevelCan(); }, 10, 100, combat, "can", "각성제", false},
        {"upgradeCom", [](World& w, int32_t l) { w.LevelCompensator(l); },
         [](const World& w) { return w.LevelCompensator(); }, 10, 100, combat, "compensator", "보정기",
         false},
        {"upgradeGrip", [](World& w, int32_t l) { w.LevelGrip(l); },
         [](const World& w) { return w.LevelGrip(); }, 10, 100, combat, "grip", "수직손잡이", false},
        {"upgradeMagazine", [](World& w, int32_t l) { w.LevelMagazine(l); },
         [](const World& w) { return w.LevelMagazine(); }, 10, 100, combat, "magazine", "대형탄창", false},
        {"upgradeWeapon", [](World& w, int32_t l) { w.LevelBestWeapon(l); },
         [](const World& w) { return w.LevelBestWeapon(); }, 8, 200, skill, "best_weapon", "전략적인 전투",
         false},
        {"upgradeBrain", [](World& w, int32_t l) { w.LevelBrain(l); },
         [](const World& w) { return w.LevelBrain(); }, 10, 100, skill, "brain", "기억력 강화", false},
        {"upgradeCar", [](World& w, int32_t l) { w.LevelCar(l); },
         [](const World& w) { return w.LevelCar(); }, 3, 300, skill, "car", "차량 교체", false},
        {"upgradeBook", [](World& w, int32_t l) { w.CountBattleBook(l); },
         [](const World& w) { return w.CountBattleBook(); }, 200, 5 * 199 + 5, skill, "battle_book",
         "전투교본", true},
        {"upgradeFind0", [](World& w, int32_t l) { w.LevelFindFood(l); },
         [](const World& w) { return w.LevelFindFood(); }, 10, 50, skill, "find_food", "식량 찾기", true},
        {"upgradeFind1", [](World& w, int32_t l) { w.LevelFindWater(l); },
         [](const World& w) { return w.LevelFindWater(); }, 10, 50, skill, "find_water", "식수 찾기", true},
        {"upgradeFind2", [](World& w, int32_t l) { w.LevelFindWood(l); },
         [](const World& w) { return w.LevelFindWood(); }, 10, 70, skill, "find_wood", "자재 찾기", true},
        {"upgradeFind3", [](World& w, int32_t l) { w.LevelFindParts(l); },
         [](const World& w) { return w.LevelFindParts(); }, 10, 100, skill, "find_parts", "파츠 찾기", true},
    };
}

TEST_F(UpgradeShop, EachMemberSellsItsLastLevelAtItsPriceReportsItToastsItAndSaves) {
    Open();
    for (const Member& m : Members()) {
        SCOPED_TRACE(m.row);
        m.setLevel(world(), m.maximum - 1);
        world().CountCap(m.price + 7);
        Reshow();
        ListItem_Upgrade& row = RowNamed(m.row);
        EXPECT_EQ(row.Maximum(), m.maximum);
        EXPECT_EQ(TextOf(row.textCost), std::to_string(m.price));
        const std::size_t events = Events().size();
        SoundsSince();
        const int32_t capsBefore = world().CountCap();
        ASSERT_TRUE(row.objUpgrade->GetComponent<platform::Button>()->Press());
        driver().Step();
        EXPECT_EQ(m.level(world()), m.maximum);
        EXPECT_EQ(world().CountCap(), capsBefore - m.price);
        const std::vector<Entry> after = Events();
        ASSERT_EQ(after.size(), events + 1);
        EXPECT_EQ(after.back(), (Entry{m.eventType, m.category,
                                       R"({"level":)" + std::to_string(m.maximum) + R"(,"cost":)" +
                                           std::to_string(m.price) + "}"}));
        EXPECT_TRUE(Toast("toast middle " + m.term + " 레벨이 상승하였습니다."));
        const std::vector<std::string> sounds = SoundsSince();
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "survivor_sfx_levelup_bonus_upgrade"),
                  sounds.end());
        EXPECT_FALSE(Shown(row.objUpgrade));
        EXPECT_TRUE(Shown(row.objUpgradeMax));
        const auto saved = Saved();
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->countCap, 7);
    }
}

TEST_F(UpgradeShop, TheBookAndSearchRowsPayBeforeTheyRaiseTheOthersAfter) {
    struct Order {
        std::string row;
        std::function<void(World&, int32_t)> setLevel;
        platform::ReactiveProperty<int32_t> World::*levelMirror;
        bool paysFirst;
    };
    const std::vector<Order> orders = {
        {"upgradeBomb", [](World& w, int32_t l) { w.LevelBomb(l); }, &World::LevelBombRp, false},
        {"upgradeBook", [](World& w, int32_t l) { w.CountBattleBook(l); }, &World::CountBattleBookRp, true},
        {"upgradeFind2", [](World& w, int32_t l) { w.LevelFindWood(l); }, &World::LevelFindWoodRp, true},
    };
    Open();
    for (const Order& o : orders) {
        SCOPED_TRACE(o.row);
        o.setLevel(world(), 0);
        world().CountCap(1000);
        std::optional<int32_t> capsWhenRaised;
        bool joined = false;
        const platform::Subscription seen = (world().*o.levelMirror).Subscribe([&](int32_t) {
            if (joined) {
                capsWhenRaised = world().CountCap();
            }
        });
        joined = true;
        RowNamed(o.row).ClickUpgrade();
        ASSERT_TRUE(capsWhenRaised.has_value());
        EXPECT_EQ(*capsWhenRaised < 1000, o.paysFirst);
    }
}

TEST_F(UpgradeShop, BelowTheMaximumARowShowsBothLevelsBothValuesAndTheLevelsPrice) {
    world().LevelBomb(3);
    world().LevelFindFood(2);
    world().LevelBrain(2);
    world().CountBattleBook(4);
    world().LevelArmor(0);
    world().LevelCar(1);
    Open();
    ListItem_Upgrade& bomb = RowNamed("upgradeBomb");
    EXPECT_EQ(TextOf(bomb.textLevel), "Lv.3");
    EXPECT_EQ(TextOf(bomb.textCurrentLevel), "Lv.3");
    EXPECT_EQ(TextOf(bomb.textNextLevel), "Lv.4");
    EXPECT_EQ(TextOf(bomb.textCurrentValue), "수류탄 +400<sprite=1>+500");
    EXPECT_TRUE(Shown(bomb.objUpgrade));
    EXPECT_FALSE(Shown(bomb.objUpgradeMax));
    EXPECT_EQ(TextOf(bomb.textCost), "100");

    ListItem_Upgrade_FindItem& food = RowNamed<ListItem_Upgrade_FindItem>("upgradeFind0");
    EXPECT_EQ(TextOf(food.textCurrentValue), "식량 찾기 200%<sprite=1>300%");
    EXPECT_EQ(TextOf(food.textCost), "15");
    EXPECT_EQ(food.GetLevel(), 2);
    EXPECT_EQ(food.GetPrice(), 15);
    RowNamed<ListItem_Upgrade_FindItem>("upgradeFind3").SetLevel(4);
    EXPECT_EQ(world().LevelFindParts(), 4);
    EXPECT_EQ(world().LevelFindFood(), 2);
    EXPECT_EQ(TextOf(RowNamed("upgradeBrain").textCurrentValue), "기억력 강화 3초<sprite=1>4초");
    ListItem_Upgrade_Book& book = RowNamed<ListItem_Upgrade_Book>("upgradeBook");
    EXPECT_EQ(TextOf(book.textCost), "25");
    EXPECT_TRUE(Shown(book.objArrow));

    ListItem_Upgrade_Armor& armor = RowNamed<ListItem_Upgrade_Armor>("upgradeArmor");
    EXPECT_EQ(TextOf(armor.textCurrentLevel), "개량된 전투복 Lv.0<sprite=1><color=#7BC5FFFF>Lv.1</color>");
    EXPECT_EQ(TextOf(armor.textCurrentValue), "개량된 전투복 +1<sprite=1>+2");

    ListItem_Upgrade_Car& car = RowNamed<ListItem_Upgrade_Car>("upgradeCar");
    ASSERT_EQ(car.objCars.size(), 4u);
    EXPECT_TRUE(Shown(car.objCars[1]));
    EXPECT_FALSE(Shown(car.objCars[0]));

    // The level-dependent price follows a level raised elsewhere at the next show.
    world().LevelFindFood(5);
    Reshow();
    EXPECT_EQ(TextOf(food.textCost), "30");
    EXPECT_EQ(TextOf(food.textCurrentLevel), "Lv.5");
}

TEST_F(UpgradeShop, AtTheMaximumARowShowsMaxAndTheValueAloneAndAPressChangesNothing) {
    world().LevelBomb(10);
    world().LevelBrain(10);
    world().LevelCar(3);
    world().LevelCompensator(10);
    world().CountBattleBook(200);
    world().LevelArmor(1);
    world().LevelFindParts(10);
    world().CountCap(100000);
    Open();
    ListItem_Upgrade& bomb = RowNamed("upgradeBomb");
    EXPECT_FALSE(Shown(bomb.objUpgrade));
    EXPECT_TRUE(Shown(bomb.objUpgradeMax));
    EXPECT_EQ(TextOf(bomb.textLevel), "Lv.10");
    EXPECT_EQ(TextOf(bomb.textNextLevel), "MAX");
    EXPECT_EQ(TextOf(bomb.textCurrentValue), "수류탄 +1000");
    EXPECT_EQ(TextOf(RowNamed("upgradeBrain").textCurrentValue), "11초");
    EXPECT_EQ(TextOf(RowNamed("upgradeFind3").textCurrentValue), "파츠 찾기 1000%");
    EXPECT_EQ(TextOf(RowNamed("upgradeFind3").textCost), "110");
    for (const char* keeps : {"upgradeCar", "upgradeCom"}) {
        EXPECT_EQ(TextOf(RowNamed(keeps).textNextLevel), "") << keeps;
    }
    ListItem_Upgrade_Car& car = RowNamed<ListItem_Upgrade_Car>("upgradeCar");
    EXPECT_TRUE(Shown(car.objCars[3]));
    for (const int32_t outside : {4, -1}) {
        car.SetCarIcon(outside);
        for (const auto& picture : car.objCars) {
            EXPECT_FALSE(Shown(picture)) << outside;
        }
    }
    ListItem_Upgrade_Book& book = RowNamed<ListItem_Upgrade_Book>("upgradeBook");
    EXPECT_FALSE(Shown(book.objArrow));
    EXPECT_FALSE(book.textNextValue->gameObject().activeSelf());
    EXPECT_EQ(TextOf(book.textCost), "1005");
    ListItem_Upgrade_Armor& armor = RowNamed<ListItem_Upgrade_Armor>("upgradeArmor");
    EXPECT_EQ(TextOf(armor.textCurrentLevel), "개량된 전투복 Lv.1<sprite=2>MAX");
    EXPECT_EQ(TextOf(armor.textCurrentValue), "개량된 전투복 +1");

    const std::size_t events = Events().size();
    SoundsSince();
    bomb.ClickUpgrade();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"survivor_sfx_levelup_bonus_upgrade"});
    EXPECT_EQ(world().LevelBomb(), 10);
    EXPECT_EQ(world().CountCap(), 100000);
    EXPECT_EQ(Events().size(), events);
}

TEST_F(UpgradeShop, ALevelAboveTheMaximumShowsAsTheMaximumAndStaysStored) {
    world().LevelFindFood(14);
    world().LevelKnife(9);
    world().CountCap(100000);
    Open();
    for (int show = 0; show < 3; ++show) {
        Reshow();
    }
    ListItem_Upgrade& food = RowNamed("upgradeFind0");
    EXPECT_EQ(TextOf(food.textCurrentLevel), "Lv.10");
    EXPECT_EQ(TextOf(food.textCurrentValue), "식량 찾기 1000%");
    EXPECT_EQ(TextOf(RowNamed("upgradeKnife").textLevel), "Lv.3");
    food.ClickUpgrade();
    EXPECT_EQ(world().LevelFindFood(), 14);
    EXPECT_EQ(world().LevelKnife(), 9);
    EXPECT_EQ(world().CountCap(), 100000);
}

TEST_F(UpgradeShop, ShortOfCapsAPressWarnsAndChangesNothing) {
    world().LevelBomb(2);
    world().CountBattleBook(3);
    world().CountCap(19);
    Open();
    const auto savedBefore = Saved();
    for (const char* name : {"upgradeBomb", "upgradeBook"}) {
        SCOPED_TRACE(name);
        const std::size_t events = Events().size();
        SoundsSince();
        RowNamed(name).ClickUpgrade();
        driver().Step();
        EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"survivor_sfx_levelup_bonus_upgrade",
                                                           "common_sfx_tooltip_warning"}));
        EXPECT_TRUE(Toast("toast bottom 병뚜껑이 부족합니다."));
        EXPECT_EQ(Events().size(), events);
    }
    EXPECT_EQ(world().LevelBomb(), 2);
    EXPECT_EQ(world().CountBattleBook(), 3);
    EXPECT_EQ(world().CountCap(), 19);
    const auto savedAfter = Saved();
    ASSERT_EQ(savedBefore.has_value(), savedAfter.has_value());
    if (savedAfter) {
        EXPECT_EQ(savedAfter->countCap, savedBefore->countCap);
        EXPECT_EQ(savedAfter->levelBomb, savedBefore->levelBomb);
    }
}

TEST_F(UpgradeShop, EveryRefreshBelowTheMaximumChecksTheStoresUpgradeBadge) {
    world().CountCap(100000);
    Open();
    platform::GameObject& badge = *MgrNewItems::Instance()->objStore_Upgrade;
    badge.SetActive(false);
    Reshow();
    EXPECT_TRUE(badge.activeSelf());

    // With every row at its maximum no refresh checks it.
    for (const Member& m : Members()) {
        m.setLevel(world(), m.maximum);
    }
    badge.SetActive(false);
    Reshow();
    EXPECT_FALSE(badge.activeSelf());
}

TEST_F(UpgradeShop, APurchaseReachesTheGameServerInTheEventBatch) {
    fake::FakeAccountBook::Account account;
    account.uid = "uid-1";
    account.accountKey = "uid-1";
    account.token = "token-1";
    const auto book = std::make_shared<fake::FakeAccountBook>();
    book->Add(account);
    fake::AddGameEventsRoute(driver().server().routes(), book);
    ASSERT_NE(driver().account(), nullptr);
    driver().account()->bearerToken = account.token;
    OrvaneLib::Managers::Instance()->_account.Set(*driver().account());
    OrvaneLib::NetworkManager& network = *OrvaneLib::NetworkManager::Instance();
    ASSERT_TRUE(network.InitAsync(driver().server().baseUrl()).Result());
    OrvaneLib::Managers::Instance()->_network.Set(network);
    world().LevelBomb(9);
    world().CountCap(100);
    Open();
    RowNamed("upgradeBomb").ClickUpgrade();
    EXPECT_EQ(world().CountCap(), 0);

    const platform::Task<void> flush = ServerEventLogger::Instance()->FlushAllAsync();
    ASSERT_TRUE(driver().RunUntil([&flush] { return flush.IsCompleted(); }));
    std::vector<std::string> details;
    for (const fake::FakeRequest& request : driver().server().requests()) {
        if (request.path != "/api/game-events") {
            continue;
        }
        EXPECT_EQ(request.BearerToken(), "token-1");
        const std::optional<platform::Json> body = platform::JsonParse(request.body);
        ASSERT_TRUE(body && body->contains("events"));
        for (const platform::Json& event : (*body)["events"]) {
            if (event.value("event_type", "") == "upgrade_combat_item") {
                details.push_back(event.value("category", "") + " " + event.value("detail", ""));
            }
        }
    }
    EXPECT_EQ(details, std::vector<std::string>{R"(bomb {"level":10,"cost":100})"});
    EXPECT_EQ(ServerEventLogger::Instance()->QueuedCount(), 0u);
}

TEST_F(UpgradeShop, TheFoodAndWaterRowsShowTheirPriceAndOnlyPlayTheSound) {
    world().CountCap(5000);
    Open();
    for (const char* name : {"upgradeFood", "upgradeWater"}) {
        SCOPED_TRACE(name);
        ListItem_Upgrade& row = RowNamed(name);
        EXPECT_EQ(TextOf(row.textCost), "500");
        const std::size_t events = Events().size();
        SoundsSince();
        row.ClickUpgrade();
        EXPECT_EQ(SoundsSince(), std::vector<std::string>{"survivor_sfx_levelup_bonus_upgrade"});
        EXPECT_EQ(world().CountCap(), 5000);
        EXPECT_EQ(Events().size(), events);
    }
}

}  // namespace
}  // namespace campz::test
