/*
 * Sets up one known live state across the world, data, mission and tutorial managers, and holds
 * the exact compact JSON that this state is expected to save as. Populate and PopulatedText are a
 * pair: a value changed in one has to change in the other. Fields that Populate leaves alone still
 * appear in the text with their starting values, so a changed default breaks the match too. A few
 * fields are set live but have no key in the text, which pins down that the save leaves them out.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game_state/data/MgrData.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "tests/game_state/GameStateFixture.h"

namespace campz::test {

// The game state with all four owners of the save, and a small live state in every part of it.
class SaveFixture : public GameStateFixture {
protected:
    // The three accessors ask Instance() anew on each call and dereference it unchecked, so the
    // managers must exist by then.
    MgrData& data() { return *MgrData::Instance(); }
    MgrMission& missions() { return *MgrMission::Instance(); }
    MgrTutorial& tutorial() { return *MgrTutorial::Instance(); }

    // Two survivors and a candidate, one map, flags, friends, the book, one offer, missions and the
    // tutorial, with whole, fractional and Korean values.
    void Populate() {
        World& w = world();
        w.CountDay(12);
        w.indexPlayer = 1;
        w.totalCountPlayerSlot = 6;
        w.indexFavoriteWeapon = 2;
        w.Exp(340);
        w.PointVip(3);
        w.groupInfo.GroupName("좀비/사냥꾼");
        w.groupInfo.Level(4);
        w.groupInfo.totalCount_Kill = 250;
        w.groupInfo.arcadeBestScore = 9000;
        w.groupInfo.addRate_Part = 30;  // not saved
        w.arcadeInfo.rank = 12;
        w.arcadeInfo.countTicket = 4;
        // The score that does reach the text is arcadeBestScore, 9000; a 777 there would mean that
        // a live-only field had leaked in.
        w.arcadeInfo.score = 777;  // not saved

        // The arguments are the playerID, then the uniqueID: the text has uniqueID 1001 with
        // playerID 3. Owned survivors are written in the order of these calls, so swapping them
        // breaks the match.
        const std::shared_ptr<PlayerInfo> first = Own(3, 1001);
        first->playerTier = 2;
        first->playerLevel = 5;
        // 12.5 has an exact binary form, so it checks a fraction without any rounding.
        first->weaponDamage = 12.5f;
        // A whole float keeps its fraction in the text, as 7.0, while integers such as playerLevel
        // are written bare, as 5.
        first->attackRange = 7.f;
        // 0.1 has no exact binary form. The text expects 0.1, the shortest form for a float;
        // widened to double first, it would come out as 0.10000000149011612.
        first->moaClick = 0.1f;
        // Only the first slot is filled; slots 02 and 03 stay at -1, which the text shows for an
        // empty slot.
        first->playerItemSlot01 = 4;
        first->stateDispatch = 1;
        // One field differs here, so the rest of this survivor's record shows the defaults, such
        // as level 1 and magazine 10.
        Own(10, 1002)->stateSerum = 1;
        // Made directly rather than through Own, so the candidate keeps uniqueID -1 and is written
        // under listSearchPlayer, not listPlayer.
        auto candidate = std::make_shared<PlayerInfo>();
        candidate->playerID = 25;
        candidate->stateBulletMode = 1;
        candidate->reload = 1.25f;
        w.listSearchPlayer.push_back(candidate);

        // Only some counters and levels are set. The others keep their starting values, and those
        // are not all zero: the text has countCap 5, countFood 70 and countSerum 30.
        w.CountBullet(500);
        w.CountUpgradeItem03(2);
        w.LevelFoodInven(3);
        w.LevelFindParts(1);
        w.CountBattleBook(7);

        data().mapIdHelp = 101;
        data().mapIdBoss = -1;
        // Gives the map with mapID 101 and weaponType 2, including its three stage lists. It has
        // to come before the two lines that index listMapInfo[0], and those count on no other map
        // being in the list.
        data().AddMapInfo(101, 2);
        data().listMapInfo[0]->stageEasyReward01 = 1;
        // The pair is stateClear, then countStar. Only the first easy stage differs from an
        // untouched one, so a mix-up of stages or difficulties would show in the text.
        data().listMapInfo[0]->listStageInfo_Easy[0] = MapStageInfo{1, 3};
        data().stateFacebookLike = 1;
        data().stateSpecialReward = 1;
        // Friend missions are saved as bare states, without their ids: the six entries become
        // [0,0,1,0,0,0], where the 1 comes from item 2. Their order in the list is therefore all
        // that ties a state to its mission.
        for (int32_t item = 0; item < 6; ++item) {
            data().listMissionInfo_Friend.push_back(MissionProcessInfo{item, 0, item == 2 ? 1 : 0});
        }
        data().listFriendId_SendGift = {"f-1"};
        data().stateBookReward_PlayerCount = 1;
        data().listBookSubRewardInfo = {0, 1, 2};
        data().levelDispatch = 2;
        auto offer = std::make_shared<DispatchItemInfo>();
        // The enum is written as its number, so active appears as "state":3.
        offer->state = DispatchItemState::active;
        offer->indexMap = 4;
        offer->countWeapon02 = 2;
        // A number of 19 digits held as a string; the text expects it quoted and digit for digit,
        // which a double could not promise beyond about 16 digits.
        offer->strStartTime = "-8585000000000000000";
        // Refers to the first survivor by uniqueID 1001, not by playerID 3, and agrees with the
        // stateDispatch of 1 set on that survivor above.
        offer->listPlayer = {1001};
        data().listDispatchItem.push_back(offer);

        // The members are id, level and stateMission, so {1, 5, 0} is written as
        // {"id":1,"level":5,"stateMission":0}.
        missions().listMissionInfo = {{0, 2, 0}, {1, 5, 0}};
        missions().listDailyMissionInfo = {{3, 7, 1}, {4, 2, 0}};

        tutorial().indexTutorial = 36;
        tutorial().stateButton_Survivor = 1;
        tutorial().stateUpgrade = 1;
    }

    // What Populate gives, as the compact save text.
    static std::string PopulatedText() {
        const std::string stage0 = R"({"stateClear":0,"countStar":0})";
        std::string easy = R"([{"stateClear":1,"countStar":3})";
        std::string other = "[" + stage0;
        // Both lists already hold their first stage, so the loop adds nine more for ten in all.
        // The second list serves for normal and hard alike, since neither was touched.
        for (int stage = 1; stage < 10; ++stage) {
            easy += "," + stage0;
            other += "," + stage0;
        }
        easy += "]";
        other += "]";
        // The part that all three player records share. Its closing comma belongs to it, because
        // stateSerum follows directly in each record.
        const std::string player = R"("playerItemSlot02":-1,"playerItemSlot03":-1,)";
        // The first piece is made a std::string because two literals cannot be joined with +. Key
        // order and the lack of spaces are part of the expectation. The offer's unset reward
        // fields are expected as null rather than left out.
        return std::string(R"({"worldData":{"countDay":12,"indexPlayer":1,"totalCountPlayerSlot":6,)") +
               R"("indexFavoriteWeapon":2,"exp":340,"pointVip":3,)" +
               R"("groupInfo":{"groupName":"좀비/사냥꾼","level":4,"totalCount_Nextlevel":1,"count_Nextlevel":1,)" +
               R"("addRate_Exp":0,"maximumDay":1,"totalCount_Day":1,"totalCount_Kill":250,"totalCount_Velkrast":0,)" +
               R"("totalCount_SavePlayer":0,"totalCount_GameOver":0,"arcadeBestScore":9000,"totalCount_UseBullet":0,)" +
               R"("totalCount_UseBattleItem":0,"totalCount_UpgradePlayer":0,"totalCount_PlayArcadeMode":0,)" +
               R"("totalCount_PlayHellMode":0,"totalCount_Ad":0,"totalCount_UseSerum":0,"totalCount_ExilePlayer":0,)" +
               R"("totalCount_PlayerSearch":0},)" +
               R"("arcadeInfo":{"rank":12,"weaponType":0,"stateReceiveSeasonReward":0,"stateReceiveDailyReward":0,)" +
               R"("countSeason":1,"countPlay":0,"countTicket":4},)" +
               R"("listPlayer":[{"uniqueID":1001,"playerID":3,"playerTier":2,"playerGrade":0,"playerLevel":5,)" +
               R"("playerWeaponLevel":1,"playerItemSlot01":4,)" + player +
               R"("stateSerum":0,"stateDispatch":1,"stateBulletMode":0,"wasteFood":1,"wasteWater":1,)" +
               R"("weaponDamage":12.5,"velkrastDamage":1.0,"attackRange":7.0,"attackDelay":1.0,"reload":2.0,)" +
               R"("moveSpeed":2.0,"moaClick":0.1,"moaPress":0.0,"penetrationRate":100,"magazine":10,"burstNum":0},)" +
               R"({"uniqueID":1002,"playerID":10,"playerTier":1,"playerGrade":0,"playerLevel":1,)" +
               R"("playerWeaponLevel":1,"playerItemSlot01":-1,)" + player +
               R"("stateSerum":1,"stateDispatch":0,"stateBulletMode":0,"wasteFood":1,"wasteWater":1,)" +
               R"("weaponDamage":1.0,"velkrastDamage":1.0,"attackRange":7.0,"attackDelay":1.0,"reload":2.0,)" +
               R"("moveSpeed":2.0,"moaClick":0.0,"moaPress":0.0,"penetrationRate":100,"magazine":10,"burstNum":0}],)" +
               R"("listSearchPlayer":[{"uniqueID":-1,"playerID":25,"playerTier":1,"playerGrade":0,"playerLevel":1,)" +
               R"("playerWeaponLevel":1,"playerItemSlot01":-1,)" + player +
               R"("stateSerum":0,"stateDispatch":0,"stateBulletMode":1,"wasteFood":1,"wasteWater":1,)" +
               R"("weaponDamage":1.0,"velkrastDamage":1.0,"attackRange":7.0,"attackDelay":1.0,"reload":1.25,)" +
               R"("moveSpeed":2.0,"moaClick":0.0,"moaPress":0.0,"penetrationRate":100,"magazine":10,"burstNum":0}],)" +
               R"("countBullet":500,"countCap":5,"countFood":70,"countWater":50,"countWood":0,"countFuel":0,)" +
               R"("countParts":0,"countSerum":30,"countFence":0,"countUpgradeItem01":5,"countUpgradeItem02":0,)" +
               R"("countUpgradeItem03":2,"levelFoodInven":3,"levelWaterInven":0,"levelDefenceWall":0,"levelFence":0,)" +
               R"("levelWell":0,"levelFarm":0,"levelArmor":0,"levelBomb":0,"levelKnife":0,"levelCan":0,"levelGrip":0,)" +
               R"("levelMagazine":0,"levelScope":0,"levelCompensator":0,"levelBestWeapon":0,"levelBrain":0,)" +
               R"("levelCar":0,"levelFindFood":0,"levelFindWater":0,"levelFindWood":0,"levelFindParts":1,)" +
               R"("countArmor":5,"countBomb":5,"countKnife":5,"countCan":5,"countGrip":5,"countMagazine":5,)" +
               R"("countScope":5,"countCompensator":5,"countBattleBook":7},)" +
               R"("mapData":{"mapIdHelp":101,"mapIdBoss":-1,"listMapInfo":[{"mapID":101,"weaponType":2,)" +
               R"("currentStageLevel":0,"stageEasyReward01":1,"stageEasyReward02":0,"stageEasyReward03":0,)" +
               R"("stageNormalReward01":0,"stageNormalReward02":0,"stageNormalReward03":0,"stageHardReward01":0,)" +
               R"("stageHardReward02":0,"stageHardReward03":0,"listStageInfo_Easy":)" + easy +
               R"(,"listStageInfo_Normal":)" + other + R"(,"listStageInfo_Hard":)" + other + "}]}," +
               R"("inAppPurchaseData":{"stateFirstLobby":0,"stateFacebookLike":1,"stateTwitterLike":0,)" +
               R"("stateVuntoLike":0,"stateFacebookLogin":0},)" +
               R"("friendData":{"stateSpecialReward":1,"listMissionInfo_Friend":[0,0,1,0,0,0],)" +
               R"("listFriendId_SendGift":["f-1"]},)" +
               R"("bookData":{"stateBookReward_PlayerCount":1,"listBookSubRewardInfo":[0,1,2]},)" +
               R"("dispatchData":{"levelDispatch":2,"listDispatchItem":[{"state":3,"indexMap":4,"rateInfection":25,)" +
               R"("timeDispatch":60,"originTimeDispatch":60,"levelDifficulty":1,"countWeapon01":0,"countWeapon02":2,)" +
               R"("countWeapon03":0,"countWeapon04":0,"strStartTime":"-8585000000000000000","listPlayer":[1001],)"
               R"("rewardExp":null,"listRewardItem":null,"listInfected":null,"bDoubleReward":null}]},)" +
               R"("missionData":{"listMissionInfo":[{"id":0,"level":2,"stateMission":0},)" +
               R"({"id":1,"level":5,"stateMission":0}],"listDailyMissionInfo":[{"id":3,"level":7,"stateMission":1},)" +
               R"({"id":4,"level":2,"stateMission":0}]},)" +
               R"("tutorialData":{"indexTutorial":36,"stateButton_Survivor":1,"stateButton_Store":0,)" +
               R"("stateButton_Arcade":0,"stateButton_BookList":0,"stateButton_Dispatch":0,"stateReborn":0,)" +
               R"("indexTutorial_Upgrade":0,"stateUpgrade":1,"stateLevelUp":0}})";
    }
};

}  // namespace campz::test
