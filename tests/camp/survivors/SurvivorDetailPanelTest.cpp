/*
 * Drives the survivor detail panel: its card, stats, level-ups, leader choice, healing and exile.
 * A test opens the panel by clicking a row of a real survivor list, then works through card() and
 * info() and compares the labels with the world and the stored save. The panel refers to its
 * survivor by index, so some tests move indexPlayer instead of opening a second panel. Values
 * written straight into a survivor reach an open panel only after SetPlayerInfo.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/rules/SurvivorActions.h"
#include "camp/survivors/PanelPlayer.h"
#include "camp/survivors/PanelPlayerDetail.h"
#include "camp/survivors/PanelPlayer_Item.h"
#include "camp/widgets/GradeFace.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/resources/ResourcePool.h"
#include "platform/scene/Object.h"
#include "tables/character.h"
#include "tests/camp/survivors/SurvivorTabFixture.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/popups/PopupPlayerExile.h"

namespace campz::test {
namespace {

using camp::PanelPlayerDetail;
using camp::PanelPlayerDetail_Card;
using camp::PanelPlayerDetail_Info;
using camp::SurvivorActions;

// Every test starts with three survivors, the first of them leader, and no list or panel open yet.
class SurvivorDetailPanelTest : public SurvivorTabFixture {
protected:
    void SetUp() override {
        KeepSaves();
        Own(3);
        OpenLobby();
    }
    // The detail panel as a row of the survivor list opens it.
    PanelPlayerDetail& Open(int index) {
        // The list is created once and used again while it lives, so a test can check that the
        // list which opened the panel follows the change.
        if (!list_.alive()) {
            platform::GameObject* copy =
                ResourcePool::Instantiate(camp::PanelPlayer::kTemplate, *lobby().canvasPanels);
            list_ = copy->GetComponent<camp::PanelPlayer>();
        }
        list_->gameObject().SetActive(true);
        driver().Run(30);
        camp::PanelPlayer& list = *list_;
        list.listPlayerItem[static_cast<std::size_t>(index)]->ClickPlayerDetail();
        driver().Run(2);
        // The last panel found wins, and detail_ keeps its old value if there is none. A test that
        // opens a second panel destroys the first one beforehand.
        for (platform::GameObject* child : lobby().canvasPanels->children()) {
            if (PanelPlayerDetail* found = child->GetComponent<PanelPlayerDetail>()) {
                detail_ = found;
            }
        }
        return *detail_;
    }
    // Both shortcuts go through detail_, so they need Open() first.
    PanelPlayerDetail_Card& card() { return *detail_->playerCard; }
    PanelPlayerDetail_Info& info() { return *detail_->playerDetailInfo; }
    // Returns null when no exile popup is open, which is how a refused exile is proved.
    PopupPlayerExile* Exile() {
        for (platform::GameObject* child : lobby().canvasPanels->children()) {
            if (PopupPlayerExile* found = child->GetComponent<PopupPlayerExile>()) {
                return found;
            }
        }
        return nullptr;
    }

    platform::Ref<camp::PanelPlayer> list_;
    platform::Ref<PanelPlayerDetail> detail_;
};

TEST_F(SurvivorDetailPanelTest, TheCardAndStatsShowTheSurvivorByItsGradeWithTheListsLevelPrices) {
    PlayerInfo& survivor = *world().listPlayer[1];
    // The fields are set before Open so that the panel's first fill already shows them.
    survivor.playerGrade = 2;
    survivor.playerTier = 4;
    survivor.playerLevel = 25;
    survivor.playerWeaponLevel = 2;
    survivor.SetSkillList();
    world().Exp(1234);
    Open(1);
    EXPECT_EQ(detail_->indexPlayer, 1);
    EXPECT_EQ(card().textName->text(), PlayerInfo::CharacterRow(survivor.playerID)->_name);
    EXPECT_EQ(card().textGradeName->text(), "Hero");
    EXPECT_EQ(card().textName->color(), GradeFace::Colour(2));
    EXPECT_EQ(card().imgBG->sprite(), "survivor_bg_grade_2");
    // Tier 4 lights the stars 0 to 3 and leaves the rest off.
    for (std::size_t k = 0; k < card().imgRankStar.size(); ++k) {
        EXPECT_EQ(card().imgRankStar[k]->gameObject().activeSelf(), k < 4u) << k;
    }
    // Survivor 1 is not the leader, so the card offers the choice instead of the check mark.
    EXPECT_TRUE(card().objSelect->activeSelf());
    EXPECT_FALSE(card().objSelectCheck->activeSelf());
    EXPECT_EQ(info().textGrade->text(), "Hero");
    EXPECT_EQ(info().textPlayerLevel->text(), "25");
    EXPECT_EQ(info().textPlayerLevel_Need->text(), "250");
    EXPECT_EQ(info().textWeaponLevel_Need->text(), std::to_string(PlayerInfo::GetNeedWeaponLevepUpExp(2)));
    // The level bar is empty at level 25, the start of a band, while weapon level 2 fills its bar
    // to 2 / 25 = 0.08.
    EXPECT_FLOAT_EQ(info().sliderPlayerLevel->value(), 0.f);
    EXPECT_FLOAT_EQ(info().sliderWeaponLevel->value(), 2.f / 25.f);
    EXPECT_EQ(info().textDamage->text(), survivor.GetPlayerDamageString());
    EXPECT_TRUE(info().objButtonTraining->activeSelf());
    EXPECT_EQ(detail_->textExp->text(), "1234");
    ASSERT_TRUE(detail_->playerDetailSkill.alive());
    EXPECT_FALSE(detail_->playerDetailSkill->transformContents->children().empty());

    // The tier stays 4 throughout. Grade 1 hides the button here, although the survivor list shows
    // its own for grade 1 at tier 4.
    const std::vector<std::pair<int, bool>> training = {{0, true}, {1, false}, {3, true}, {4, false}};
    for (const auto& [grade, shown] : training) {
        survivor.playerGrade = grade;
        // Switching the button on first proves that SetPlayerInfo is what hides it, and keeps one
        // case from deciding the next.
        info().objButtonTraining->SetActive(true);
        info().SetPlayerInfo(world().listPlayer[1]);
        EXPECT_EQ(info().objButtonTraining->activeSelf(), shown) << grade;
    }
    // The panel prices a survivor level by the list's rule, which falls back at each band's start.
    for (const auto& [level, price] : std::vector<std::pair<int, std::string>>{{1, "11"}, {25, "250"}}) {
        survivor.playerLevel = level;
        info().SetPlayerInfo(world().listPlayer[1]);
        EXPECT_EQ(info().textPlayerLevel_Need->text(), price) << level;
    }
}

TEST_F(SurvivorDetailPanelTest, LevelUpsPayRefillToastAndSaveAreRefusedAboveTheCapAndRewriteTheCounters) {
    PlayerInfo& survivor = *world().listPlayer[0];
    survivor.playerLevel = 1;
    // Level 1 costs exactly 11, so the level-up leaves 0.
    world().Exp(11);
    world().CountParts(5);
    Open(0);
    SoundsSince();
    info().ClickPlayerLevelUp();
    EXPECT_EQ(survivor.playerLevel, 2);
    EXPECT_EQ(world().Exp(), 0);
    EXPECT_EQ(info().textPlayerLevel->text(), "2");
    EXPECT_EQ(BottomToast(), std::string(PanelPlayerDetail_Info::kLevelUpTerm));
    EXPECT_EQ(Saved().listPlayer->at(0).playerLevel, 2);
    EXPECT_EQ(detail_->textExp->text(), "0");

    // 5 is too little for the next level. The refused click still rewrites the counter, which read
    // 0 until now.
    world().Exp(5);
    info().ClickPlayerLevelUp();
    EXPECT_EQ(survivor.playerLevel, 2);
    EXPECT_EQ(detail_->textExp->text(), "5");

    info().ClickWeaponLevelUp();  // 10 parts asked, 5 held
    EXPECT_EQ(survivor.playerWeaponLevel, 1);
    world().CountParts(10);
    info().ClickWeaponLevelUp();
    EXPECT_EQ(survivor.playerWeaponLevel, 2);
    EXPECT_EQ(world().CountParts(), 0);
    // The level-up toast is still up, so the new one needs a few frames to take its place.
    driver().Run(5);
    EXPECT_EQ(BottomToast(), std::string(PanelPlayerDetail_Info::kWeaponLevelUpTerm));
    // Nothing has read the sounds since before the first level-up, so this covers granted and
    // refused clicks alike.
    EXPECT_TRUE(SoundsSince().empty());

    const int32_t cap = survivor.GetPlayerMaxLevel();
    // With this much experience only the level cap can refuse. A survivor exactly at the cap may
    // still rise once, to cap + 1, and the refusal starts there.
    world().Exp(100000000);
    survivor.playerLevel = cap;
    info().SetPlayerInfo(world().listPlayer[0]);
    info().ClickPlayerLevelUp();
    EXPECT_EQ(survivor.playerLevel, cap + 1);
    // Taken after the granted level-up, so an equal amount later shows that the refused click cost
    // nothing.
    const int32_t exp = world().Exp();
    info().ClickPlayerLevelUp();
    EXPECT_EQ(survivor.playerLevel, cap + 1);
    EXPECT_EQ(world().Exp(), exp);
}

TEST_F(SurvivorDetailPanelTest, LeaderIsRefusedForASurvivorAwayAndAnAcceptedChangeSaves) {
    world().listPlayer[2]->stateDispatch = 1;
    Open(1);
    card().ClickSelect();
    EXPECT_EQ(world().indexPlayer, 1);
    EXPECT_EQ(Saved().indexPlayer, 1);
    EXPECT_TRUE(card().objSelectCheck->activeSelf());
    EXPECT_FALSE(card().objSelect->activeSelf());

    // The card acts on the panel's index, so this points it at the survivor who is away without
    // opening another panel.
    detail_->indexPlayer = 2;
    card().ClickSelect();
    EXPECT_EQ(MiddleToastNow(), std::string(SurvivorActions::kAwayLeaderTerm));
    EXPECT_EQ(world().indexPlayer, 1);
}

TEST_F(SurvivorDetailPanelTest, TheSerumHealSavesAndTheAdvertHealCuresOnlyOnACompletedAdvert) {
    world().listPlayer[1]->stateSerum = 1;
    world().listPlayer[2]->stateSerum = 1;
    // One serum for two infected survivors: the first heal uses it up, and the second panel has to
    // offer the advert instead.
    world().CountSerum(1);
    Open(1);
    EXPECT_TRUE(card().objSerum->activeSelf());
    EXPECT_FALSE(card().objSerumAD->activeSelf());
    card().ClickSerum();
    EXPECT_EQ(world().listPlayer[1]->stateSerum, 0);
    EXPECT_EQ(world().CountSerum(), 0);
    EXPECT_EQ(Saved().listPlayer->at(1).stateSerum, 0);
    EXPECT_EQ(BottomToast(), std::string(SurvivorActions::kCuredTerm));
    EXPECT_FALSE(card().objSerum->activeSelf());
    EXPECT_TRUE(card().objSelect->activeSelf());
    EXPECT_EQ(detail_->textSerum->text(), "0");

    // The old panel has to go, or Open() could find it again among the canvas children.
    platform::Object::Destroy(detail_->gameObject());
    Open(2);
    EXPECT_TRUE(card().objSerumAD->activeSelf());
    // Without a connection the click must not ask for an advert at all.
    Online(false);
    card().ClickSerumAd();
    EXPECT_EQ(ads->shows, 0);
    Online(true);
    // The second click comes while the first advert is unanswered and must not show another.
    card().ClickSerumAd();
    card().ClickSerumAd();
    EXPECT_EQ(ads->shows, 1);
    // An advert that was not completed cures nothing, but it ends the wait: the button stays and
    // the next click can ask again.
    Answer(false);
    EXPECT_EQ(world().listPlayer[2]->stateSerum, 1);
    EXPECT_TRUE(card().objSerumAD->activeSelf());
    card().ClickSerumAd();
    Answer(true);
    EXPECT_EQ(world().listPlayer[2]->stateSerum, 0);
    EXPECT_EQ(Saved().listPlayer->at(2).stateSerum, 0);
    EXPECT_FALSE(card().objSerumAD->activeSelf());
    EXPECT_TRUE(card().objSelect->activeSelf());
}

TEST_F(SurvivorDetailPanelTest, ExileGuardsSilentlyAndThePanelClosesOnceTheExileIsDone) {
    world().listPlayer[2]->stateDispatch = 1;
    Open(2);
    SoundsSince();
    detail_->ClickExile();
    EXPECT_EQ(MiddleToastNow(), std::string(SurvivorActions::kAwayExileTerm));
    EXPECT_EQ(Exile(), nullptr);

    // Clears what the refusal may have played, so the silence checked below is that of opening the
    // popup.
    SoundsSince();
    detail_->indexPlayer = 1;
    detail_->ClickExile();
    PopupPlayerExile* popup = Exile();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->indexPlayer, 1);
    // The popup holds the panel's object, and the panel is gone once the exile is confirmed.
    EXPECT_EQ(popup->objPanelPlayerDetail.get(), &detail_->gameObject());
    EXPECT_TRUE(SoundsSince().empty());
    driver().Run(2);
    popup->ClickExile();
    driver().Run(2);
    EXPECT_EQ(world().listPlayer.size(), 2u);
    EXPECT_FALSE(detail_.alive());
    EXPECT_TRUE(panel().gameObject().activeSelf());
    // The list that opened the panel no longer shows the survivor exiled.
    EXPECT_FALSE(list_->listPlayerItem[2]->objActive->activeSelf());
    EXPECT_EQ(list_->textCountPlayer->text(), "2");
}

TEST_F(SurvivorDetailPanelTest, BackOpensTheSurvivorTabAndTheTrainingHelpOpensUnderThePanel) {
    Open(0);
    info().ClickInfo();
    int helps = 0;
    // The help must be a child of the panel itself. It is matched by part of its name, and exactly
    // one may exist.
    for (platform::GameObject* child : detail_->gameObject().children()) {
        helps += child->name().find("Popup_help_training") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(helps, 1);
    // Back has to close the panel even after the upgrade button was used.
    detail_->ClickPlayerUpgrade();
    detail_->ClickBack();
    driver().Run(2);
    EXPECT_FALSE(detail_.alive());
    EXPECT_TRUE(panel().gameObject().activeSelf());
}

}  // namespace
}  // namespace campz::test
