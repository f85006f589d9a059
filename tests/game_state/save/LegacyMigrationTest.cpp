/*
 * Checks the one-time move from the eight older preference texts to the single save record. The
 * helpers write those texts entry by entry, the fixture class puts them into a freshly started
 * app, and TryMigrateFromLegacy then has to take over all of them or none. One test follows a full
 * success through to the next start of the app, one tries before the owners' gates are open, and
 * one spoils a single text at a time. Whether anything changed is judged by turning the live state
 * into record text before and after the attempt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "game_state/data/MgrData.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/save/DataConverter.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/storage/FileSystem.h"
#include "tables/map.h"
#include "tables/playerbook_table.h"
#include "tests/game_state/save/GameStartFixture.h"

namespace {

using campz::test::GameStartFixture;

// The same eight keys that OldInstallation fills. A key added there must be added here too, or its
// presence and removal go unchecked.
constexpr std::array<const char*, 8> kLegacyKeys = {
    "jsonString",          "jsonString_InAppPurchase", "jsonString_Map",  "jsonString_Mission",
    "jsonString_Tutorial", "jsonString_Friend",        "jsonString_Book", "jsonString_Dispatch"};

// The older texts as the game wrote them: entries joined by ", " with one before the closing brace.
std::string Text(const std::vector<std::string>& entries) {
    // A single entry "countDay": 9 becomes {"countDay": 9, }. Standard JSON forbids that last
    // comma, so the migration has to accept texts a strict parser would refuse.
    std::string text = "{";
    for (const std::string& entry : entries) {
        text += entry + ", ";
    }
    return text + "}";
}

// Replaces the double quotes and nothing else. Backslashes stay, so an escaped quote inside a name
// becomes \&quot; and is a proper JSON escape again once the replacement is undone.
std::string Quoted(std::string text) {
    std::string out;
    for (const char c : text) {
        out += c == '"' ? std::string("&quot;") : std::string(1, c);
    }
    return out;
}

// Survivor i of the owned list; the first has neither unique id nor dispatch state.
std::vector<std::string> Survivor(int i, bool withIds) {
    // Holds the opening quote and the start of the key; the fragments below bring the rest with
    // the closing quote. For i = 1 the first of them gives "listPlayer_1_playerID": 3.
    const std::string p = "\"listPlayer_" + std::to_string(i) + "_";
    std::vector<std::string> entries;
    if (withIds) {
        entries.push_back(p + "uniqueID\": 5005");
    }
    for (const char* entry : {"playerID\": 3", "playerTier\": 1", "playerGrade\": 0", "playerLevel\": 4",
                              "playerWeaponLevel\": 2", "playerItemSlot01\": 1", "playerItemSlot02\": -1",
                              "playerItemSlot03\": -1", "stateSerum\": 0"}) {
        entries.push_back(p + entry);
    }
    if (withIds) {
        entries.push_back(p + "stateDispatch\": 0");
    }
    // Fractional stats are written with three decimals. A value such as 0.100 has no exact binary
    // form, which is why the test compares it with EXPECT_FLOAT_EQ.
    for (const char* entry :
         {"wasteFood\": 2", "wasteWater\": 3", "weaponDamage\": 12.500", "velkrastDamage\": 1.000",
          "attackRange\": 7.000", "attackDelay\": 1.000", "reload\": 2.000", "moveSpeed\": 2.000",
          "moaClick\": 0.100", "moaPress\": 0.000", "penetrationRate\": 100", "magazine\": 10",
          "burstNum\": 0"}) {
        entries.push_back(p + entry);
    }
    return entries;
}

// The argument changes only the declared count; the text holds two survivors whatever it says.
// That lets a test claim 101 survivors without writing them.
std::string WorldText(int survivorCount = 2) {
    // The bullet count is 4294967796, which is 2^32 + 500 and too large for 32 bits. The migration
    // keeps the low 32 bits, so the world ends up with 500. The group name contains escaped quotes
    // to test the unquoting and the JSON escapes together.
    std::vector<std::string> entries = {R"("countDay": 9)",
                                        R"("groupInfo.GroupName": "캠프 \"Z\"")",
                                        R"("groupInfo.Level": 3)",
                                        R"("groupInfo.totalCount_Kill": 120)",
                                        R"("arcadeInfo.countTicket": 2)",
                                        R"("indexPlayer": 0)",
                                        R"("countBullet": 4294967796)",
                                        R"("countWater": 500)",
                                        R"("levelFoodInven": 1)",
                                        "\"listPlayer.Count\": " + std::to_string(survivorCount)};
    // Index 0 is written without the ids and index 1 with them, so both forms of a survivor pass
    // through one migration.
    for (const bool withIds : {false, true}) {
        const std::vector<std::string> survivor = Survivor(withIds ? 1 : 0, withIds);
        entries.insert(entries.end(), survivor.begin(), survivor.end());
    }
    entries.push_back(R"("listSearchPlayer.Count": 1)");
    // The candidate has no level and no item slots in this text; the migration has to supply level
    // 1 and empty slots of -1.
    for (const char* entry :
         {"playerID\": 25", "playerTier\": 1", "playerGrade\": 0", "stateBulletMode\": 1", "wasteFood\": 1",
          "wasteWater\": 1", "weaponDamage\": 1.000", "velkrastDamage\": 1.000", "attackRange\": 7.000",
          "attackDelay\": 1.000", "reload\": 1.250", "moveSpeed\": 2.000", "moaClick\": 0.000",
          "moaPress\": 0.000", "penetrationRate\": 100", "magazine\": 10", "burstNum\": 0"}) {
        entries.push_back(std::string("\"listSearchPlayer_0_") + entry);
    }
    return Text(entries);
}

// Every text of an old installation; the world text quoted with "&quot;".
std::map<std::string, std::string> OldInstallation() {
    // Only the world text is quoted and the other seven are plain, so one migration meets both
    // forms. Most texts are sparse as well: a mission, friend or book list may name a single
    // position, and the rest has to be filled with defaults. The offer names survivor 5005, who is
    // owned, and 777, who is not.
    return {
        {"jsonString", Quoted(WorldText())},
        {"jsonString_InAppPurchase", Text({R"("stateFirstLobby": 1)", R"("stateTwitterLike": 1)"})},
        {"jsonString_Map",
         Text({R"("mapIdHelp": 101)", R"("mapIdBoss": -1)", R"("listMapInfo.Count": 2)",
               R"("listMapInfo_0_mapID": 101)", R"("listMapInfo_0_weaponType": 2)",
               R"("listMapInfo_0_currentStageLevel": 1)", R"("listMapInfo_0_stageEasyReward01": 2)",
               R"("listMapInfo_0_listStageInfo_Normal_0_countStar": 3)",
               R"("listMapInfo_0_listStageInfo_Normal_0_stateClear": 1)", R"("listMapInfo_1_mapID": 102)",
               R"("listMapInfo_1_weaponType": 0)"})},
        {"jsonString_Mission",
         Text({R"("listMissionInfo_4_level": 3)", R"("listDailyMissionInfo_0_id": 3)",
               R"("listDailyMissionInfo_0_level": 7)", R"("listDailyMissionInfo_0_stateMission": 1)",
               R"("listDailyMissionInfo_1_id": 5)"})},
        {"jsonString_Tutorial", Text({R"("indexTutorial": 21)", R"("stateButton_Survivor": 1)"})},
        {"jsonString_Friend",
         Text({R"("stateSpecialReward": 1)", R"("listMissionInfo_Friend_1_stateMission": 1)",
               R"("listFriendId_SendGift.Count": 1)", R"("listFriendId_SendGift_0": "f-9")"})},
        {"jsonString_Book", Text({R"("stateBookReward_PlayerCount": 1)", R"("listBookSubRewardInfo_0": 2)"})},
        {"jsonString_Dispatch",
         Text({R"("levelDispatch": 2)", R"("countDispatchItem": 1)", R"("listDispatchItem_0_state": 3)",
               R"("listDispatchItem_0_indexMap": 4)",
               R"("listDispatchItem_0_strStartTime": "-8585000000000000000")",
               R"("listDispatchItem_0_countPlayer": 2)", R"("listDispatchItem_0_listPlayer_0": 5005)",
               R"("listDispatchItem_0_listPlayer_1": 777)"})},
    };
}

// Adds to the fixture a start on older texts and two readings of the live state, its record text
// and the number of queued events. Taken before and after an attempt, they show whether it left a
// trace.
class LegacyMigration : public GameStartFixture {
protected:
    // A fresh folder holding the texts, the app started and World's first frame run, so every owner's
    // gate is open as at the title's start-up.
    void StartOldInstallation(const std::map<std::string, std::string>& texts) {
        // The engine ends before its files are deleted; anything it wrote while quitting would
        // otherwise be found by the next start.
        StopApp();
        platform::FileSystem::DeleteTree(dataDir() / "save");
        std::filesystem::remove(dataDir() / "prefs.json");
        StartApp();
        // The preferences belong to the running engine, so the texts can be set only after
        // StartApp, and they must be there before the migration is tried.
        for (const auto& [key, text] : texts) {
            engine().preferences().SetString(key, text);
        }
        // Must come before Step, because the first frame reads it.
        engine().preferences().SetInt("ResetUniqueID", 1);
        // Unlike StartGame, this stops short of InitializeData, so the migration is tried before
        // the world has loaded anything.
        World::Instance()->bStart = true;
        engine().Step();
    }
    // Built from the live objects and not from the store, so it shows what the owners hold even
    // when the store has no record.
    static std::string LiveRecord() { return platform::JsonEncodeText(*DataConverter::CreateUserGameData()); }
    static std::size_t QueuedEvents() { return ServerEventLogger::Instance()->QueuedCount(); }
};

TEST_F(LegacyMigration, AnOldInstallationBecomesTheSaveRecordWrittenBeforeItsTextsGo) {
    StartOldInstallation(OldInstallation());
    const std::size_t queued = QueuedEvents();
    ASSERT_TRUE(store().TryMigrateFromLegacy());
    // Filling the bullets and water from old texts is not an earning, so it must queue no event.
    EXPECT_EQ(QueuedEvents(), queued);
    World& world = *World::Instance();
    EXPECT_FALSE(world.SuppressCurrencyLog);

    EXPECT_EQ(world.CountDay(), 9);
    EXPECT_EQ(world.groupInfo.GroupName(), "캠프 \"Z\"");
    EXPECT_EQ(world.groupInfo.Level(), 3);
    EXPECT_EQ(world.CountBullet(), 500);
    EXPECT_EQ(world.CountWater(), 500);
    ASSERT_EQ(world.listPlayer.size(), 2u);
    EXPECT_GE(world.listPlayer[0]->uniqueID, 0);
    EXPECT_EQ(world.listPlayer[0]->stateDispatch, 0);
    EXPECT_FLOAT_EQ(world.listPlayer[0]->moaClick, 0.1f);
    EXPECT_EQ(world.listPlayer[1]->uniqueID, 5005);
    // The text gives this survivor a dispatch state of 0, but the offer lists 5005. The flag
    // follows the offer, which requires the survivors to be in place when the offers are applied.
    EXPECT_EQ(world.listPlayer[1]->stateDispatch, 1);
    ASSERT_EQ(world.listSearchPlayer.size(), 1u);
    EXPECT_EQ(world.listSearchPlayer[0]->playerLevel, 1);
    EXPECT_EQ(world.listSearchPlayer[0]->playerItemSlot01, -1);

    const MgrData& data = *MgrData::Instance();
    ASSERT_EQ(data.listMapInfo.size(), 2u);
    EXPECT_EQ(data.listMapInfo[0]->stageEasyReward01, 2);
    EXPECT_EQ(data.listMapInfo[0]->listStageInfo_Normal[0].countStar, 3);
    EXPECT_EQ(data.mapIdBoss, -1);
    EXPECT_EQ(data.stateTwitterLike, 1);
    // The text names position 1 alone, yet the list has its full six entries.
    EXPECT_EQ(data.listMissionInfo_Friend.size(), 6u);
    EXPECT_EQ(data.listFriendId_SendGift, std::vector<std::string>{"f-9"});
    // Here too one named position grows to a full list, with an entry for each row of the table.
    EXPECT_EQ(data.listBookSubRewardInfo.size(), playerbook_table::Instance().Rows.size());
    ASSERT_EQ(data.listDispatchItem.size(), 1u);
    EXPECT_EQ(data.listDispatchItem[0]->listPlayer, (std::vector<int32_t>{5005, 777}));
    // The number in the key is the position in the list: entry 4 arrives at 4 although 0 to 3 are
    // not in the text.
    EXPECT_EQ(MgrMission::Instance()->listMissionInfo[4].level, 3);
    EXPECT_EQ(MgrMission::Instance()->listDailyMissionInfo[0].stateMission, 1);
    EXPECT_EQ(MgrTutorial::Instance()->indexTutorial, 21);
    EXPECT_TRUE(MgrTutorial::Instance()->bEnableButton_Survivor);

    ASSERT_TRUE(store().Current.has_value());
    // The record kept by the store and the live state must agree at once, before anything is read
    // back from the device.
    EXPECT_EQ(platform::JsonEncodeText(*store().Current), LiveRecord());
    // The old texts may go only when the new record is on the device, so the keys are checked
    // after the file is seen to match.
    WaitForStoredCurrent();
    for (const char* key : kLegacyKeys) {
        EXPECT_FALSE(engine().preferences().HasKey(key)) << key;
    }
    EXPECT_EQ(engine().preferences().GetInt("__user_game_data_migrated__"), 1);
    // Copied as a plain number because the restart below replaces the world it is read from.
    const int32_t firstId = world.listPlayer[0]->uniqueID;

    // The next start reads the new save and migrates nothing.
    StopApp();
    StartApp();
    EXPECT_FALSE(store().TryMigrateFromLegacy());
    World& again = StartGame();
    EXPECT_EQ(again.CountDay(), 9);
    ASSERT_EQ(again.listPlayer.size(), 2u);
    // The id made up during the migration was saved with the record. A different one here would
    // break the link to any offer that lists this survivor.
    EXPECT_EQ(again.listPlayer[0]->uniqueID, firstId);
    // The capacity of tank level 0 cuts the old stock down.
    EXPECT_EQ(again.CountWater(), 100);
}

TEST_F(LegacyMigration, BeforeEveryOwnerIsOpenNothingIsConvertedAndNoTextIsLost) {
    StartApp();
    for (const auto& [key, text] : OldInstallation()) {
        engine().preferences().SetString(key, text);
    }
    // The title has set its gate, but World's first frame, which opens the managers', has not run.
    World::Instance()->bStart = true;
    // The results are dropped: the calls only make sure the managers have been asked for, so that
    // closed gates, and not absent managers, are what stops the attempt.
    MgrData::Instance();
    MgrMission::Instance();
    MgrTutorial::Instance();
    const std::string before = LiveRecord();
    EXPECT_FALSE(store().TryMigrateFromLegacy());
    EXPECT_EQ(LiveRecord(), before);
    for (const char* key : kLegacyKeys) {
        EXPECT_TRUE(engine().preferences().HasKey(key)) << key;
    }
    // With the mark still unset and the texts in place, a later attempt has everything it needs.
    EXPECT_EQ(engine().preferences().GetInt("__user_game_data_migrated__"), 0);
}

TEST_F(LegacyMigration, AnyTextThatFailsKeepsEveryTextAndEveryOwnerAndStartUpLoadsTheDevice) {
    // One spoiled text: the key it replaces and what goes there. The other seven stay good, so a
    // refusal can only come from this one.
    struct Case {
        const char* name;
        const char* key;
        std::string text;
    };
    const std::string offers = R"("listDispatchItem_0_state": 1)";
    // The cases fall into three groups: broken JSON, here a missing closing brace; a required
    // field left out; and a value of the wrong kind or a count that is too large. The count cases
    // only declare the number and do not supply that many entries. A fraction such as 1.500 has to
    // be refused, not cut to 1.
    const std::vector<Case> cases = {
        {"not JSON", "jsonString_Book", "{\"stateBookReward_PlayerCount\": 1"},
        {"a map without its id", "jsonString_Map",
         Text({R"("listMapInfo.Count": 1)", R"("listMapInfo_0_weaponType": 1)"})},
        {"a map without its weapon type", "jsonString_Map",
         Text({R"("listMapInfo.Count": 1)", R"("listMapInfo_0_mapID": 101)"})},
        {"more maps than the table", "jsonString_Map",
         Text({"\"listMapInfo.Count\": " + std::to_string(map::Instance().Rows.size() + 1)})},
        {"more survivors than slots", "jsonString", WorldText(101)},
        {"a fraction where a whole number belongs", "jsonString", Text({R"("countDay": 1.500)"})},
        {"eleven offers", "jsonString_Dispatch", Text({R"("countDispatchItem": 11)", offers})},
        {"ten survivors on an offer", "jsonString_Dispatch",
         Text({R"("countDispatchItem": 1)", R"("listDispatchItem_0_countPlayer": 10)"})},
        {"six gift ids", "jsonString_Friend", Text({R"("listFriendId_SendGift.Count": 6)"})},
        {"a number where a gift id belongs", "jsonString_Friend",
         Text({R"("listFriendId_SendGift.Count": 1)", R"("listFriendId_SendGift_0": 4)"})},
        {"a text where a tutorial state belongs", "jsonString_Tutorial", Text({R"("indexTutorial": "3")"})},
        {"a mission level that is not a number", "jsonString_Mission",
         Text({R"("listMissionInfo_0_level": [])"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string> texts = OldInstallation();
        texts[c.key] = c.text;
        // Each case gets a new folder and a new app, so nothing one case leaves behind can decide
        // the next.
        StartOldInstallation(texts);
        // Read after the start, as the start replaces the live objects.
        const std::string before = LiveRecord();
        const std::size_t queued = QueuedEvents();

        EXPECT_FALSE(store().TryMigrateFromLegacy());
        // The seven good texts must leave no trace either: with a broken book text, for instance,
        // the day must not already have become 9.
        EXPECT_EQ(LiveRecord(), before);
        EXPECT_EQ(QueuedEvents(), queued);
        EXPECT_FALSE(World::Instance()->SuppressCurrencyLog);
        // Compared in full, since a text that was rewritten or unquoted in place would still have
        // its key.
        for (const auto& [key, text] : texts) {
            EXPECT_EQ(engine().preferences().GetString(key), text) << key;
        }
        EXPECT_EQ(engine().preferences().GetInt("__user_game_data_migrated__"), 0);

        // Start-up carries on after the refusal with what the device holds. The folder has no
        // save, so the world begins at day 1 and not at the old text's day 9, and the spoiled text
        // is still kept.
        World::Instance()->InitializeData();
        EXPECT_EQ(World::Instance()->CountDay(), 1);
        EXPECT_TRUE(engine().preferences().HasKey(c.key));
    }
}

}  // namespace
