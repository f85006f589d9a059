/*
 * Checks loading and saving of the world in its older form, one text under a single preference
 * key. A load fills in defaults for survivors, leaves fields without a key alone and changes
 * nothing if any part of the text fails. The helpers build a text with one owned survivor and one
 * candidate, and WorldRecord turns the world into a single string, so that a test can compare its
 * state before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_state/save/DataConverter.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "tests/game_state/GameStateFixture.h"

namespace {

// The world's older one-text save, on the state of a started game.
class WorldLegacy : public campz::test::GameStateFixture {
protected:
    WorldLegacy() { world().bStart = true; }
    void Store(const std::string& text) { engine().preferences().SetString("jsonString", text); }
    // A survivor whose damage is a whole number where the format holds a fraction.
    static std::string WholeDamage() {
        std::string text = "{" + Survivors("") + "}";
        // weaponDamage of the owned survivor is the only value written as 12.500, so the first
        // match is the right one. If that number changes in Survivors, find returns npos and
        // replace throws.
        text.replace(text.find("12.500"), 6, "12");
        return text;
    }
    // Comparing the encoded record catches a change in any converted field without naming the
    // fields one by one.
    std::string WorldRecord() { return platform::JsonEncodeText(DataConverter::ConvertWorldData()); }

    // One owned survivor (the keys given first, then the required ones) and one candidate.
    static std::string Survivors(const std::string& ownedExtra) {
        std::string text = R"("listPlayer.Count": 1, )" + ownedExtra;
        for (const char* entry : {"playerID\": 3",           "playerTier\": 1",
                                  "playerGrade\": 0",        "playerLevel\": 4",
                                  "playerWeaponLevel\": 2",  "playerItemSlot01\": 1",
                                  "playerItemSlot02\": -1",  "playerItemSlot03\": -1",
                                  "stateSerum\": 0",         "wasteFood\": 2",
                                  "wasteWater\": 3",         "weaponDamage\": 12.500",
                                  "velkrastDamage\": 1.000", "attackRange\": 7.000",
                                  "attackDelay\": 1.000",    "reload\": 2.000",
                                  "moveSpeed\": 2.000",      "moaClick\": 0.100",
                                  "moaPress\": 0.000",       "penetrationRate\": 100",
                                  "magazine\": 10",          "burstNum\": 0"}) {
            text += std::string("\"listPlayer_0_") + entry + ", ";
        }
        text += R"("listSearchPlayer.Count": 1, )";
        for (const char* entry :
             {"playerID\": 25", "playerTier\": 1", "playerGrade\": 0", "stateBulletMode\": 1",
              "wasteFood\": 1", "wasteWater\": 1", "weaponDamage\": 1.000", "velkrastDamage\": 1.000",
              "attackRange\": 7.000", "attackDelay\": 1.000", "reload\": 1.250", "moveSpeed\": 2.000",
              "moaClick\": 0.000", "moaPress\": 0.000", "penetrationRate\": 100", "magazine\": 10",
              "burstNum\": 0"}) {
            text += std::string("\"listSearchPlayer_0_") + entry + ", ";
        }
        return text;
    }
};

TEST_F(WorldLegacy, SurvivorsAndCandidatesGetTheDefaultsOfTheKeysTheTextLeavesOut) {
    // 4294967796 is 4294967296 + 500, so its low 32 bits are 500.
    Store("{" + Survivors("") + R"("countWater": 500, "countBullet": 4294967796, })");
    ASSERT_TRUE(world().LoadData_Legacy());

    ASSERT_EQ(world().listPlayer.size(), 1u);
    const PlayerInfo& owned = *world().listPlayer[0];
    // A survivor stored without an id is given a real one on loading; a negative id means none.
    EXPECT_GE(owned.uniqueID, 0);
    EXPECT_EQ(owned.stateDispatch, 0);
    EXPECT_EQ(owned.playerLevel, 4);
    EXPECT_FLOAT_EQ(owned.weaponDamage, 12.5f);
    ASSERT_EQ(world().listSearchPlayer.size(), 1u);
    const PlayerInfo& candidate = *world().listSearchPlayer[0];
    EXPECT_EQ(candidate.playerLevel, 1);
    EXPECT_EQ(candidate.playerWeaponLevel, 1);
    EXPECT_EQ(candidate.playerItemSlot01, -1);
    EXPECT_EQ(candidate.playerItemSlot03, -1);
    EXPECT_EQ(candidate.stateBulletMode, 1);
    EXPECT_FLOAT_EQ(candidate.reload, 1.25f);
    // A 64-bit number keeps its low 32 bits; a stock above the capacity is read as it is.
    EXPECT_EQ(world().CountBullet(), 500);
    EXPECT_EQ(world().CountWater(), 500);
    // InitData is the step that cuts the loaded 500 to the store's capacity.
    world().InitData();
    EXPECT_EQ(world().CountWater(), 100);
}

TEST_F(WorldLegacy, MissingKeysAndAnEmptyTextLeaveTheirFieldsAsTheyAre) {
    Own(3, 42);
    world().CountDay(4);
    // Without a listPlayer.Count the survivor list is kept as it is, not emptied.
    Store(R"({"countFood": 80, })");
    ASSERT_TRUE(world().LoadData_Legacy());
    EXPECT_EQ(world().CountFood(), 80);
    EXPECT_EQ(world().CountDay(), 4);
    ASSERT_EQ(world().listPlayer.size(), 1u);
    EXPECT_EQ(world().listPlayer[0]->uniqueID, 42);

    const std::string before = WorldRecord();
    // The word "empty" counts as a successful load that has nothing to apply.
    Store("empty");
    EXPECT_TRUE(world().LoadData_Legacy());
    EXPECT_EQ(WorldRecord(), before);
}

TEST_F(WorldLegacy, ATextThatFailsChangesNothing) {
    Own(3, 42);
    const std::string before = WorldRecord();
    // Each text fails for its own reason: no object, a fraction for a whole number, a number for a
    // name, a whole number for a fraction, and a survivor without its required keys. Where
    // countDay comes first, a loader that applied values while reading would already have changed
    // the day.
    for (const std::string& text : {
             std::string("[1, 2]"),
             std::string(R"({"countDay": 3, "countWater": 1.500, })"),
             std::string(R"({"countDay": 3, "groupInfo.GroupName": 5, })"),
             WholeDamage(),
             std::string(R"({"countDay": 3, "listPlayer.Count": 1, "listPlayer_0_playerID": 3, })"),
         }) {
        SCOPED_TRACE(text.substr(0, 40));
        Store(text);
        EXPECT_FALSE(world().LoadData_Legacy());
        EXPECT_EQ(WorldRecord(), before);
        // A failed load must also lower this flag again, or later currency changes would go
        // unlogged.
        EXPECT_FALSE(world().SuppressCurrencyLog);
    }
}

TEST_F(WorldLegacy, WhatTheOldFormatWritesReadsBackToTheSameWorld) {
    World& w = world();
    w.CountDay(12);
    // Quotes, a backslash and a literal &quot; test the escaping: the entity in the name must not
    // come back as a plain quote.
    w.groupInfo.GroupName(R"(좀비 "사냥꾼" \ &quot; 팀)");
    w.groupInfo.Level(4);
    w.groupInfo.totalCount_Kill = 250;
    w.arcadeInfo.countTicket = 3;
    // A negative stock has to survive the round trip as well.
    w.CountBullet(-20);
    w.LevelWaterInven(2);
    w.CountBattleBook(7);
    w.indexFavoriteWeapon = 2;
    // -1 means no id yet; SaveData_Legacy assigns one while writing.
    const std::shared_ptr<PlayerInfo> first = Own(3, -1);
    first->weaponDamage = 12.5f;
    // Three decimals are what the text format holds, so 0.125 comes back exactly.
    first->moaClick = 0.125f;
    first->playerItemSlot02 = 6;
    first->stateDispatch = 1;
    Own(10, 1002)->stateSerum = 1;
    auto candidate = std::make_shared<PlayerInfo>();
    candidate->playerID = 25;
    candidate->uniqueID = -1;
    candidate->reload = 1.25f;
    // The old text has no levels or item slots for candidates, so these are set to the values a
    // load fills in; others would not compare equal afterwards.
    candidate->playerLevel = 1;
    candidate->playerWeaponLevel = 1;
    candidate->playerItemSlot01 = candidate->playerItemSlot02 = candidate->playerItemSlot03 = -1;
    w.listSearchPlayer.push_back(candidate);

    w.SaveData_Legacy();
    EXPECT_GE(first->uniqueID, 0);
    // The record is taken after the save, because saving gave the first survivor its id.
    const std::string saved = WorldRecord();
    const std::string text = engine().preferences().GetString("jsonString");
    EXPECT_EQ(text.substr(0, 16), R"({"countDay": 12,)");
    EXPECT_EQ(text.substr(text.size() - 3), ", }");

    // These changes make sure that the equal record at the end comes from the load and not from
    // untouched state.
    w.CountDay(1);
    w.groupInfo.GroupName("None");
    w.CountBullet(0);
    w.listPlayer.clear();
    w.listSearchPlayer.clear();
    ASSERT_TRUE(w.LoadData_Legacy());
    EXPECT_EQ(WorldRecord(), saved);
}

}  // namespace
