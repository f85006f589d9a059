/*
 * Loads the result screen after a battle and follows a found survivor from the draw, through the
 * card and its figures, to recruiting or rejecting, after which the victory panel takes over.
 * Which panel appears is decided while the scene loads, from shared state in World, MgrData and
 * MgrTutorial, so tests set that state before they load. Tests that load the result more than once
 * go back to the lobby scene in between. Two checks need no scene: the tier odds and the candidate
 * lists.
 */
#include "battle/result/PanelFindPlayer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/result/CtrSearchResult.h"
#include "battle/result/PanelSearchFail.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/screens/ICtrPlayerCard.h"
#include "game_state/time/MgrTime.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/TemplateRegistry.h"
#include "tables/character.h"
#include "tables/mission_table.h"
#include "tables/weapon.h"
#include "tests/battle/result/ResultFixture.h"

namespace campz::test {
namespace {

// A card that keeps the record it is given.
class KeepingCard final : public platform::Behaviour, public ICtrPlayerCard {
public:
    // Stores a copy, so the test sees the record as it was when the panel handed it over.
    void SetPlayerData(PlayerInfo& info) override { shown = info; }
    // Empty until the first SetPlayerData call, which lets a test tell an untouched card from a
    // filled one.
    std::optional<PlayerInfo> shown;
};

TEST(HelpMapTiers, EachDrawFallsInOneTierOfTheMapsOdds) {
    struct Case {
        int32_t map;
        int32_t draw;
        int32_t tier;
    };
    // The pairs sit on both sides of a tier border: on map 101 a draw of 8000 still gives tier 1
    // and 8001 gives tier 2. Tier 0 means the map has no odds, as for 100 and 307.
    const Case cases[] = {{101, 1, 1},    {101, 8000, 1}, {101, 8001, 2}, {101, 9999, 2}, {201, 9500, 2},
                          {201, 9501, 3}, {301, 9800, 3}, {301, 9801, 4}, {100, 5, 0},    {307, 5, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(PanelFindPlayer::TierOfDraw(c.map, c.draw), c.tier) << c.map << " " << c.draw;
    }
    for (int32_t tier = 1; tier <= 4; ++tier) {
        const std::vector<int32_t> ids = PanelFindPlayer::Candidates(tier);
        EXPECT_EQ(ids.size(), 16u) << "four of each weapon type, tier " << tier;
        // A candidate id is used directly as an index into the character rows.
        for (const int32_t id : ids) {
            EXPECT_EQ(character::Instance().Rows[static_cast<std::size_t>(id)]._get_type, 0);
        }
    }
}

// A search battle won on the day's help map 101.
class FoundSurvivor : public ResultFixture {
protected:
    void SetUp() override {
        ResultFixture::SetUp();
        // Registered before any result scene loads, so that the panel's card is built with a
        // KeepingCard, which Card() relies on.
        engine().templates().Register(std::string(ICtrPlayerCard::kTemplate),
                                      [](platform::GameObject& root) { root.AddComponent<KeepingCard>(); });
        MgrData::Instance()->mapIdHelp = 101;
        // Leaves room for a recruit; the recruiting test asserts that fewer than five survivors
        // are owned.
        world().totalCountPlayerSlot = 5;
    }
    // Usable only when the state set beforehand leads to the find panel.
    PanelFindPlayer& OpenFound() {
        LoadResult();
        return Shown<PanelFindPlayer>();
    }
    static KeepingCard& Card(PanelFindPlayer& p) { return *p.ctrPlayerCard->GetComponent<KeepingCard>(); }
    // Picks the recruit events out of the queue, since other events may be waiting there too.
    std::vector<ServerEventLogger::EventEntry> Recruits() {
        std::vector<ServerEventLogger::EventEntry> found;
        for (const auto& e : ServerEventLogger::Instance()->QueuedEvents()) {
            if (e.event_type == "survivor_recruited") {
                found.push_back(e);
            }
        }
        return found;
    }
};

TEST_F(FoundSurvivor, TheRootShowsOnePanelByTheBattlesEnd) {
    struct Case {
        const char* name;
        bool victory;
        BattleMode_Type mode;
        int32_t help;
        const char* shown;
    };
    // The find panel needs a victory, search mode and the help map together. The first row has all
    // three, and the later rows each take one away; a defeat shows the fail panel even on the help
    // map.
    const Case cases[] = {
        {"search victory on the help map", true, BattleMode_Type::SearchMode, 101, "find"},
        {"stage victory on the help map", true, BattleMode_Type::StageMode, 101, "victory"},
        {"search victory elsewhere", true, BattleMode_Type::SearchMode, 102, "victory"},
        {"search defeat on the help map", false, BattleMode_Type::SearchMode, 101, "fail"},
    };
    for (const Case& c : cases) {
        world().bSearchVictory = c.victory;
        world().battleType = c.mode;
        MgrData::Instance()->mapIdHelp = c.help;
        LoadResult();
        EXPECT_EQ(IsShown<PanelFindPlayer>(), std::string(c.shown) == "find") << c.name;
        EXPECT_EQ(IsShown<PanelSearchVictory>(), std::string(c.shown) == "victory") << c.name;
        EXPECT_EQ(IsShown<PanelSearchFail>(), std::string(c.shown) == "fail") << c.name;
        // Leaves the result scene, so the next case chooses its panel afresh.
        platform::SceneManager::LoadScene("Lobby Main");
        Run(2);
    }
}

TEST_F(FoundSurvivor, TheBattleItemsUsedAndTheRescuedCountReachTheirMissions) {
    MgrMission& missions = *MgrMission::Instance();
    missions.InitMissionInfo();
    missions.SetData();
    // Both notices must be off at the start, or the checks at the end would pass without the panel
    // doing anything.
    for (const int32_t id : {PanelFindPlayer::kRescuedMission, CtrSearchResult::kBattleItemMission}) {
        ASSERT_NE(missions.listMission.at(static_cast<std::size_t>(id)).info, nullptr);
        ASSERT_FALSE(missions.listMission[static_cast<std::size_t>(id)].bShowNotice);
    }
    world().groupInfo.totalCount_UseBattleItem =
        missions.listMission[CtrSearchResult::kBattleItemMission].info->_check_count;
    // One short of the goal, because showing the survivor adds the last rescue itself: with a goal
    // of 10, the count starts at 9 and reaches 10. The battle items above start at their full
    // goal, as loading the result adds none.
    world().groupInfo.totalCount_SavePlayer =
        missions.listMission[PanelFindPlayer::kRescuedMission].info->_check_count - 1;
    OpenFound();
    EXPECT_TRUE(missions.listMission[CtrSearchResult::kBattleItemMission].bShowNotice);
    EXPECT_TRUE(missions.listMission[PanelFindPlayer::kRescuedMission].bShowNotice);
}

TEST_F(FoundSurvivor, APlayOnTheBossMapCountsOnVictoryAndDefeat) {
    MgrData::Instance()->mapIdBoss = 101;
    // With no help map the victory does not lead to a survivor, so only the boss play is under
    // test.
    MgrData::Instance()->mapIdHelp = 0;
    const int32_t plays = world().groupInfo.totalCount_PlayHellMode;
    LoadResult();
    world().bSearchVictory = false;
    platform::SceneManager::LoadScene("Lobby Main");
    Run(2);
    LoadResult();
    // One play for the victory loaded first and one for the defeat after it.
    EXPECT_EQ(world().groupInfo.totalCount_PlayHellMode, plays + 2);
}

TEST_F(FoundSurvivor, ASurvivorOfTheDrawnTierIsShownWithItsFiguresAndCountedAsRescued) {
    // Read before the panel opens, because opening it already counts the rescue.
    const int32_t rescued = world().groupInfo.totalCount_SavePlayer;
    PanelFindPlayer& p = OpenFound();
    EXPECT_EQ(Played("play_explore_sfx_rescue"), 1u);
    EXPECT_TRUE(p.tier == 1 || p.tier == 2) << "map 101 offers tiers 1 and 2 only";
    const characterRow& row = character::Instance().Rows.at(static_cast<std::size_t>(p.id));
    EXPECT_EQ(row._tier, p.tier);
    EXPECT_EQ(row._get_type, 0);
    EXPECT_EQ(p.grade, 0);
    ASSERT_TRUE(Card(p).shown.has_value());
    EXPECT_EQ(Card(p).shown->playerID, p.id);
    EXPECT_EQ(Card(p).shown->playerTier, p.tier);
    EXPECT_EQ(p.imgChain->sprite(), "chain_tier_" + std::to_string(p.tier));
    // Compared with the record on the card, so the panel's text and the card must describe the
    // same survivor.
    EXPECT_EQ(p.textDamage->text(), Card(p).shown->GetPlayerDamageString());
    EXPECT_EQ(world().groupInfo.totalCount_SavePlayer, rescued + 1);
    EXPECT_TRUE(p.objBtnReject->activeSelf());
}

TEST_F(FoundSurvivor, ShotsPerSecondAndPenetrationAreShownWithOneDecimal) {
    PanelFindPlayer& p = OpenFound();
    bool checked = false;
    const auto& rows = character::Instance().Rows;
    // The drawn survivor varies, so the test looks for one with a suitable weapon and hands it to
    // the panel directly. Rows without a weapon are skipped.
    for (std::size_t id = 0; id < rows.size() && !checked; ++id) {
        PlayerInfo info;
        info.playerID = static_cast<int32_t>(id);
        const weaponRow* w = info.WeaponRow();
        if (w == nullptr || w->_attack_delay != 0.7f || w->_penetration_rate != 100) {
            continue;
        }
        p.SetPlayData(static_cast<int32_t>(id), 0, rows[id]._tier);
        // 1 / 0.7 is 1.428..., shown as 1.4. The penetration rate counts tenths of a percent, so
        // 100 reads 10.0%.
        EXPECT_EQ(p.textPerShot->text(), "1.4");
        EXPECT_EQ(p.textPenetration->text(), "10.0%");
        checked = true;
    }
    // Without this the test would pass with nothing checked if no row matched.
    EXPECT_TRUE(checked) << "a survivor whose weapon fires every 0.7 s and pierces 100";
}

TEST_F(FoundSurvivor, RecruitingAddsOneSurvivorLogsOneEventAndShowsTheVictoryPanel) {
    PanelFindPlayer& p = OpenFound();
    const std::size_t owned = world().listPlayer.size();
    ASSERT_LT(owned, 5u);
    // Compared as exact text, so key order and the lack of spaces count: tier 2 gives
    // {"tier":2,"grade":0}.
    const std::string detail = "{\"tier\":" + std::to_string(p.tier) + ",\"grade\":0}";
    ASSERT_TRUE(Press(platform::Ref<platform::GameObject>(*p.gameObject().FindChild("Button_Recruit"))));
    ASSERT_EQ(world().listPlayer.size(), owned + 1);
    // The recruit is appended, so it is the last in the list.
    EXPECT_EQ(world().listPlayer.back()->playerID, p.id);
    ASSERT_EQ(Recruits().size(), 1u);
    EXPECT_EQ(Recruits()[0].category, "recruit");
    EXPECT_EQ(Recruits()[0].detail, detail);
    EXPECT_FALSE(IsShown<PanelFindPlayer>());
    EXPECT_TRUE(IsShown<PanelSearchVictory>());
}

TEST_F(FoundSurvivor, FullSlotsToastAndKeepThePanelRejectGoesStraightOn) {
    PanelFindPlayer& p = OpenFound();
    // The limit drops to the number owned only after the panel is open, so the press itself has to
    // check for a free slot.
    world().totalCountPlayerSlot = static_cast<int32_t>(world().listPlayer.size());
    const std::size_t owned = world().listPlayer.size();
    ASSERT_TRUE(Press(platform::Ref<platform::GameObject>(*p.gameObject().FindChild("Button_Recruit"))));
    EXPECT_EQ(world().listPlayer.size(), owned);
    EXPECT_EQ(toasts().middleText->text(), PanelFindPlayer::kNoSlotTerm);
    EXPECT_TRUE(Recruits().empty());
    EXPECT_TRUE(IsShown<PanelFindPlayer>());
    // The refused recruit left the panel working, and rejecting moves on without adding anyone.
    ASSERT_TRUE(Press(p.objBtnReject));
    EXPECT_EQ(world().listPlayer.size(), owned);
    EXPECT_TRUE(IsShown<PanelSearchVictory>());
}

TEST_F(FoundSurvivor, TheTutorialsRecruitIsTierOneByTheWeaponRuleWithoutRejectOrCount) {
    struct Case {
        int32_t favourite;
        int32_t arcade;
    };
    // With favourite and arcade weapon both 2, the recruit may have any type but 2. With favourite
    // 1 and arcade 3 they differ, and the recruit must have type 3.
    for (const Case c : {Case{2, 2}, Case{1, 3}}) {
        MgrTutorial::Instance()->indexTutorial = 15;
        // Switched on first, so that finding it off below shows that opening the panel cleared it.
        MgrTime::Instance()->bBulletBuff = true;
        world().indexFavoriteWeapon = c.favourite;
        world().arcadeInfo.weaponType = c.arcade;
        const int32_t rescued = world().groupInfo.totalCount_SavePlayer;
        PanelFindPlayer& p = OpenFound();
        EXPECT_EQ(p.tier, 1);
        const int32_t type = character::Instance().Rows.at(static_cast<std::size_t>(p.id))._weapon_type;
        if (c.favourite == c.arcade) {
            EXPECT_NE(type, c.favourite);
        } else {
            EXPECT_EQ(type, c.arcade);
        }
        EXPECT_FALSE(p.objBtnReject->activeSelf());
        EXPECT_FALSE(MgrTime::Instance()->bBulletBuff);
        EXPECT_EQ(world().groupInfo.totalCount_SavePlayer, rescued);
        EXPECT_EQ(Played("play_explore_sfx_rescue"), 0u);
        platform::SceneManager::LoadScene("Lobby Main");
        Run(2);
    }
}

TEST_F(FoundSurvivor, WithNoCandidateNothingIsShownOrCountedAndTheVictoryPanelFollows) {
    // A help map without odds, and a tutorial arcade weapon no survivor carries.
    for (const bool tutorial : {false, true}) {
        // The first round has the tutorial over and map 999, which has no odds. The second runs
        // the tutorial with favourite 1 and arcade 7; they differ, so the rule asks for type 7 and
        // finds nobody.
        MgrTutorial::Instance()->indexTutorial = tutorial ? 15 : MgrTutorial::kTutorialOver;
        world().mapID = tutorial ? 101 : 999;
        // Kept equal to the battle's map, so the search for a survivor is really tried. Otherwise
        // the victory panel would appear simply because this is not the help map.
        MgrData::Instance()->mapIdHelp = world().mapID;
        world().indexFavoriteWeapon = 1;
        world().arcadeInfo.weaponType = 7;
        const int32_t rescued = world().groupInfo.totalCount_SavePlayer;
        LoadResult();
        EXPECT_FALSE(IsShown<PanelFindPlayer>()) << tutorial;
        EXPECT_TRUE(IsShown<PanelSearchVictory>()) << tutorial;
        EXPECT_EQ(world().groupInfo.totalCount_SavePlayer, rescued);
        platform::SceneManager::LoadScene("Lobby Main");
        Run(2);
    }
}

TEST_F(FoundSurvivor, APanelThatFindsNoneWaitsForItsSurvivor) {
    platform::GameObject& parent = platform::GameObject::Create("Parent");
    // The parent is inactive while the panel is built, which leaves time to clear bFindPlayer
    // before the panel wakes.
    parent.SetActive(false);
    PanelFindPlayer& p = ResultScenes::BuildFindPlayerPanel(parent);
    p.bFindPlayer = false;
    const int32_t rescued = world().groupInfo.totalCount_SavePlayer;
    // Activating the parent starts the panel; with the flag off it draws no survivor and counts no
    // rescue.
    parent.SetActive(true);
    EXPECT_FALSE(Card(p).shown.has_value());
    EXPECT_EQ(world().groupInfo.totalCount_SavePlayer, rescued);
    // The arguments are id, grade and tier. This call alone fills the card, without the panel's
    // own draw.
    p.SetPlayData(3, 0, 1);
    ASSERT_TRUE(Card(p).shown.has_value());
    EXPECT_EQ(Card(p).shown->playerID, 3);
}

}  // namespace
}  // namespace campz::test
