/*
 * Checks the path between the live game state and the saved JSON text. The fixture fills the live
 * owners, DataConverter copies them into a record of optional parts, and the JSON functions write
 * that record or read it back. DataLoader then applies a record to the live state, so a full round
 * trip must end in the same text. A record can be created only while the owners it copies from all
 * exist.
 */
#include "game_state/save/DataConverter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/data_store/JsonSerializer.h"
#include "game_state/save/DataLoader.h"
#include "tests/game_state/save/SaveFixture.h"

namespace {

using SaveRecord = campz::test::SaveFixture;

// Comparing whole texts checks each written field at once, along with its order and number format.
std::string Text(const GameData::UserGameData& record) {
    return platform::JsonEncodeText(record);
}

TEST_F(SaveRecord, TheLiveStateConvertsToTheCompactTextInDeclaredOrder) {
    Populate();
    const std::optional<GameData::UserGameData> record = DataConverter::CreateUserGameData();
    ASSERT_TRUE(record);
    EXPECT_EQ(Text(*record), PopulatedText());
    // The data store's serialiser writes the same bytes.
    EXPECT_EQ(OrvaneLib::JsonSerializer().Serialize(*record), PopulatedText());
}

TEST_F(SaveRecord, AbsentPartsAreWrittenAsNull) {
    // An emplaced part holds defaults and is written out, whereas an untouched optional becomes
    // null. The dispatch list gets one default element, so the nulls inside an item can be seen as
    // well.
    GameData::UserGameData record;
    record.worldData.emplace();
    record.worldData->groupInfo.emplace();
    record.dispatchData.emplace();
    record.dispatchData->listDispatchItem.emplace(1);
    const std::string text = Text(record);
    EXPECT_NE(text.find(R"("groupInfo":{"groupName":null,"level":0,)"), std::string::npos);
    EXPECT_NE(text.find(R"("arcadeInfo":null,"listPlayer":null,"listSearchPlayer":null,"countBullet":0,)"),
              std::string::npos);
    EXPECT_NE(text.find(R"("mapData":null,"inAppPurchaseData":null,"friendData":null,"bookData":null,)"),
              std::string::npos);
    EXPECT_NE(
        text.find(R"("strStartTime":null,"listPlayer":null,"rewardExp":null,"listRewardItem":null,)"
                  R"("listInfected":null,"bDoubleReward":null}]},"missionData":null,"tutorialData":null})"),
        std::string::npos);
}

TEST_F(SaveRecord, ReadingIsLenientAboutKeysAndStrictAboutValues) {
    // Keys match whatever their case, as "WORLDDATA" and "countday" show, and an unknown key is
    // skipped with its value. The integer 7 is accepted for a float field, uniqueID stays 0
    // because its key is absent, and a null part reads the same as a missing one.
    const std::optional<GameData::UserGameData> read = platform::JsonDecodeText<GameData::UserGameData>(
        R"({"WORLDDATA":{"countday":9,"unknown":[1,2],"listPlayer":[{"playerID":4,"attackRange":7,"reload":1.5}],)"
        R"("listSearchPlayer":null},"mapData":null,"bookData":{"listBookSubRewardInfo":null},)"
        R"("client_saved_at":638000000000000000})");
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->worldData);
    EXPECT_EQ(read->worldData->countDay, 9);
    EXPECT_FALSE(read->worldData->groupInfo);
    ASSERT_TRUE(read->worldData->listPlayer);
    ASSERT_EQ(read->worldData->listPlayer->size(), 1u);
    EXPECT_EQ((*read->worldData->listPlayer)[0].playerID, 4);
    EXPECT_EQ((*read->worldData->listPlayer)[0].attackRange, 7.f);
    EXPECT_EQ((*read->worldData->listPlayer)[0].reload, 1.5f);
    EXPECT_EQ((*read->worldData->listPlayer)[0].uniqueID, 0);
    EXPECT_FALSE(read->worldData->listSearchPlayer);
    EXPECT_FALSE(read->mapData);
    EXPECT_FALSE(read->tutorialData);
    ASSERT_TRUE(read->bookData);
    EXPECT_FALSE(read->bookData->listBookSubRewardInfo);

    // The whole record fails for a number past its 32-bit field or a text that is not the record.
    for (const char* bad : {R"({"worldData":{"countDay":2147483648}})", R"({"mapData":{"mapIdHelp":"101"}})",
                            R"({"worldData":[]})", "[1,2]", "\"save\"", "{\"worldData\":", ""}) {
        EXPECT_FALSE(platform::JsonDecodeText<GameData::UserGameData>(bad)) << bad;
    }
    // One below the smallest 32-bit integer, so the data store's serialiser refuses out-of-range
    // numbers at the lower end too.
    EXPECT_FALSE(OrvaneLib::JsonSerializer().Deserialize<GameData::UserGameData>(
        std::string_view(R"({"worldData":{"exp":-2147483649}})")));
}

TEST_F(SaveRecord, ConvertApplyConvertGivesTheSameTextAndARecordSharesNothing) {
    Populate();
    const std::optional<GameData::UserGameData> record = DataConverter::CreateUserGameData();
    ASSERT_TRUE(record);
    const std::optional<GameData::UserGameData> read =
        platform::JsonDecodeText<GameData::UserGameData>(Text(*record));
    ASSERT_TRUE(read);
    DataLoader::ApplyUserGameData(read);
    EXPECT_EQ(Text(*DataConverter::CreateUserGameData()), PopulatedText());
    // Applying the same record a second time must replace the live lists; appending to them would
    // double the entries in the text.
    DataLoader::ApplyUserGameData(read);
    EXPECT_EQ(Text(*DataConverter::CreateUserGameData()), PopulatedText());

    // Changing the live state afterwards leaves the record as it was, and the other way round.
    data().listMapInfo[0]->listStageInfo_Easy[0].countStar = 0;
    // These edits reach into nested lists and shared survivors, where a shallow copy in the
    // converter would let the change show through in the record.
    data().listDispatchItem[0]->listPlayer.push_back(1002);
    world().listPlayer[0]->playerLevel = 60;
    EXPECT_EQ(Text(*record), PopulatedText());
    GameData::UserGameData copy = *read;
    // Puts the saved values back over the edits above. The copy is changed after it has been
    // applied, so an unchanged live text shows that the loader took its own copies of the nested
    // lists.
    DataLoader::ApplyUserGameData(copy);
    (*copy.missionData->listMissionInfo)[0].level = 4;
    copy.friendData->listFriendId_SendGift->push_back("f-2");
    EXPECT_EQ(Text(*DataConverter::CreateUserGameData()), PopulatedText());
}

TEST_F(SaveRecord, NothingIsCreatedWhileAnOwnerIsMissing) {
    // The fixture's accessors bring the owners into being; with tutorial() not yet called, one is
    // absent and the converter returns an empty result rather than a partial record.
    world();
    data();
    missions();
    EXPECT_FALSE(DataConverter::IsDataReady());
    EXPECT_FALSE(DataConverter::CreateUserGameData());
    tutorial();
    EXPECT_TRUE(DataConverter::IsDataReady());
    EXPECT_TRUE(DataConverter::CreateUserGameData());
}

}  // namespace
