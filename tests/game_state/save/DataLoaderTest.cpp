/*
 * Hands hand-built save records to the loader section by section and checks what lands in the live
 * world, data, mission and tutorial objects that the fixture exposes. A null section leaves the
 * live state alone, while a null list inside a present section empties the live one or falls back
 * to defaults, and the tests pin down both. Live state is often given telltale values first, so
 * that a load which appends, skips or resets shows up. One test runs the other way as well, from
 * live offers through the converter and JSON text back into the loader.
 */
#include "game_state/save/DataLoader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_state/events/ServerEventLogger.h"
#include "game_state/save/DataConverter.h"
#include "game_state/screens/ILobby_ResourceDataLink.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Json.h"
#include "tables/playerbook_table.h"
#include "tests/game_state/RecordingLobbyLink.h"
#include "tests/game_state/save/SaveFixture.h"

namespace {

using SaveApply = campz::test::SaveFixture;

// A saved survivor whose every stat differs from the others, so a value in the wrong place shows.
GameData::PlayerData Saved(int32_t playerID, int32_t uniqueID) {
    GameData::PlayerData saved;
    saved.uniqueID = uniqueID;
    saved.playerID = playerID;
    saved.playerTier = 2;
    saved.playerGrade = 1;
    saved.playerLevel = 31;
    saved.playerWeaponLevel = 32;
    saved.playerItemSlot01 = 3;
    saved.playerItemSlot02 = 5;
    saved.playerItemSlot03 = 6;
    saved.stateSerum = 1;
    saved.stateDispatch = 1;
    // Carried as 1 on purpose: the loader has to turn it into 0 for an owned survivor, and a
    // record holding 0 would pass without that happening.
    saved.stateBulletMode = 1;
    saved.wasteFood = 41;
    saved.wasteWater = 42;
    // The fractional stats are all halves, which a float holds exactly, so ExpectStats can compare
    // with EXPECT_EQ and needs no tolerance.
    saved.weaponDamage = 1.5f;
    saved.velkrastDamage = 2.5f;
    saved.attackRange = 3.5f;
    saved.attackDelay = 4.5f;
    saved.reload = 5.5f;
    saved.moveSpeed = 6.5f;
    saved.moaClick = 7.5f;
    saved.moaPress = 8.5f;
    saved.penetrationRate = 51;
    saved.magazine = 52;
    saved.burstNum = 53;
    return saved;
}

// Covers the stats that owned survivors and candidates load alike. The uniqueID, stateDispatch and
// stateBulletMode are left out because the loader may change them, and the callers check those
// themselves.
void ExpectStats(const PlayerInfo& info, const GameData::PlayerData& saved) {
    EXPECT_EQ(info.playerID, saved.playerID);
    EXPECT_EQ(info.playerTier, saved.playerTier);
    EXPECT_EQ(info.playerGrade, saved.playerGrade);
    EXPECT_EQ(info.playerLevel, saved.playerLevel);
    EXPECT_EQ(info.playerWeaponLevel, saved.playerWeaponLevel);
    EXPECT_EQ(info.playerItemSlot01, saved.playerItemSlot01);
    EXPECT_EQ(info.playerItemSlot02, saved.playerItemSlot02);
    EXPECT_EQ(info.playerItemSlot03, saved.playerItemSlot03);
    EXPECT_EQ(info.stateSerum, saved.stateSerum);
    EXPECT_EQ(info.wasteFood, saved.wasteFood);
    EXPECT_EQ(info.wasteWater, saved.wasteWater);
    EXPECT_EQ(info.weaponDamage, saved.weaponDamage);
    EXPECT_EQ(info.velkrastDamage, saved.velkrastDamage);
    EXPECT_EQ(info.attackRange, saved.attackRange);
    EXPECT_EQ(info.attackDelay, saved.attackDelay);
    EXPECT_EQ(info.reload, saved.reload);
    EXPECT_EQ(info.moveSpeed, saved.moveSpeed);
    EXPECT_EQ(info.moaClick, saved.moaClick);
    EXPECT_EQ(info.moaPress, saved.moaPress);
    EXPECT_EQ(info.penetrationRate, saved.penetrationRate);
    EXPECT_EQ(info.magazine, saved.magazine);
    EXPECT_EQ(info.burstNum, saved.burstNum);
}

TEST_F(SaveApply, SurvivorsAndCandidatesComeBackWithEachStatInItsOwnField) {
    // A survivor present before the load: if the loader appended to the list, the size below would
    // be 3 and not 2.
    Own(1, 77);
    GameData::WorldData saved;
    // One record for each path: a complete one, one whose playerID of -1 gets it dropped, and one
    // without a usable unique id. The last moves up from position 2 to index 1 when the middle one
    // goes.
    saved.listPlayer = std::vector<GameData::PlayerData>{Saved(3, 1001), Saved(-1, 1002), Saved(10, -1)};
    saved.listSearchPlayer = std::vector<GameData::PlayerData>{Saved(25, 555)};
    DataLoader::ApplyWorldData(saved);

    ASSERT_EQ(world().listPlayer.size(), 2u);  // the id -1 is dropped, the earlier survivor gone
    const PlayerInfo& first = *world().listPlayer[0];
    ExpectStats(first, (*saved.listPlayer)[0]);
    EXPECT_EQ(first.uniqueID, 1001);
    EXPECT_EQ(first.index, 0);
    EXPECT_EQ(first.stateDispatch, 1);
    EXPECT_EQ(first.stateBulletMode, 0);  // owned survivors are never offered for bullets
    EXPECT_FALSE(first.listSkills.empty());
    // This is the third saved record. Its new id cannot be known in advance, so only its sign is
    // checked.
    const PlayerInfo& fresh = *world().listPlayer[1];
    EXPECT_GE(fresh.uniqueID, 0);  // a negative id gets a new one
    EXPECT_EQ(fresh.index, 1);

    ASSERT_EQ(world().listSearchPlayer.size(), 1u);
    const PlayerInfo& candidate = *world().listSearchPlayer[0];
    ExpectStats(candidate, (*saved.listSearchPlayer)[0]);
    EXPECT_EQ(candidate.stateBulletMode, 1);
    // The record's 555 is not taken over; a candidate carries -1 in its place.
    EXPECT_EQ(candidate.uniqueID, -1);

    // Null lists: no survivors and no candidates.
    DataLoader::ApplyWorldData(GameData::WorldData{});
    EXPECT_TRUE(world().listPlayer.empty());
    EXPECT_TRUE(world().listSearchPlayer.empty());
}

TEST_F(SaveApply, AWorldSectionQueuesNoCurrencyEventWhileTheMirrorsNotify) {
    // Set before the queue is counted, so that an event queued by this call cannot be mistaken for
    // one from the load.
    world().CountBullet(10);
    // These two values have no counterpart set in the record below. They survive only if the
    // loader writes into the live group and arcade objects field by field and does not replace
    // them whole.
    world().groupInfo.addRate_Part = 30;
    world().arcadeInfo.score = 777;
    const std::size_t queued = ServerEventLogger::Instance()->QueuedCount();
    std::vector<int32_t> bullets;
    const auto subscription =
        world().CountBulletRp.Subscribe([&](const int32_t& value) { bullets.push_back(value); });
    GameData::WorldData saved;
    saved.countBullet = 500;
    saved.countDay = 9;
    saved.groupInfo.emplace();
    saved.groupInfo->groupName = "생존자";
    saved.groupInfo->level = 3;
    saved.arcadeInfo.emplace();
    saved.arcadeInfo->countTicket = 2;
    DataLoader::ApplyWorldData(saved);
    EXPECT_EQ(world().CountBullet(), 500);
    // Subscribing reports the current 10 at once and the load adds a single 500. A load that
    // passed through another value, such as a reset to 0, would leave an extra entry here.
    EXPECT_EQ(bullets, (std::vector<int32_t>{10, 500}));
    EXPECT_EQ(ServerEventLogger::Instance()->QueuedCount(), queued);
    // The flag lives on the world and outlasts the call, so the load has to leave it down again.
    EXPECT_FALSE(world().SuppressCurrencyLog);
    EXPECT_EQ(world().CountDayRp.Value(), 9);
    EXPECT_EQ(world().groupInfo.GroupNameRp.Value(), "생존자");
    EXPECT_EQ(world().groupInfo.LevelRp.Value(), 3);
    EXPECT_EQ(world().groupInfo.addRate_Part, 30);  // not saved, kept
    EXPECT_EQ(world().arcadeInfo.countTicket, 2);
    EXPECT_EQ(world().arcadeInfo.score, 777);

    // Without a group or arcade record those are kept.
    saved.groupInfo.reset();
    saved.arcadeInfo.reset();
    // Changed from 9 so that the second load is seen to have run; otherwise the kept group and
    // ticket values could just as well come from a load that did nothing.
    saved.countDay = 10;
    DataLoader::ApplyWorldData(saved);
    EXPECT_EQ(world().groupInfo.GroupName(), "생존자");
    EXPECT_EQ(world().arcadeInfo.countTicket, 2);
    EXPECT_EQ(world().CountDay(), 10);
}

TEST_F(SaveApply, StageListsAreCutAtTenOrLeftAtTheirDefaults) {
    GameData::MapItemData map;
    map.mapID = 205;
    map.stageHardReward03 = 2;
    // Twelve equal stages against a limit of ten: entries 0 to 9 stay and the last two fall away.
    map.listStageInfo_Easy = std::vector<GameData::MapStageData>(12, GameData::MapStageData{1, 3});
    // Three stages for a list of ten: positions 0 to 2 come from the save, and 3 to 9 are filled
    // with default stages that have no stars.
    map.listStageInfo_Normal = std::vector<GameData::MapStageData>{{1, 2}, {1, 1}, {0, 0}};
    GameData::MapData saved;
    saved.mapIdHelp = 205;
    saved.mapIdBoss = -1;
    saved.listMapInfo = std::vector<GameData::MapItemData>{map};
    DataLoader::ApplyMapData(saved);
    EXPECT_EQ(data().mapIdHelp, 205);
    EXPECT_EQ(data().mapIdBoss, -1);
    ASSERT_EQ(data().listMapInfo.size(), 1u);
    const MapItemInfo& info = *data().listMapInfo[0];
    EXPECT_EQ(info.mapID, 205);
    EXPECT_EQ(info.stageHardReward03, 2);
    ASSERT_EQ(info.listStageInfo_Easy.size(), 10u);
    EXPECT_EQ(info.listStageInfo_Easy[9].countStar, 3);
    ASSERT_EQ(info.listStageInfo_Normal.size(), 10u);
    EXPECT_EQ(info.listStageInfo_Normal[1].countStar, 1);
    EXPECT_EQ(info.listStageInfo_Normal[3].countStar, 0);
    EXPECT_EQ(info.listStageInfo_Hard.size(), 10u);  // null: ten default stages

    // The section itself is still present, so a missing map list means no maps, and the one loaded
    // above has to go.
    saved.listMapInfo.reset();
    DataLoader::ApplyMapData(saved);
    EXPECT_TRUE(data().listMapInfo.empty());
}

TEST_F(SaveApply, FriendBookAndFlagSectionsReplaceTheirFields) {
    // Seeded because the record leaves its gift list null: the load has to clear this entry, not
    // keep it.
    data().listFriendId_SendGift = {"old"};
    GameData::FriendData friends;
    friends.stateSpecialReward = 1;
    friends.listMissionInfo_Friend = std::vector<int32_t>{0, 1, 1};
    DataLoader::ApplyFriendData(friends);
    EXPECT_EQ(data().stateSpecialReward, 1);
    ASSERT_EQ(data().listMissionInfo_Friend.size(), 3u);
    // The save holds a bare list of states. The loader makes full entries of it: the position
    // becomes the id, the level is 0 and the number is the state, so {0, 1, 1} gives states 0, 1
    // and 1 for ids 0, 1 and 2.
    for (int32_t item = 0; item < 3; ++item) {
        EXPECT_EQ(data().listMissionInfo_Friend[item].id, item);
        EXPECT_EQ(data().listMissionInfo_Friend[item].level, 0);
        EXPECT_EQ(data().listMissionInfo_Friend[item].stateMission, item == 0 ? 0 : 1);
    }
    EXPECT_TRUE(data().listFriendId_SendGift.empty());

    // Longer than the list that is loaded: writing over it position by position would leave {2, 0,
    // 1, 1}, whereas a replacement gives {2, 0}.
    data().listBookSubRewardInfo = {1, 1, 1, 1};
    DataLoader::ApplyBookData(GameData::BookData{2, std::vector<int32_t>{2, 0}});
    EXPECT_EQ(data().stateBookReward_PlayerCount, 2);
    EXPECT_EQ(data().listBookSubRewardInfo, (std::vector<int32_t>{2, 0}));
    DataLoader::ApplyBookData(GameData::BookData{3, std::nullopt});
    EXPECT_TRUE(data().listBookSubRewardInfo.empty());

    // The record is filled by position, and the alternating values make an exchange of two
    // neighbouring fields visible.
    DataLoader::ApplyInAppPurchaseData(GameData::InAppPurchaseData{1, 0, 1, 0, 1});
    EXPECT_EQ(data().stateFirstLobby, 1);
    EXPECT_EQ(data().stateFacebookLike, 0);
    EXPECT_EQ(data().stateTwitterLike, 1);
    EXPECT_EQ(data().stateVuntoLike, 0);
    EXPECT_EQ(data().stateFacebookLogin, 1);
}

TEST_F(SaveApply, OffersAreNumberedByPositionAndTheDispatchFlagsRecomputedAlsoForNone) {
    // Both flags start out contrary to the offers: survivor 10 is marked though no offer names
    // him, and 11 is unmarked though one does. The load has to turn both around.
    Own(0, 10)->stateDispatch = 1;
    Own(1, 11);
    GameData::DispatchItemData offer;
    offer.state = 3;
    offer.levelDifficulty = 4;
    offer.countWeapon04 = 3;
    // No owned survivor has the id 99. It stays in the offer's list and simply marks nobody.
    offer.listPlayer = std::vector<int32_t>{11, 99};
    GameData::DispatchData saved;
    saved.levelDispatch = 5;
    // The blank record goes first so that the filled one sits at position 1, the number its
    // indexItem has to take.
    saved.listDispatchItem = std::vector<GameData::DispatchItemData>{GameData::DispatchItemData{}, offer};
    DataLoader::ApplyDispatchData(saved);
    EXPECT_EQ(data().levelDispatch, 5);
    ASSERT_EQ(data().listDispatchItem.size(), 2u);
    EXPECT_EQ(data().listDispatchItem[0]->strStartTime, "empty");  // a null text keeps the default
    const DispatchItemInfo& second = *data().listDispatchItem[1];
    EXPECT_EQ(second.indexItem, 1);
    EXPECT_EQ(second.state, DispatchItemState::active);
    EXPECT_EQ(second.countWeapon04, 3);
    EXPECT_EQ(second.listPlayer, (std::vector<int32_t>{11, 99}));
    EXPECT_EQ(world().listPlayer[0]->stateDispatch, 0);
    EXPECT_EQ(world().listPlayer[1]->stateDispatch, 1);

    // The flags must be worked out again even when there is no offer to go through, or survivor 11
    // would stay marked for an offer that is gone.
    saved.listDispatchItem.reset();
    DataLoader::ApplyDispatchData(saved);
    EXPECT_TRUE(data().listDispatchItem.empty());
    EXPECT_EQ(world().listPlayer[1]->stateDispatch, 0);
}

TEST_F(SaveApply, AnOffersKeptResultGoesThroughTheSavedTextAndAnOlderSaveHasNone) {
    // Takes two live offers through the whole path: the converter builds the section, JSON turns
    // it into text and back, and the loader applies it. Only the finished offer has a result, so
    // the text must also carry the difference between a result and none.
    auto finished = std::make_shared<DispatchItemInfo>();
    finished->state = DispatchItemState::finish;
    finished->rewardExp = 120;
    finished->listRewardItem = {{103, 2, 36}, {403, 17, 1}};
    finished->listInfected = {11};
    finished->bDoubleReward = true;
    auto running = std::make_shared<DispatchItemInfo>();
    running->state = DispatchItemState::active;
    data().listDispatchItem = {finished, running};
    const std::string text = platform::JsonEncodeText(DataConverter::ConvertDispatchData());
    const std::optional<GameData::DispatchData> decoded =
        platform::JsonDecodeText<GameData::DispatchData>(text);
    ASSERT_TRUE(decoded);
    // Emptied so that what is checked below can only come from the text. The local pointer keeps
    // the finished offer alive for the comparison.
    data().listDispatchItem.clear();
    DataLoader::ApplyDispatchData(*decoded);
    ASSERT_EQ(data().listDispatchItem.size(), 2u);
    const DispatchItemInfo& kept = *data().listDispatchItem[0];
    EXPECT_EQ(kept.rewardExp, 120);
    EXPECT_EQ(kept.listRewardItem, finished->listRewardItem);
    EXPECT_EQ(kept.listInfected, std::vector<int32_t>{11});
    EXPECT_TRUE(kept.bDoubleReward);
    // The running offer never had a reward. It must come back unset, since a 0 would read as a
    // result.
    EXPECT_FALSE(data().listDispatchItem[1]->rewardExp);

    // This text has none of the result keys. Decoding must accept that, and the assertion guards
    // the dereference that follows.
    const auto older = platform::JsonDecodeText<GameData::DispatchData>(
        R"({"levelDispatch":2,"listDispatchItem":[{"state":3,"levelDifficulty":1,"listPlayer":[11]}]})");
    ASSERT_TRUE(older);
    DataLoader::ApplyDispatchData(*older);
    ASSERT_EQ(data().listDispatchItem.size(), 1u);
    EXPECT_FALSE(data().listDispatchItem[0]->rewardExp);
    EXPECT_TRUE(data().listDispatchItem[0]->listRewardItem.empty());
    EXPECT_FALSE(data().listDispatchItem[0]->bDoubleReward);
}

TEST_F(SaveApply, MissionProgressIsCopiedAndNullListsLeaveNone) {
    GameData::MissionData saved;
    // The three numbers are id, level and state, in that order.
    saved.listMissionInfo = std::vector<GameData::MissionProcessData>{{0, 3, 0}};
    saved.listDailyMissionInfo = std::vector<GameData::MissionProcessData>{{9, 4, 1}, {2, 0, 0}};
    DataLoader::ApplyMissionData(saved);
    ASSERT_EQ(missions().listMissionInfo.size(), 1u);
    EXPECT_EQ(missions().listMissionInfo[0].level, 3);
    ASSERT_EQ(missions().listDailyMissionInfo.size(), 2u);
    // The ids 9 and 2 keep their saved order; the list is neither sorted nor indexed by id.
    EXPECT_EQ(missions().listDailyMissionInfo[0].id, 9);
    EXPECT_EQ(missions().listDailyMissionInfo[0].stateMission, 1);
    EXPECT_TRUE(missions().listDailyMission.empty());  // the running state is the load's

    DataLoader::ApplyMissionData(GameData::MissionData{});
    EXPECT_TRUE(missions().listMissionInfo.empty());
    EXPECT_TRUE(missions().listDailyMissionInfo.empty());
}

TEST_F(SaveApply, TheTutorialSwitchesFollowTheButtonsAndTheArcadeButtonIsAlwaysOn) {
    // Filled by position: the leading 12 is indexTutorial and the 5 is indexTutorial_Upgrade.
    GameData::TutorialData saved{12, 1, 0, 0, 1, 0, 1, 5, 1, 1};
    DataLoader::ApplyTutorialData(saved);  // no lobby: nothing to redraw
    EXPECT_EQ(tutorial().indexTutorial, 12);
    EXPECT_EQ(tutorial().indexTutorial_Upgrade, 5);
    EXPECT_EQ(tutorial().stateReborn, 1);
    EXPECT_TRUE(tutorial().bEnableButton_Survivor);
    EXPECT_FALSE(tutorial().bEnableButton_Store);
    EXPECT_TRUE(tutorial().bEnableButton_Arcade);
    EXPECT_TRUE(tutorial().bEnableButton_BookList);
    EXPECT_FALSE(tutorial().bEnableButton_Dispatch);

    // Stands in for the lobby and records the calls made on it, which lets the test count the
    // redraws.
    campz::test::RecordingLobbyLink& lobby =
        platform::GameObject::Create("Lobby").AddComponent<campz::test::RecordingLobbyLink>();
    ILobby_ResourceDataLink::slot.Fill(lobby);
    saved.stateButton_Arcade = 1;
    saved.stateButton_Dispatch = 1;
    DataLoader::ApplyTutorialData(saved);
    EXPECT_TRUE(tutorial().bEnableButton_Dispatch);
    // One load makes one redraw, although several buttons are set by it.
    EXPECT_EQ(lobby.Count("SetLobbyButton"), 1u);
    // The slot is static and would still refer to this test's lobby afterwards. The checks since
    // Fill are EXPECTs, which do not return early; an ASSERT among them could skip this line.
    ILobby_ResourceDataLink::slot.Clear();
}

TEST_F(SaveApply, ANullRecordOrSectionChangesNothing) {
    // The state has to be filled first, since on an untouched one a load that reset everything to
    // defaults could go unnoticed.
    Populate();
    // The whole live state is compared as one text, so a change in any field the converter writes
    // is caught without naming the field.
    const std::string before = platform::JsonEncodeText(*DataConverter::CreateUserGameData());
    // A record can be null at three depths: no record at all, a record whose sections are all
    // null, and then each section passed to its own call as null.
    DataLoader::ApplyUserGameData(std::nullopt);
    DataLoader::ApplyUserGameData(GameData::UserGameData{});
    DataLoader::ApplyWorldData(std::nullopt);
    DataLoader::ApplyMapData(std::nullopt);
    DataLoader::ApplyInAppPurchaseData(std::nullopt);
    DataLoader::ApplyFriendData(std::nullopt);
    DataLoader::ApplyBookData(std::nullopt);
    DataLoader::ApplyDispatchData(std::nullopt);
    DataLoader::ApplyMissionData(std::nullopt);
    DataLoader::ApplyTutorialData(std::nullopt);
    EXPECT_EQ(platform::JsonEncodeText(*DataConverter::CreateUserGameData()), before);
}

}  // namespace
