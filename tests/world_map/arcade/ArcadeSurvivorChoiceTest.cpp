#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/world_map/arcade/ArcadeRunFixture.h"

namespace {

using namespace campz::test;

class ArcadeSurvivorChoice : public ArcadeRunFixture {
protected:
    struct Survivor {
        int32_t weapon;
        float damage;
    };
    // Survivors with ids 10, 11, …; an entry of id -1 (no survivor) can be put at a place of its own.
    void Survivors(const std::vector<Survivor>& survivors) {
        world().listPlayer.clear();
        for (const Survivor& s : survivors) {
            AddSurvivor(s.weapon, s.damage, 10 + static_cast<int32_t>(world().listPlayer.size()));
        }
    }
    void AddEmptyEntry(int32_t weapon) {
        auto entry = std::make_shared<PlayerInfo>();
        entry->playerID = -1;
        entry->playerWeaponType = weapon;
        entry->weaponDamage = 100.f;
        entry->index = static_cast<int32_t>(world().listPlayer.size());
        world().listPlayer.push_back(entry);
    }
    std::vector<int32_t> Rows() {
        std::vector<int32_t> rows;
        for (const auto& row : Choice().listPlayerItem) {
            rows.push_back(row->indexPlayer);
        }
        return rows;
    }
    std::vector<int32_t> Marked() {
        std::vector<int32_t> marked;
        for (const auto& row : Choice().listPlayerItem) {
            if (row->bCheck && row->objSelected->activeSelf()) {
                marked.push_back(row->indexPlayer);
            }
        }
        return marked;
    }
};

TEST_F(ArcadeSurvivorChoice, TheCardShowsTheSurvivorOfTheSeasonsWeaponAndSwitchesToTheStrongest) {
    OpenLobby();
    struct Case {
        const char* what;
        std::vector<Survivor> survivors;
        int32_t season;
        int32_t current;
        int32_t after;  // -1: the greyed card, the current survivor left as it was
    };
    const std::vector<Case> cases = {
        {"nobody carries the weapon", {{2, 30.f}, {0, 40.f}}, 1, 0, -1},
        {"the strongest", {{2, 30.f}, {0, 40.f}, {0, 55.f}}, 0, 0, 2},
        {"a tie keeps the earlier", {{2, 30.f}, {0, 50.f}, {0, 50.f}}, 0, 0, 1},
        {"no damage: the first of the weapon", {{2, 30.f}, {0, 0.f}, {0, 0.f}}, 0, 0, 1},
        {"the current one carries it", {{0, 10.f}, {0, 90.f}}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Survivors(c.survivors);
        AddEmptyEntry(c.season);
        world().SetPlayerInfo(c.current);
        arcade().weaponType = c.season;
        Card().SetData();
        EXPECT_EQ(Card().objDisableCard->activeSelf(), c.after < 0);
        EXPECT_EQ(Card().playerCard->activeSelf(), c.after >= 0);
        EXPECT_EQ(world().indexPlayer, c.after < 0 ? c.current : c.after);
        if (c.after >= 0) {
            EXPECT_EQ(Shown(Card().playerCard), 10 + c.after);
        }
    }
}

TEST_F(ArcadeSurvivorChoice, TheChoiceListsTheSeasonsWeaponOnceMarksTheCurrentAndClosesOnTheBackKey) {
    // A rifle season at the lobby's start, then a pistol one for the choice.
    Survivors({{2, 10.f}, {0, 20.f}});
    AddEmptyEntry(0);
    AddSurvivor(0, 30.f, 13);
    world().SetPlayerInfo(0);
    OpenLobby();
    arcade().weaponType = 0;

    // The current survivor has no row: the first row is marked and made current.
    Card().ClickChangePlayer();
    EXPECT_EQ(Rows(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Choice().bestWeaponType, 0);
    EXPECT_EQ(Marked(), std::vector<int32_t>{1});
    EXPECT_EQ(world().indexPlayer, 1);
    EXPECT_EQ(MgrPopupObject::Instance()->objPopupArcade.get(), Card().objChangePlayer.get());

    Choice().listPlayerItem[1]->ClickPlayerItem();
    EXPECT_EQ(world().indexPlayer, 3);
    EXPECT_EQ(Marked(), std::vector<int32_t>{3});
    // The marked row only sounds.
    world().SetPlayerInfo(0);
    Choice().listPlayerItem[1]->ClickPlayerItem();
    EXPECT_EQ(world().indexPlayer, 0);
    driver.Step();
    EXPECT_EQ(Count("sound btn_researcher"), 2u);
    world().SetPlayerInfo(3);

    // The back key held: the panel closes once, the card shows the choice, and the scene stays.
    driver.HoldBack(driver.frame() + 1, 20);
    driver.Run(25);
    EXPECT_FALSE(Card().objChangePlayer->activeSelf());
    EXPECT_EQ(Shown(Card().playerCard), 13);
    // One press: the panel's close and the lobby view's own back, no second close while held.
    EXPECT_EQ(Count("sound common_btn_close"), 2u);
    driver.Run(60);
    EXPECT_TRUE(driver.Lines("scene Lobby Main").empty());

    // Shown again: the same rows, not rebuilt for a survivor added since.
    AddSurvivor(0, 99.f, 14);
    Card().ClickChangePlayer();
    EXPECT_EQ(Rows(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Marked(), std::vector<int32_t>{3});
    Choice().ClosePlayerChange();
    EXPECT_FALSE(Card().objChangePlayer->activeSelf());
}

}  // namespace
