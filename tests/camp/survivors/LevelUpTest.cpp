/*
 * Drives the two places where a survivor is levelled, the detail block of the survivor tab and the
 * row of the survivor list, through their click handlers. Both spend the experience and parts held
 * in world(), raise the level on the shared PlayerInfo, refill their texts and save, and the tests
 * read each of these effects back. They differ in price and flow: the block asks for a second
 * press at the end of a band, while the list levels in one press at its own experience price and
 * logs the price to analytics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/rules/ProgressionRules.h"
#include "camp/survivors/CtrPlayerDetail_LevelUp.h"
#include "camp/survivors/IPanelPlayer.h"
#include "camp/survivors/PanelPlayer_Item_LevelUp.h"
#include "camp/survivors/ProgressionLayout.h"
#include "game_state/records/PlayerInfo.h"
#include "platform/ui/Localization.h"
#include "tests/camp/survivors/SurvivorTabFixture.h"

namespace campz::test {
namespace {

using camp::CtrPlayerDetail_LevelUp;
using camp::PanelPlayer_Item_LevelUp;
using R = camp::ProgressionRules;

// Translates at the moment of the call, so toast checks compare with whatever text the current
// localization gives the term and not with a fixed wording.
std::string Term(std::string_view term) {
    return platform::Localization::Current().Translate(term);
}

class LevelUpTest : public SurvivorTabFixture {
protected:
    // The world is filled before the lobby opens, so the screens are built from these survivors.
    // The fixed ids 70 to 72 make the analytics lines predictable: survivor index 1 logs as
    // player_id=71.
    void SetUp() override {
        KeepSaves();
        Own(3);
        world().groupInfo.Level(1);
        world().CountBattleBook(0);
        for (int k = 0; k < 3; ++k) {
            world().listPlayer[static_cast<std::size_t>(k)]->uniqueID = 70 + k;
            world().listPlayer[static_cast<std::size_t>(k)]->playerTier = 3;
        }
        OpenLobby();
        RecordAnalytics();
    }

    PlayerInfo& survivor(int index) { return *world().listPlayer[static_cast<std::size_t>(index)]; }
    CtrPlayerDetail_LevelUp& block() { return *hub().playerDetail->playerDetailInfo->ctrLevelup; }
    // The tab open on survivor index with the given levels and stocks.
    void ShowAt(int index, int level, int weaponLevel, int exp, int parts) {
        survivor(index).playerLevel = level;
        survivor(index).playerWeaponLevel = weaponLevel;
        world().Exp(exp);
        world().CountParts(parts);
        OpenTab();
        driver().Run(200);
        grid().CheckItem(index);
        SoundsSince();
    }
    static float Alpha(const platform::Ref<platform::Button>& button) {
        return button->gameObject().GetComponent<platform::CanvasGroup>()->alpha();
    }
    // Adds up the plays of all the block's effects, so one burst that starts each effect once
    // equals fxLevelup.size().
    int EffectPlays() {
        int plays = 0;
        for (const auto& fx : block().fxLevelup) {
            plays += fx->playCount();
        }
        return plays;
    }
};

TEST_F(LevelUpTest, TheBlockShowsLevelsPricesBandsAndWhichButtonTheStockAffords) {
    // The experience equals the price of 330 exactly, which must still count as enough, while 269
    // parts fall short of the weapon's price. One call thus shows an open and a locked button side
    // by side.
    ShowAt(1, 30, 27, 330, 269);
    CtrPlayerDetail_LevelUp& b = block();
    EXPECT_EQ(panel().ctrPlayerLevelUp.get(), &b);
    EXPECT_EQ(b.playerInfo, world().listPlayer[1]);
    EXPECT_EQ(b.textPlayerLevel->text(), "Lv.30");
    EXPECT_EQ(b.textWeaponLevel->text(), "Lv.27");
    EXPECT_EQ(b.textPlayerLevel_Need->text(), "330");
    EXPECT_EQ(b.textWeaponLevel_Need->text(), std::to_string(R::WeaponLevelPrice(27)));
    // The bars show progress inside a band of 25 levels: 30 is 5 past 25, so 5 / 25 = 0.2, and
    // weapon level 27 gives 2 / 25 = 0.08.
    EXPECT_FLOAT_EQ(b.sliderPlayerLevel->value(), 0.2f);
    EXPECT_FLOAT_EQ(b.sliderWeaponLevel->value(), 0.08f);
    EXPECT_EQ(b.maxPlayerLevel, 501);
    EXPECT_TRUE(b.btnPlayerLevelUp->interactable());
    EXPECT_FLOAT_EQ(Alpha(b.btnPlayerLevelUp), 1.f);
    EXPECT_FALSE(b.btnWeaponLevelUp->interactable());
    EXPECT_FLOAT_EQ(Alpha(b.btnWeaponLevelUp), CtrPlayerDetail_LevelUp::kDisabledAlpha);
    EXPECT_FALSE(On(b.objToastBonus));
    EXPECT_FALSE(On(b.btnPlayerLevelUp_Bonus));
}

TEST_F(LevelUpTest, ANormalStepSoundsPaysRaisesRefreshesToastsAndSaves) {
    ShowAt(1, 30, 27, 1000, 1000);
    // Read before the click, since the price belongs to the level being left and the click moves
    // the weapon on to 28.
    const int weaponPrice = R::WeaponLevelPrice(27);
    block().ClickPlayerLevelUp();
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"survivor_sfx_levelup", "common_sfx_tooltip"}));
    EXPECT_EQ(EffectPlays(), static_cast<int>(block().fxLevelup.size()));
    EXPECT_EQ(world().Exp(), 670);
    EXPECT_EQ(survivor(1).playerLevel, 31);
    EXPECT_EQ(block().textPlayerLevel->text(), "Lv.31");
    EXPECT_EQ(BottomToast(), Term(R::kLevelToastTerm));
    EXPECT_EQ(Saved().exp, 670);

    block().ClickWeaponLevelUp();
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"survivor_sfx_levelup", "common_sfx_tooltip"}));
    // SoundsSince starts afresh at each call but play counts only grow. The total is still that of
    // the player step, which shows that a weapon step starts no effect.
    EXPECT_EQ(EffectPlays(), static_cast<int>(block().fxLevelup.size()));
    EXPECT_EQ(world().CountParts(), 1000 - weaponPrice);
    EXPECT_EQ(survivor(1).playerWeaponLevel, 28);
    EXPECT_EQ(block().textWeaponLevel->text(), "Lv.28");
    EXPECT_EQ(Saved().countParts, 1000 - weaponPrice);

    // Short of the price: nothing at all.
    world().Exp(0);
    world().CountParts(0);
    block().ClickPlayerLevelUp();
    block().ClickWeaponLevelUp();
    // The block checks the stock before it makes a sound, so a press that cannot be paid is
    // silent. The list row behaves differently for experience.
    EXPECT_TRUE(SoundsSince().empty());
    EXPECT_EQ(survivor(1).playerLevel, 31);
    EXPECT_EQ(survivor(1).playerWeaponLevel, 28);
}

TEST_F(LevelUpTest, TheBonusStepAsksFirstThenPaysRaisesToTheBandAndShowsTheNotice) {
    ShowAt(1, 24, 1, 1000, 0);
    CtrPlayerDetail_LevelUp& b = block();
    // Level 24 is the last of its band, so this press only swaps the normal button for the bonus
    // one. Stock, level and effects must stay as they were until the second press.
    b.ClickPlayerLevelUp();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"survivor_sfx_levelup_bonus"});
    EXPECT_TRUE(On(b.btnPlayerLevelUp_Bonus));
    EXPECT_FALSE(b.btnPlayerLevelUp->gameObject().activeSelf());
    EXPECT_EQ(world().Exp(), 1000);
    EXPECT_EQ(survivor(1).playerLevel, 24);
    EXPECT_EQ(EffectPlays(), 0);

    b.btnPlayerLevelUp_Bonus->GetComponent<platform::Button>()->Press();
    // (The band's end may complete a mission, whose toast sounds after.)
    EXPECT_EQ(SoundsSince().front(), "survivor_sfx_levelup_bonus_upgrade");
    // The player's bonus step reports through the notice below and leaves the bottom toast empty,
    // unlike the weapon's bonus step, which uses both.
    EXPECT_EQ(BottomToast(), "");
    // The step from 24 costs 240, so 1000 leaves 760. The next price shown is already that of
    // level 25, which is 275.
    EXPECT_EQ(world().Exp(), 760);
    EXPECT_EQ(survivor(1).playerLevel, 25);
    EXPECT_EQ(EffectPlays(), static_cast<int>(b.fxLevelup.size()));
    EXPECT_FALSE(On(b.btnPlayerLevelUp_Bonus));
    EXPECT_TRUE(b.btnPlayerLevelUp->gameObject().activeSelf());
    EXPECT_EQ(b.textPlayerLevel_Need->text(), "275");
    EXPECT_EQ(Saved().exp, 760);
    EXPECT_TRUE(On(b.objToastBonus));
    EXPECT_TRUE(b.locParamMgr_AddDmgRate->gameObject().activeSelf());
    EXPECT_EQ(b.locParamMgr_AddDmgRate->parameter("value01"), "15");

    // Scale 0 to 1 in 0.1 s; 2 s after the start back to 0 in 0.1 s, and hidden then.
    platform::Transform& notice = b.objToastBonus->transform();
    EXPECT_FLOAT_EQ(notice.localScale().y, 0.f);
    // Nine frames carry the notice past its opening, 109 in all still fall before the close, and
    // 139 lie beyond the end of it. A change to either duration has to keep these three points on
    // the same sides.
    driver().Run(9);
    EXPECT_FLOAT_EQ(notice.localScale().y, 1.f);
    driver().Run(100);
    EXPECT_TRUE(On(b.objToastBonus));
    EXPECT_FLOAT_EQ(notice.localScale().y, 1.f);
    driver().Run(30);
    EXPECT_FLOAT_EQ(notice.localScale().y, 0.f);
    EXPECT_FALSE(On(b.objToastBonus));
}

TEST_F(LevelUpTest, TheWeaponBonusToastsWithoutTheDamageLine) {
    ShowAt(1, 1, 24, 0, 1000);
    CtrPlayerDetail_LevelUp& b = block();
    b.ClickWeaponLevelUp();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"survivor_sfx_levelup_bonus"});
    EXPECT_TRUE(On(b.btnWeaponLevelUp_Bonus));
    EXPECT_EQ(world().CountParts(), 1000);
    // Calls the handler directly, where the player's test presses the button component; that press
    // is what covers the wiring from button to handler.
    b.ClickWeaponLevelUp_Bonus();
    EXPECT_EQ(SoundsSince(),
              (std::vector<std::string>{"survivor_sfx_levelup_bonus_upgrade", "common_sfx_tooltip"}));
    EXPECT_EQ(world().CountParts(), 760);
    EXPECT_EQ(survivor(1).playerWeaponLevel, 25);
    // The effects belong to the player's level, so even the weapon's bonus step leaves the count
    // at zero.
    EXPECT_EQ(EffectPlays(), 0);
    EXPECT_TRUE(On(b.objToastBonus));
    // The notice object is shared by both bonus steps, so the weapon step must show it with the
    // damage line switched off.
    EXPECT_FALSE(b.locParamMgr_AddDmgRate->gameObject().activeSelf());
    EXPECT_EQ(BottomToast(), Term(R::kWeaponToastTerm));
    EXPECT_EQ(Saved().countParts, 760);
}

TEST_F(LevelUpTest, ABonusPressPaysNothingOnceTheStockFellOrAfterARefillForAnotherSurvivor) {
    ShowAt(1, 24, 24, 1000, 1000);
    CtrPlayerDetail_LevelUp& b = block();
    b.ClickPlayerLevelUp();
    b.ClickWeaponLevelUp();
    // 239 is one short of the 240 that either step costs. The bonus buttons were offered while the
    // stock was enough, so the handlers have to check it again at the press and not rely on the
    // offer.
    world().Exp(239);
    world().CountParts(239);
    // Drops the two sounds of the offers, so the empty list below speaks for the bonus presses
    // alone.
    SoundsSince();
    b.ClickPlayerLevelUp_Bonus();
    b.ClickWeaponLevelUp_Bonus();
    EXPECT_TRUE(SoundsSince().empty());
    EXPECT_EQ(world().Exp(), 239);
    EXPECT_EQ(world().CountParts(), 239);
    EXPECT_EQ(survivor(1).playerLevel, 24);
    EXPECT_EQ(survivor(1).playerWeaponLevel, 24);

    // Another survivor shown: both bonus buttons are gone.
    hub().ShowSurvivor(2);
    EXPECT_FALSE(On(b.btnPlayerLevelUp_Bonus));
    EXPECT_FALSE(On(b.btnWeaponLevelUp_Bonus));
    EXPECT_TRUE(b.btnPlayerLevelUp->gameObject().activeSelf());
    EXPECT_TRUE(b.btnWeaponLevelUp->gameObject().activeSelf());
}

TEST_F(LevelUpTest, TheCapItselfMayStillBeRaisedOnceAndNotPast) {
    ShowAt(1, 501, 1, 100000, 0);
    ASSERT_EQ(block().maxPlayerLevel, 501);
    // The level is compared with the cap before the step, and a level equal to the cap still
    // passes. 501 therefore becomes 502, and only at 502 is the press refused.
    block().ClickPlayerLevelUp();
    EXPECT_EQ(survivor(1).playerLevel, 502);
    const int exp = world().Exp();
    SoundsSince();
    block().ClickPlayerLevelUp();
    EXPECT_EQ(survivor(1).playerLevel, 502);
    EXPECT_EQ(world().Exp(), exp);
    EXPECT_TRUE(SoundsSince().empty());
}

TEST_F(LevelUpTest, AnExiledSurvivorIsNotLevelledByTheBlockThatStillShowsIt) {
    ShowAt(1, 30, 30, 1000, 1000);
    // The record leaves the list while the block still refers to it. The handler has to look for
    // the survivor in the world's list before paying. The player step from level 30 costs 330 of
    // the 1000 held, so the price is not what stops it.
    world().listPlayer.erase(world().listPlayer.begin() + 1);
    world().ResetPlayerList();
    block().ClickPlayerLevelUp();
    block().ClickWeaponLevelUp();
    EXPECT_EQ(world().Exp(), 1000);
    EXPECT_EQ(world().CountParts(), 1000);
    EXPECT_TRUE(SoundsSince().empty());
}

TEST_F(LevelUpTest, HelpPanelsOpenOverTheDimAndCloseAtOnce) {
    ShowAt(0, 1, 1, 0, 0);
    CtrPlayerDetail_LevelUp& b = block();
    b.ClickHelpLevelupWeapon();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_in"});
    driver().Run(30);
    EXPECT_TRUE(b.helpDim->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(b.helpDim->alpha(), 1.f);
    EXPECT_FLOAT_EQ(b.helpPanelLevelupWeapon->transform().localScale().x, 1.f);
    // Both help panels share one dim, so opening the weapon's help must leave the other panel at
    // scale 0.
    EXPECT_FLOAT_EQ(b.helpPanelLevelup->transform().localScale().x, 0.f);
    b.ClickCloseHelp();
    // No frames run between the click and these checks: opening is given 30 frames, but closing
    // takes effect within the call.
    EXPECT_FALSE(b.helpDim->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(b.helpDim->alpha(), 0.f);
    EXPECT_FLOAT_EQ(b.helpPanelLevelupWeapon->transform().localScale().x, 0.f);
    SoundsSince();
    // With everything already closed the handler still plays its sound, so it does not depend on a
    // panel being open.
    b.ClickCloseHelp();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_close"});
}

// The survivor list panel as the row's block sees it: it counts the refreshes asked for.
class RecordingPanelPlayer final : public camp::IPanelPlayer {
public:
    void UpdateResourceInfo() override { ++refreshes; }
    int refreshes = 0;
};

class ListLevelUpTest : public LevelUpTest {
protected:
    // Builds a row under a fresh root. The panel and the index have to be set before
    // SetPlayerInfo, which finds the survivor by index and then asks the panel to refresh its
    // counters. owner is replaced on each call, so refreshes counts only for the newest row.
    PanelPlayer_Item_LevelUp& Row(int index) {
        platform::GameObject& root = platform::GameObject::Create("row");
        owner = &root.AddComponent<RecordingPanelPlayer>();
        PanelPlayer_Item_LevelUp& row = camp::ProgressionLayout::BuildListLevelUp(root);
        row.panelPlayer = *owner;
        row.indexPlayer = index;
        row.SetPlayerInfo();
        return row;
    }
    std::vector<std::string> Events() { return driver().Lines("analytics upgrade_"); }
    RecordingPanelPlayer* owner = nullptr;
};

TEST_F(ListLevelUpTest, TheRowShowsUpkeepDamageLevelsAndTheListsOwnPriceThenTheCounters) {
    survivor(2).playerLevel = 25;
    survivor(2).playerWeaponLevel = 30;
    PanelPlayer_Item_LevelUp& row = Row(2);
    const PlayerInfo& info = survivor(2);
    EXPECT_EQ(row.textFood->parameter("level"), std::to_string(info.GetWasteFood()));
    EXPECT_EQ(row.textWater->parameter("level"), std::to_string(info.GetWasteWater()));
    EXPECT_EQ(row.textDamage_Info->text(), info.GetPlayerDamageString());
    EXPECT_EQ(row.textPlayerLevel->parameter("level"), "25");
    EXPECT_EQ(row.textWeaponLevel->parameter("level"), "30");
    // The list has its own experience price: 250 at level 25, where the detail block asks 275. The
    // weapon price comes from the same rule in both.
    EXPECT_EQ(row.textPlayerLevel_Need->text(), "250");
    EXPECT_EQ(row.textWeaponLevel_Need->text(), std::to_string(R::WeaponLevelPrice(30)));
    EXPECT_FLOAT_EQ(row.sliderPlayerLevel->value(), 0.f);
    EXPECT_FLOAT_EQ(row.sliderWeaponLevel->value(), 0.2f);
    EXPECT_EQ(row.maxPlayerLevel, info.GetPlayerMaxLevel());
    EXPECT_EQ(owner->refreshes, 1);

    // An index no survivor holds fills nothing.
    PanelPlayer_Item_LevelUp& none = Row(9);
    EXPECT_FALSE(none.playerInfo);
    EXPECT_EQ(owner->refreshes, 0);
}

TEST_F(ListLevelUpTest, ALevelUpPaysRaisesLogsThePricePaidRefillsToastsAndSaves) {
    survivor(1).playerLevel = 24;
    survivor(1).playerWeaponLevel = 24;
    world().Exp(3000);
    world().CountParts(1000);
    PanelPlayer_Item_LevelUp& row = Row(1);
    SoundsSince();
    // Level 24 needs no second press here, unlike in the block. The step costs 2363 by the list's
    // price, leaving 637 of 3000, and the row then shows 250 for the level reached.
    row.ClickPlayerLevelUp();
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"survivor_sfx_levelup", "common_sfx_tooltip"}));
    EXPECT_EQ(world().Exp(), 3000 - 2363);
    EXPECT_EQ(survivor(1).playerLevel, 25);
    EXPECT_EQ(row.textPlayerLevel_Need->text(), "250");
    // One refresh came from filling the row in Row and one from the refill after the level-up.
    EXPECT_EQ(owner->refreshes, 2);
    EXPECT_EQ(BottomToast(), Term(R::kLevelToastTerm));
    EXPECT_EQ(Saved().exp, 3000 - 2363);

    row.ClickWeaponLevelUp();
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"survivor_sfx_levelup", "common_sfx_tooltip"}));
    EXPECT_EQ(world().CountParts(), 760);
    EXPECT_EQ(survivor(1).playerWeaponLevel, 25);
    driver().Run(5);
    EXPECT_EQ(BottomToast(), Term(R::kWeaponToastTerm));
    EXPECT_EQ(Saved().countParts, 760);
    const std::vector<std::string> events = Events();
    ASSERT_EQ(events.size(), 2u);
    // The cost must be captured before the level is raised. Read afterwards it would be 250, the
    // price of level 25, and not the 2363 that was paid.
    EXPECT_NE(events[0].find("upgrade_player_level player_id=71,from_level=24,to_level=25,cost=2363"),
              std::string::npos)
        << events[0];
    EXPECT_NE(events[1].find("upgrade_weapon_level player_id=71,from_level=24,to_level=25,cost=240"),
              std::string::npos)
        << events[1];
}

TEST_F(ListLevelUpTest, TooLittleExperienceSoundsAndChangesNothingAndShortPartsStaySilent) {
    world().Exp(10);
    world().CountParts(9);
    PanelPlayer_Item_LevelUp& row = Row(0);
    SoundsSince();
    row.ClickPlayerLevelUp();
    // The row plays its sound before it checks the experience, so a press that fails is still
    // heard. For parts the check comes first and the press stays silent.
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"survivor_sfx_levelup"});
    row.ClickWeaponLevelUp();
    EXPECT_TRUE(SoundsSince().empty());
    EXPECT_EQ(world().Exp(), 10);
    EXPECT_EQ(world().CountParts(), 9);
    EXPECT_EQ(survivor(0).playerLevel, 1);
    EXPECT_EQ(owner->refreshes, 1);
    // Frames run first, so that an event sent late would be seen before the list is expected to be
    // empty.
    driver().Run(5);
    EXPECT_TRUE(Events().empty());
}

}  // namespace
}  // namespace campz::test
