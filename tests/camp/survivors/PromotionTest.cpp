/*
 * Drives the promotion view of the survivor tab from opening it to the result popup and back.
 * SetData fills the view from a survivor's recipe, showing the materials, the bullet price and
 * whether the button is open; ClickUpgrade checks again, takes the cost, raises the grade and
 * shows the result, whose OK refills the view for the next grade or leaves it at the top one. The
 * step held in the MgrTutorial singleton can make the promotion free, so the fixture sets it
 * before anything opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/rules/GradeUpgradeInfo.h"
#include "camp/rules/ProgressionRules.h"
#include "camp/survivors/CampMgr_SurvivorUpgrade.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "tests/camp/survivors/SurvivorTabFixture.h"

namespace campz::test {
namespace {

using camp::CampMgr_SurvivorUpgrade;
using camp::CampMgr_SurvivorUpgrade_Resource_Item;
using R = camp::ProgressionRules;

class PromotionTest : public SurvivorTabFixture {
protected:
    void SetUp() override {
        KeepSaves();
        Own(3);
        // The singleton outlives a single test, so the step is set here each time. At this step
        // promotions carry their normal price.
        MgrTutorial::Instance()->indexTutorial_Upgrade = 5;
        OpenLobby();
        RecordAnalytics();
        OpenTab();
        driver().Run(200);
    }

    PlayerInfo& survivor(int index) { return *world().listPlayer[static_cast<std::size_t>(index)]; }
    // The panel holds the view through a more general type, so the cast is needed to reach the
    // fields that the tests read.
    CampMgr_SurvivorUpgrade& view() {
        return *dynamic_cast<CampMgr_SurvivorUpgrade*>(panel().ctrUpgadeDetail.get());
    }
    CampMgr_SurvivorUpgrade_Resource_Item& item(int place) {
        return *view().beforePlayer->playerResourceInfo->items[static_cast<std::size_t>(place)];
    }
    // Every material of the survivor's next promotion in stock times over, and the bullets given.
    void Stock(const PlayerInfo& info, int times, int bullets) {
        const auto recipe = R::Recipe(info.playerTier, info.playerGrade, info.playerWeaponType);
        ASSERT_TRUE(recipe.has_value());
        for (const camp::RecipeMaterial& m : *recipe) {
            // Take removes an amount, so removing the present stock minus the wanted one leaves
            // exactly the wanted one. With none in stock, a count of 5 and times 2, it takes 0 -
            // 10 = -10 and so adds 10. With times 0 it empties the stock.
            R::Take(world(), m.id, R::Stock(world(), m.id) - m.count * times);
        }
        world().CountBullet(bullets);
    }
    // The promotion view opened from survivor index's card.
    void OpenView(int index) {
        grid().CheckItem(index);
        tab().ClickUpgrade();
        driver().Run(30);
        // Throws away the sounds of picking the card and opening the view.
        SoundsSince();
    }
};

TEST_F(PromotionTest, TheViewShowsBothSidesTheMaterialsInRecipeOrderAndThePrice) {
    survivor(1).playerTier = 1;
    Stock(survivor(1), 2, 100);
    OpenView(1);
    CampMgr_SurvivorUpgrade& v = view();
    EXPECT_EQ(v.playerInfo, world().listPlayer[1]);
    EXPECT_EQ(v.cost, 100);
    EXPECT_EQ(v.textCost->text(), "100");
    EXPECT_EQ(v.textCost_Disable->text(), "100");
    // The stock is twice the recipe, yet the first face reads 5/5 and not 10/5: the count shown
    // stops at what is needed. Places past the end of the recipe get id -1 and their disabled
    // look.
    const std::vector<std::pair<int, std::string>> faces = {
        {401, "5/5"}, {201, "3/3"}, {204, "3/3"}, {208, "3/3"}};
    for (int place = 0; place < 6; ++place) {
        SCOPED_TRACE(place);
        CampMgr_SurvivorUpgrade_Resource_Item& m = item(place);
        if (place < 4) {
            EXPECT_EQ(m.id, faces[static_cast<std::size_t>(place)].first);
            EXPECT_EQ(m.textCount->text(), faces[static_cast<std::size_t>(place)].second);
            EXPECT_TRUE(m.bExistItem);
            EXPECT_TRUE(On(m.objEnable));
            EXPECT_FALSE(On(m.objDisable));
        } else {
            EXPECT_EQ(m.id, -1);
            EXPECT_FALSE(On(m.objEnable));
            EXPECT_TRUE(On(m.objDisable));
        }
    }
    EXPECT_EQ(item(0).ctrItemUI->imgItem->sprite(), "icon_upgrade_item_0");
    EXPECT_EQ(item(1).ctrItemUI->imgItem->sprite(), "icon_upgrade_item_3");
    EXPECT_EQ(item(3).ctrItemUI->imgItem->sprite(), "icon_upgrade_item_10");
    EXPECT_TRUE(v.btnUpgrade->interactable());
    EXPECT_FALSE(On(v.objUpgradeDisable));
    for (int k = 0; k < 5; ++k) {
        // Grades count from 0 and light one star more than their number, so the promotion to grade
        // 1 shows two.
        EXPECT_EQ(On(v.afterPlayer->objStars[static_cast<std::size_t>(k)]), k < 2) << k;
    }
    EXPECT_EQ(v.beforePlayer->playerCardInfo->textPlayerMaxLevel->text(),
              GradeUpgradeInfo::Before(0)->values[0]);
    EXPECT_EQ(v.afterPlayer->playerCardInfo->textPlayerMaxLevel->text(),
              GradeUpgradeInfo::After(1)->values[0]);

    // One material short: shown in red, and the button locks whatever the bullets.
    world().CountCan(2);
    // The view does not follow the world by itself; SetData has to run again before a changed
    // stock shows. The 100 bullets are still there, so the missing can alone locks the button.
    v.SetData(world().listPlayer[1]);
    EXPECT_EQ(item(2).textCount->text(), "<color=red>2</color>/3");
    EXPECT_FALSE(item(2).bExistItem);
    EXPECT_FALSE(v.btnUpgrade->interactable());
    EXPECT_TRUE(On(v.objUpgradeDisable));
}

TEST_F(PromotionTest, ATierThreePriceNeedsEveryBulletAndThePromotionTakesExactlyWhatItCosts) {
    survivor(1).playerTier = 3;
    Stock(survivor(1), 1, 299);
    OpenView(1);
    EXPECT_EQ(view().cost, 300);
    EXPECT_FALSE(view().btnUpgrade->interactable());
    // Pressed anyway (the button is not the only way in): nothing happens.
    view().ClickUpgrade();
    EXPECT_EQ(survivor(1).playerGrade, 0);
    EXPECT_EQ(world().CountBullet(), 299);

    world().CountBullet(300);
    view().SetData(world().listPlayer[1]);
    EXPECT_TRUE(view().btnUpgrade->interactable());
    // Five more armor than the recipe asks for tells taking the exact count from emptying the
    // stock: 5 must be left, while the materials stocked exactly end at 0.
    const int armor = world().CountArmor() + 5;
    world().CountArmor(armor);
    view().ClickUpgrade();
    EXPECT_EQ(SoundsSince().front(), "common_btn_in");
    EXPECT_EQ(world().CountBullet(), 0);
    EXPECT_EQ(world().CountUpgradeItem01(), 0);
    EXPECT_EQ(world().CountArmor(), 5);
    EXPECT_EQ(world().CountCan(), 0);
    EXPECT_EQ(world().CountGrip(), 0);
    EXPECT_EQ(survivor(1).playerGrade, 1);
    const auto saved = Saved().listPlayer;
    ASSERT_TRUE(saved.has_value());
    // The grade is read from the save as well as from the live record, so a promotion that paid
    // but was not saved would fail here.
    EXPECT_EQ((*saved)[1].playerGrade, 1);
    EXPECT_EQ(Saved().countBullet, 0);
    driver().Run(3);
    const std::string id = std::to_string(survivor(1).uniqueID);
    // from_tier and to_tier are both 3 because a promotion raises the grade and leaves the tier
    // alone.
    EXPECT_EQ(driver()
                  .Lines("analytics upgrade_player_tier player_id=" + id + ",from_tier=3,to_tier=3,cost=300")
                  .size(),
              1u);

    // The same filling never promotes twice.
    Stock(survivor(1), 1, 1000);
    view().ClickUpgrade();
    EXPECT_EQ(survivor(1).playerGrade, 1);
    EXPECT_EQ(world().CountBullet(), 1000);
}

TEST_F(PromotionTest, TheResultPopupSoundsTakesTheBackKeyAndItsOkLeadsToTheNextGrade) {
    Stock(survivor(1), 1, 100);
    OpenView(1);
    view().ClickUpgrade();
    camp::CampMgr_SurvivorUpgrade_Done& result = *view().panelPopupUpgradeResult;
    EXPECT_TRUE(result.gameObject().activeSelf());
    const std::vector<std::string> sounds = SoundsSince();
    // Searched for anywhere in the list, because the click and other effects of the promotion
    // sound as well.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "survivor_sfx_survivor_upgrade"), sounds.end());
    // The popup has to be the last entry of the popup stack for the back key to reach it first.
    EXPECT_EQ(popups().objPopups().back().get(), &result.gameObject());
    EXPECT_EQ(result.playerCardInfo->textPlayerMaxLevel->text(), GradeUpgradeInfo::After(1)->values[0]);

    // The record already holds the new grade, so this stocks the recipe of the second promotion.
    // It has to come before ClickOK, whose refill decides whether the button opens.
    Stock(survivor(1), 1, 100);
    result.ClickOK();
    EXPECT_EQ(SoundsSince().front(), "common_btn_in");
    EXPECT_FALSE(result.gameObject().activeSelf());
    EXPECT_EQ(hub().playerDetail->playerInfo, world().listPlayer[1]);
    // Refilled for grade 1: its own recipe, and the button open again.
    EXPECT_EQ(item(1).id, R::Recipe(1, 1, 0)->at(1).id);
    EXPECT_TRUE(view().btnUpgrade->interactable());
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(On(view().afterPlayer->objStars[static_cast<std::size_t>(k)]), k < 3) << k;
    }
}

TEST_F(PromotionTest, ThePromotionToTheTopGradeSendsTheTabBackToTheSurvivorView) {
    survivor(1).playerGrade = 3;
    Stock(survivor(1), 1, 100);
    OpenView(1);
    view().ClickUpgrade();
    // The grade rises at once, but the view stays until the popup's OK finds no further grade to
    // fill and switches the tab back.
    EXPECT_EQ(survivor(1).playerGrade, 4);
    view().panelPopupUpgradeResult->ClickOK();
    driver().Run(30);
    EXPECT_TRUE(On(tab().panelSuvivor));
    EXPECT_FALSE(On(tab().panelUpgrade));
    EXPECT_FALSE(view().btnUpgrade->interactable());
    EXPECT_FALSE(figure().objUpgradeButton->interactable());

    // Opening the view on a survivor at the top grade goes straight back too.
    tab().ClickUpgrade();
    driver().Run(30);
    EXPECT_TRUE(On(tab().panelSuvivor));
    EXPECT_FALSE(On(tab().panelUpgrade));
}

TEST_F(PromotionTest, TheTutorialsPromotionIsFreeTakesWhatItHasAndMovesTheTutorialOn) {
    MgrTutorial& tutorial = *MgrTutorial::Instance();
    tutorial.indexTutorial_Upgrade = R::kTutorialFreeStep;
    // Times 0 clears every material of the recipe, and the next line gives back 5 of just one, so
    // the survivor owns part of the cost and 7 bullets.
    Stock(survivor(1), 0, 7);
    world().CountUpgradeItem01(5);
    OpenView(1);
    EXPECT_EQ(view().cost, 0);
    EXPECT_EQ(view().textCost->text(), "0");
    // A price of 0 does not open the button, because the materials are judged separately.
    EXPECT_FALSE(view().btnUpgrade->interactable());

    // Outside the tutorial's promotion step the missing materials hold it back.
    view().ClickUpgrade();
    EXPECT_EQ(survivor(1).playerGrade, 0);

    tutorial.indexTutorial_Upgrade = R::kTutorialPromotionStep;
    // The step changed after the view was filled and SetData did not run again, so the handler has
    // to read the tutorial step at the press. The call goes through the panel's own reference to
    // the view.
    panel().ctrUpgadeDetail->ClickUpgrade();
    EXPECT_EQ(survivor(1).playerGrade, 1);
    // The free promotion leaves the bullets alone and takes the 5 items it finds. The missing
    // armor stays at 0 and does not go negative.
    EXPECT_EQ(world().CountBullet(), 7);
    EXPECT_EQ(world().CountUpgradeItem01(), 0);
    EXPECT_EQ(world().CountArmor(), 0);
    view().panelPopupUpgradeResult->ClickOK();
    EXPECT_EQ(tutorial.indexTutorial_Upgrade, R::kTutorialPromotionStep + 1);
}

TEST_F(PromotionTest, TheHelpPopupSlidesItsBarAndFadesInAndOut) {
    OpenView(0);
    CampMgr_SurvivorUpgrade& v = view();
    v.ClickOpenInfo();
    // Alpha and bar position are animated, so each direction gets its own frames before it is
    // checked. The popup must be inactive again after closing, not merely transparent.
    driver().Run(20);
    EXPECT_TRUE(v.popupInfo->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(v.popupInfo->alpha(), 1.f);
    EXPECT_FLOAT_EQ(v.popupInfoTopbar->transform().anchoredPosition().y,
                    CampMgr_SurvivorUpgrade::kInfoBarOpenY);
    v.ClickCloseInfo();
    driver().Run(20);
    EXPECT_FALSE(v.popupInfo->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(v.popupInfo->alpha(), 0.f);
    EXPECT_FLOAT_EQ(v.popupInfoTopbar->transform().anchoredPosition().y,
                    CampMgr_SurvivorUpgrade::kInfoBarClosedY);
    // OpenView dropped the earlier sounds and nothing has read them since, so this one list holds
    // the opening and the closing in order.
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"common_btn_in", "common_btn_close"}));
}

}  // namespace
}  // namespace campz::test
