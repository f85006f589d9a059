/*
 * Drives the camp's survivor tab through its own click handlers and checks what shows, what
 * changes in the game state and what reaches the save. SetUp gives three survivors and opens the
 * lobby; a test then adjusts world(), calls OpenTab, mostly picks a slot with grid().CheckItem and
 * presses a button on figure(). Slides, effects and destroyed objects need driver() to move on, so
 * checks that depend on them come after a Run or Step. SoundsSince() hands over the sounds since
 * its last call, so a bare call to it drops the earlier ones before a press is measured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "camp/rules/SurvivorActions.h"
#include "game_state/records/PlayerInfo.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Button.h"
#include "tables/character.h"
#include "tables/weapon.h"
#include "tests/camp/survivors/SurvivorTabFixture.h"
#include "title_lobby/lobby/popups/PopupPlayerExile.h"

namespace campz::test {
namespace {

using camp::CampManageSurvivor;
using camp::SurvivorActions;

class SurvivorTabTest : public SurvivorTabFixture {
protected:
    // The lobby opens on these three survivors but the tab stays shut, so a test can still call
    // Own again or change the world before OpenTab builds the screen from it.
    void SetUp() override {
        KeepSaves();
        Own(3);
        OpenLobby();
    }
    // Looks for one clip among the others, for a press whose full list of sounds is not fixed by
    // the test; the other tests compare the whole list.
    bool Played(const std::vector<std::string>& sounds, const std::string& clip) {
        return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
    }
};

TEST_F(SurvivorTabTest, ShowingSlidesInAndRefreshesHidingSnapsOutAndTheSubTabsSwitchOnce) {
    OpenTab();
    EXPECT_EQ(tab().transform().localPosition().x, 0.f);
    EXPECT_EQ(camp::CampMgr_SurvivorMgr::Instance(), &hub());
    EXPECT_EQ(panel().ctrPlayerUpgrade.get(), &tab());
    EXPECT_EQ(hub().playerDetail->playerInfo, world().listPlayer[0]);

    // Drops the sounds of opening the tab; without this the empty check below would see them.
    SoundsSince();
    // The detail side is already showing, so pressing it again must neither switch nor play a
    // sound.
    tab().ClickTap_Detail();
    EXPECT_TRUE(SoundsSince().empty());
    tab().ClickTap_Skill();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_tab"});
    EXPECT_FALSE(On(tab().leftTapDetail));
    EXPECT_TRUE(On(tab().rightTapSkill));
    // The side that is showing stops taking touches and the other starts. The direct call to
    // ClickTap_Skill below goes round the raycast, and so tests that the method itself ignores a
    // repeat.
    EXPECT_TRUE(tab().leftTapImg->raycastTarget());
    EXPECT_FALSE(tab().rightTapImg->raycastTarget());
    tab().ClickTap_Skill();
    EXPECT_TRUE(SoundsSince().empty());
    tab().ClickTap_Detail();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_tab"});
    EXPECT_TRUE(On(tab().leftTapDetail));

    tab().ClickSkillInfo();
    EXPECT_TRUE(On(tab().skillInfoPopup));
    tab().ClickSkillInfo();
    EXPECT_FALSE(On(tab().skillInfoPopup));
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"common_btn_in", "common_btn_close"}));

    // Leaving the tab puts the view at x 1500 within the call, with no driver run. Coming back is
    // a slide, so it is given Run(30) before x is expected to be 0.
    panel().SeletTap(0);
    EXPECT_EQ(tab().transform().localPosition().x, 1500.f);
    panel().SeletTap(1);
    driver().Run(30);
    EXPECT_EQ(tab().transform().localPosition().x, 0.f);
}

TEST_F(SurvivorTabTest, ThePromotionViewAndTheSurvivorViewSwapPlacesAndExactlyOneShowsAfterTheSlides) {
    OpenTab();
    camp::CtrCampTopbar& bar = *tab()._CtrCampTopbar;
    tab().ClickUpgrade();
    // The outgoing view is switched off at the end of its slide, not at the press, so visibility
    // is checked after the slides have had time to finish.
    driver().Run(30);
    EXPECT_FALSE(On(tab().panelSuvivor));
    EXPECT_FLOAT_EQ(tab().panelSuvivor->transform().localPosition().x, CampManageSurvivor::kSurvivorOutX);
    EXPECT_TRUE(On(tab().panelUpgrade));
    EXPECT_FLOAT_EQ(tab().panelUpgrade->transform().localPosition().x, 0.f);
    EXPECT_FLOAT_EQ(tab().leftTapPanel->transform().anchoredPosition().x,
                    CampManageSurvivor::kColumnUpgradeX);
    EXPECT_TRUE(On(bar.buttonBackSuvivor));

    // The bar's back button goes back.
    bar.buttonBackSuvivor->GetComponent<platform::Button>()->Press();
    driver().Run(30);
    EXPECT_TRUE(On(tab().panelSuvivor));
    EXPECT_FALSE(On(tab().panelUpgrade));
    EXPECT_FLOAT_EQ(tab().panelUpgrade->transform().localPosition().x, CampManageSurvivor::kUpgradeOutX);
    EXPECT_FLOAT_EQ(tab().leftTapPanel->transform().anchoredPosition().x,
                    CampManageSurvivor::kColumnSurvivorX);
    EXPECT_FALSE(On(bar.buttonBackSuvivor));

    // Back before the first slide has ended: the end of the first no longer hides the survivor view.
    tab().ClickUpgrade();
    // Run(3) stops while the first slide is still under way. If its ending still took effect after
    // the back press, the longer run below would reach it and leave panelSuvivor hidden.
    driver().Run(3);
    tab().ClickBackSuvivor();
    driver().Run(30);
    EXPECT_TRUE(On(tab().panelSuvivor));
    EXPECT_FALSE(On(tab().panelUpgrade));
}

// The five values after the name are the inputs; the eight bools from defaults on are what the
// card must then show. Rows are filled by position, so a bool put in the wrong place still
// compiles and merely tests the wrong thing.
struct CardCase {
    const char* name;
    // A serumState of 1 means infected and a dispatch of 1 means away. Grade 4 is the one in the
    // table that switches the upgrade button off.
    int serumState, dispatch, grade, serums;
    bool leader;
    bool defaults, serumMark, adMark, leaderMark, makeLeader, dim, exile, upgradable;
};

TEST_F(SurvivorTabTest, TheCardShowsTheSurvivorsStateMarksAndButtons) {
    // Infection hides the default buttons but leaves the leader and exile buttons. Being away does
    // the reverse: the default buttons stay, exile goes, and the dimmed leader button replaces the
    // one that selects. The leader has neither of those two, just the leader mark and its button.
    const std::vector<CardCase> cases = {
        {"infected with serum", 1, 0, 0, 1, false, false, true, false, false, true, false, true, true},
        {"infected without serum", 1, 0, 0, 0, false, false, false, true, false, true, false, true, true},
        {"healthy leader", 0, 0, 0, 0, true, true, false, false, true, false, false, true, true},
        {"healthy other", 0, 0, 0, 0, false, true, false, false, false, true, false, true, true},
        {"away", 0, 1, 0, 0, false, true, false, false, false, false, true, false, true},
        {"grade 4", 0, 0, 4, 0, false, true, false, false, false, true, false, true, false},
    };
    OpenTab();
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Survivor 1 is reused by every case, so each input is written each time. Otherwise "grade
        // 4" would inherit the dispatch of 1 left by "away" and lose its leader and exile buttons.
        PlayerInfo& info = *world().listPlayer[1];
        info.stateSerum = c.serumState;
        info.stateDispatch = c.dispatch;
        info.playerGrade = c.grade;
        world().CountSerum(c.serums);
        // Leadership is a single index in the world: passing 0 takes it from survivor 1 by giving
        // it to survivor 0.
        world().SetPlayerInfo(c.leader ? 1 : 0);
        figure().SetPlayerData(info);
        camp::CampMgr_SurvivorDetail_Player& f = figure();
        EXPECT_EQ(f.indexPlayer, 1);
        EXPECT_EQ(On(f.objDefaultButtons), c.defaults);
        EXPECT_EQ(On(f.objFrameInfection), c.serumState == 1);
        // The two marks are alternatives for an infected survivor: with one serum the serum mark
        // shows with the count "1", with none the advert mark shows. For a healthy survivor they
        // are not compared.
        if (c.serumState == 1) {
            EXPECT_EQ(On(f.objIconInfection_Vaccine), c.serumMark);
            EXPECT_EQ(On(f.objIconInfection_Ad), c.adMark);
        }
        if (c.serumMark) {
            EXPECT_EQ(f.textCountVaccine->text(), "1");
        }
        EXPECT_EQ(On(f.objIconSelected), c.leaderMark);
        EXPECT_EQ(On(f.objLeaderButton_Leader), c.leaderMark);
        EXPECT_EQ(On(f.objLeaderButton_Select), c.makeLeader);
        EXPECT_EQ(On(f.objLeaderButton_Dim), c.dim);
        EXPECT_EQ(On(f.objPlayerOutButton), c.exile);
        EXPECT_EQ(On(f.objPlayerOutButton_Skill), c.exile);
        EXPECT_EQ(f.objUpgradeButton->interactable(), c.upgradable);
        // A red dot would invite a promotion that is not possible. For survivors who can be
        // promoted the dot is left unchecked.
        if (!c.upgradable) {
            EXPECT_FALSE(On(f.objRedDot_Upgrade));
        }
    }
}

TEST_F(SurvivorTabTest, TheStatsBlockReadsTheWeaponRowAndTheSummaryTheSurvivorsDefenceShare) {
    world().LevelDefenceWall(0);
    world().LevelFence(0);
    OpenTab();
    const camp::CtrPlayerDetail_Info& stats = *hub().playerDetail->playerDetailInfo->ctrDetailInfo;
    const PlayerInfo& info = *world().listPlayer[0];
    EXPECT_EQ(stats.textDamage->text(), info.GetPlayerDamageString());
    // Weapon rows are found by a text key made of "Weapon_" and the character's weapon id; a
    // promoted survivor's key also ends in "_Upgrade".
    const weaponRow& row = *weapon::Instance().GetRow(
        "Weapon_" + std::to_string(PlayerInfo::CharacterRow(info.playerID)->_weapon_id));
    // The table holds the delay between shots and the label shows its inverse, so a delay of 0.5
    // reads as 2 shots. Penetration is stored in tenths of a percent: 250 reads as 25 percent.
    EXPECT_EQ(stats.textShotSpeed->text(),
              platform::NumberText::Format(1.f / row._attack_delay, platform::NumberText::Pattern::N1));
    EXPECT_EQ(
        stats.textPenetrationRate->text(),
        platform::NumberText::Format(row._penetration_rate * 0.1f, platform::NumberText::Pattern::N1) + "%");
    EXPECT_EQ(stats.textWasteFood->text(), "-" + std::to_string(info.GetWasteFood()));

    // Grade 1 reads the upgraded row.
    world().listPlayer[0]->playerGrade = 1;
    // The grade was written straight into the record, which tells no widget, so the detail is
    // refreshed by hand before its labels are read again.
    hub().playerDetail->UpdatePlayerData();
    const weaponRow& upgraded = *weapon::Instance().GetRow(
        "Weapon_" + std::to_string(PlayerInfo::CharacterRow(info.playerID)->_weapon_id) + "_Upgrade");
    EXPECT_EQ(stats.textShotSpeed->text(),
              platform::NumberText::Format(1.f / upgraded._attack_delay, platform::NumberText::Pattern::N1));

    const camp::CampMgr_SurvivorResourceInfo& summary = *hub().resourceInfo;
    const float rate = world().DefenceWallRate();
    // The share is compared only when the survivors add something to the defence; at zero this
    // check is skipped, and the empty list below covers the zero text.
    if (world().DefenceWall_PlayerRate() > 0.f) {
        EXPECT_EQ(summary.textDefenceRate->text(),
                  platform::NumberText::Format(rate, platform::NumberText::Pattern::Fixed2) + "%");
    }
    EXPECT_EQ(summary.textWasteFood->text(), std::to_string(-world().GetWasteFood()));
    EXPECT_EQ(summary.textWasteWater->text(), std::to_string(-world().GetWasteWater()));
    // The reference info points at a record owned through this list, so it must not be used after
    // this line. With nobody left the share still has to be a formatted zero.
    world().listPlayer.clear();
    hub().UpdateResourceInfo();
    EXPECT_EQ(summary.textDefenceRate->text(), "0.00%");
}

TEST_F(SurvivorTabTest, TheLeaderButtonRefusesASurvivorAwayAndOtherwiseFieldsMovesTheMarksAndSaves) {
    OpenTab();
    grid().CheckItem(2);
    // The survivor leaves after being selected and nothing refreshes the card, so the press has to
    // look at the record itself and not rely on which button is showing.
    world().listPlayer[2]->stateDispatch = 1;
    SoundsSince();
    figure().ClickLeader();
    EXPECT_EQ(MiddleToastNow(), std::string(SurvivorActions::kAwayLeaderTerm));
    EXPECT_EQ(world().indexPlayer, 0);
    EXPECT_TRUE(On(slot(0).objIconSelected));
    // The grid's own picker refuses it too.
    grid().SelectItem(2);
    EXPECT_EQ(world().indexPlayer, 0);

    world().listPlayer[2]->stateDispatch = 0;
    grid().CheckItem(1);
    SoundsSince();
    figure().ClickLeader();
    EXPECT_EQ(world().indexPlayer, 1);
    // Compares pointers: the fielded survivor has to be the very record in the list, so that later
    // changes to either are seen through both.
    EXPECT_EQ(world().currentPlayerInfo, world().listPlayer[1]);
    EXPECT_TRUE(On(figure().objLeaderButton_Leader));
    EXPECT_FALSE(On(figure().objLeaderButton_Select));
    EXPECT_FALSE(On(slot(0).objIconSelected));
    EXPECT_TRUE(On(slot(1).objIconSelected));
    EXPECT_EQ(Saved().indexPlayer, 1);
    // A single press plays the clip twice, hence two equal entries.
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"survivor_btn_leader", "survivor_btn_leader"}));
}

TEST_F(SurvivorTabTest, ASerumHealCuresOnceTakesOneSerumCountsItAndSaves) {
    // Replaces the healthy three from SetUp with a list in which survivor 1 is infected, before
    // the tab builds its slots.
    Own(3, 2);
    world().CountSerum(2);
    OpenTab();
    grid().CheckItem(1);
    // The counter is compared with its value before the press, so the test does not depend on
    // where it starts.
    const int used = world().groupInfo.totalCount_UseSerum;
    SoundsSince();
    figure().ClickHeal();
    EXPECT_TRUE(On(figure().fxCure));
    EXPECT_TRUE(Played(SoundsSince(), "survivor_sfx_cure"));
    EXPECT_EQ(world().CountSerum(), 1);
    EXPECT_EQ(world().groupInfo.totalCount_UseSerum, used + 1);
    EXPECT_EQ(world().listPlayer[1]->stateSerum, 0);
    EXPECT_TRUE(On(figure().objDefaultButtons));
    EXPECT_FALSE(On(slot(1).objFrameInfection));
    EXPECT_EQ(BottomToast(), std::string(SurvivorActions::kCuredTerm));
    EXPECT_EQ(Saved().countSerum, 1);
    EXPECT_EQ(Saved().listPlayer->at(1).stateSerum, 0);
    // A second tap on a cured survivor takes nothing.
    figure().ClickHeal();
    // The count went from 2 to 1 with the first tap; a second charge would leave 0.
    EXPECT_EQ(world().CountSerum(), 1);
    // The cure effect outlives the press and switches itself off, so the run has to be long enough
    // to pass its end.
    driver().Run(130);
    EXPECT_FALSE(On(figure().fxCure));
}

TEST_F(SurvivorTabTest, AnAdvertHealNeedsTheNetworkCuresOnlyWhenEarnedAndActsOnce) {
    Own(2, 2);
    world().CountSerum(0);
    OpenTab();
    grid().CheckItem(1);

    // Offline, the press is turned down before an advert is asked for. Healing() must stay false
    // too, or the card would ignore the next press once the network is back.
    Online(false);
    figure().ClickHeal();
    EXPECT_EQ(ads->shows, 0);
    EXPECT_FALSE(figure().Healing());

    Online(true);
    figure().ClickHeal();
    // The second press comes while the first advert is still unanswered and must not start
    // another.
    figure().ClickHeal();
    EXPECT_EQ(ads->shows, 1);
    // An advert that ends unearned cures nothing but must release the card; the next press proves
    // it by raising the number of shows to 2.
    Answer(false);
    EXPECT_EQ(world().listPlayer[1]->stateSerum, 1);

    figure().ClickHeal();
    EXPECT_EQ(ads->shows, 2);
    const int used = world().groupInfo.totalCount_UseSerum;
    Answer(true);
    EXPECT_EQ(world().listPlayer[1]->stateSerum, 0);
    EXPECT_EQ(world().CountSerum(), 0);
    // A cure paid for by an advert is not a use of serum, so neither the stock nor the counter
    // moves.
    EXPECT_EQ(world().groupInfo.totalCount_UseSerum, used);
    EXPECT_FALSE(On(slot(1).objFrameInfection));
    EXPECT_EQ(BottomToast(), std::string(SurvivorActions::kCuredTerm));
    EXPECT_EQ(Saved().listPlayer->at(1).stateSerum, 0);
}

TEST_F(SurvivorTabTest, AnAdvertHealCuresTheSurvivorItStartedForAfterAnExileMovesItInTheList) {
    Own(3, 3);
    world().CountSerum(0);
    OpenTab();
    grid().CheckItem(2);
    // Holds the record itself, because its index is about to change: removing entry 0 moves the
    // patient from 2 to 1.
    const std::shared_ptr<PlayerInfo> patient = world().listPlayer[2];
    figure().ClickHeal();
    ASSERT_EQ(ads->shows, 1);
    world().RemovePlayerInfo(0);
    Answer(true);
    EXPECT_EQ(patient->stateSerum, 0);
    // This is the former survivor 1, still infected, so the cure went to the patient alone. A heal
    // that had remembered index 2 would point past the two survivors left.
    EXPECT_EQ(world().listPlayer[0]->stateSerum, 1);
}

TEST_F(SurvivorTabTest, MoreInfoOpensTheStatsPopupOnTheSurvivorWithoutAPrice) {
    OpenTab();
    grid().CheckItem(1);
    camp::CtrPlayerDetail_Info& stats = *hub().playerDetail->playerDetailInfo->ctrDetailInfo;
    SoundsSince();
    stats.ClickMoreInfo();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_in"});
    camp::PanelSearch_PlayerInfo& popup = *stats.panelDetailInfo;
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(popup.playerInfo.index, 1);
    // The popup has a price label of its own, which has to be off when it is opened just to read
    // the stats.
    EXPECT_FALSE(popup.text_Cost->gameObject().activeSelf());
}

TEST_F(SurvivorTabTest, AnAdvertThatEndsAfterTheCardIsGoneChangesNothing) {
    Own(2, 2);
    world().CountSerum(0);
    OpenTab();
    grid().CheckItem(1);
    figure().ClickHeal();
    ASSERT_EQ(ads->shows, 1);
    platform::Object::Destroy(figure().gameObject());
    // Lets the destruction go through before the advert answers. The answer then finds no card,
    // and even an earned one must leave the survivor infected.
    driver().Step();
    Answer(true);
    EXPECT_EQ(world().listPlayer[1]->stateSerum, 1);
}

TEST_F(SurvivorTabTest, ExileIsRefusedForTheLastAndTheAwayAndOtherwiseOpensThePopupThenRefreshes) {
    OpenTab();
    grid().CheckItem(2);
    world().listPlayer[2]->stateDispatch = 1;
    figure().ClickExile();
    EXPECT_EQ(MiddleToastNow(), std::string(SurvivorActions::kAwayExileTerm));
    // Being refused means that no popup was created at all, not that one was opened and hidden.
    EXPECT_EQ(CountChildren(*lobby().canvasPanels, PopupPlayerExile::kTemplate), 0);

    world().listPlayer[2]->stateDispatch = 0;
    SoundsSince();
    figure().ClickExile();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"strong_box_open"});
    ASSERT_EQ(CountChildren(*lobby().canvasPanels, PopupPlayerExile::kTemplate), 1);
    PopupPlayerExile* popup = lobby().canvasPanels->GetComponentInChildren<PopupPlayerExile>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->indexPlayer, 2);
    // Gives the new popup a step before its button is pressed; the step after the press lets the
    // exile reach the grid and the detail.
    driver().Step();
    popup->ClickExile();
    driver().Step();
    ASSERT_EQ(world().listPlayer.size(), 2u);
    // The selection past the end moves to the last survivor; the freed slot shows empty.
    EXPECT_EQ(grid()._indexCheck, 1);
    EXPECT_TRUE(slot(1).bCheck);
    EXPECT_EQ(slot(2).type, camp::Survivor_Slot_Type::Empty);
    EXPECT_EQ(hub().playerDetail->playerInfo, world().listPlayer[1]);

    // Shortens the list directly to reach the case of one survivor. The one left is at home, so
    // the refusal can come only from being the last.
    world().listPlayer.resize(1);
    grid().CheckItem(0);
    figure().ClickExile();
    EXPECT_EQ(MiddleToastNow(), std::string(SurvivorActions::kLastExileTerm));
}

}  // namespace
}  // namespace campz::test
