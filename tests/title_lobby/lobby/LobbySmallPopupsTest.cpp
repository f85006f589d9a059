/*
 * These cases drive the lobby's small popups: level-up, more caps, quitting, extra slots, exile,
 * the bullet hint and the arcade guide. Most are instantiated from their template, given their
 * data, clicked, and then checked against the world's balances, the sounds and whether the popup
 * still exists. Destruction takes effect with a driver step, so a case keeps a Ref to the object
 * and asks Gone after the step. Prices and limits are tried at their edges, usually one unit short
 * and exactly enough. When bullets run out, several popups lead to the same hint, which is counted
 * on the panels canvas.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/popups/PopupWarningArcade.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/loading/GameManager.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/toasts/PanelTextAlram.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/Engine.h"
#include "platform/device/Application.h"
#include "platform/scene/Object.h"
#include "tables/velkrast_rate_table.h"
#include "tests/support/LobbyFixture.h"
#include "tests/title_lobby/lobby/LobbyDoubles.h"
#include "title_lobby/lobby/hud/LobbyMain_ResourceInfo.h"
#include "title_lobby/lobby/popups/PanelLevelUpGroup.h"
#include "title_lobby/lobby/popups/PanelLevelUpGroupAnimation.h"
#include "title_lobby/lobby/popups/PanelMoreCap.h"
#include "title_lobby/lobby/popups/PanelQuit.h"
#include "title_lobby/lobby/popups/PopupAddSlot.h"
#include "title_lobby/lobby/popups/PopupMoreSlot_PlayerAdd.h"
#include "title_lobby/lobby/popups/PopupPlayerExile.h"
#include "title_lobby/lobby/popups/Popup_Move_BulletStore.h"
#include "title_lobby/neighbours/CampMgr_SurvivorMgr.h"

namespace campz::test {
namespace {

// Turns the popups' times in seconds into numbers of driver frames.
constexpr int kFramesPerSecond = 60;

// Counts the slots it is told to add and adds none, so a case can tell a paid click from an unpaid
// one. The price comes from the base's own field.
class RecordingSlot : public CampMgr_Survivor_Slot {
public:
    void AddSlot() override { ++added; }

    int added = 0;
};

// Shows that an exile refreshes the survivor list, by counting the updates.
class RecordingSurvivorTab : public CampMgr_SurvivorMgr {
public:
    void UpdatePlayerInfo() override { ++updates; }

    int updates = 0;
};

class LobbySmallPopupsTest : public LobbyFixture {
protected:
    void SetUp() override {
        OpenLobby();
        SoundsSince();
    }

    // The caller names the component to fetch, so one template can serve two cases: the level-up
    // panel and its animation sit on the same object.
    template <class Popup>
    Popup& Make(std::string_view key) {
        platform::GameObject* copy = platform::Object::Instantiate(key, lobby().canvasPanels.get());
        EXPECT_NE(copy, nullptr);
        return *copy->GetComponent<Popup>();
    }
    // The hints are recognised by their template's name among the direct children of the panels
    // canvas.
    int Hints() { return CountChildren(*lobby().canvasPanels, Popup_Move_BulletStore::kTemplate); }
    // A Ref turns false when its object is destroyed, whereas a C++ reference to the popup would
    // dangle.
    static bool Gone(const platform::Ref<platform::GameObject>& object) { return !object; }

    // Owned survivors, the first fielded.
    void Own(int count) {
        // Each call replaces the survivors with new default ones, so nothing set on them in an
        // earlier row remains.
        world().listPlayer.clear();
        for (int n = 0; n < count; ++n) {
            world().listPlayer.push_back(std::make_shared<PlayerInfo>());
        }
        // The world's state has to follow the new list before the first survivor is fielded.
        world().ResetPlayerList();
        world().SetPlayerInfo(0);
    }
};

TEST_F(LobbySmallPopupsTest, TheGroupLevelUpShowsItsBonusesAndPaysOnce) {
    struct Case {
        int level, bonusBefore;
        std::string woodOld, woodNew, partsOld, partsNew;
        int bonusAfter;
    };
    // Wood shows 100% for each level, before and after: level 5 goes from +400% to +500%. It stops
    // at 100000%, so at level 1001 both sides are equal. The stored bonus grows by 100 under the
    // same limit: 99950 would become 100050 and is held at 100000. Parts are one per level and
    // have no limit in these rows.
    const Case cases[] = {
        {2, 100, "+100%", "+200%", "+1", "+2", 200},
        {5, 400, "+400%", "+500%", "+4", "+5", 500},
        {1000, 99950, "+99900%", "+100000%", "+999", "+1000", 100000},
        {1001, 100000, "+100000%", "+100000%", "+1000", "+1001", 100000},
    };
    // The reward is read from the first row of the rate table, so a changed table does not break
    // the case.
    const int table = velkrast_rate_table::Instance().Rows.front()._levelup_add_bullet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        world().groupInfo.Level(c.level);
        world().groupInfo.addRate_Exp = c.bonusBefore;
        world().groupInfo.totalCount_Nextlevel = 7;
        // The panel has to clear this flag itself, which keeps the same level-up from being paid
        // again.
        world().bLevelUp = true;
        world().CountBullet(10);
        PanelLevelUpGroup& panel = Make<PanelLevelUpGroup>(PanelLevelUpGroup::kTemplate);
        driver().Step();
        EXPECT_EQ(panel.addBullet, table);
        EXPECT_EQ(panel.textLevel->text(), std::to_string(c.level));
        EXPECT_EQ(panel.textWood_Old->text(), c.woodOld);
        EXPECT_EQ(panel.textWood_New->text(), c.woodNew);
        EXPECT_EQ(panel.textParts_Old->text(), c.partsOld);
        EXPECT_EQ(panel.textParts_New->text(), c.partsNew);
        EXPECT_EQ(panel.textCountBullet->text(), "+" + std::to_string(table));
        EXPECT_EQ(panel.textNextDay->parameter("day"), std::optional<std::string>("7"));
        EXPECT_EQ(world().groupInfo.addRate_Exp, c.bonusAfter);
        EXPECT_FALSE(world().bLevelUp);
        // The bullets are paid as the panel starts, with no click needed.
        EXPECT_EQ(world().CountBullet(), 10 + table);
        // The panel is removed before the next row, so two of them never stand side by side.
        platform::Object::Destroy(panel.gameObject());
        driver().Step();
    }
}

TEST_F(LobbySmallPopupsTest, TheGroupLevelUpFliesInAndOutThenTheLobbyCarriesOn) {
    driver().Run(2 * kFramesPerSecond);  // past the lobby's entry, which may show the banner itself
    platform::GameObject& banner = platform::GameObject::Create("banner");
    // Starts hidden, so its being on at the end shows that closing the panel switched it on.
    banner.SetActive(false);
    lobby().panelLobbyWarring = banner;
    world().CountBullet(0);
    PanelLevelUpGroupAnimation& animation = Make<PanelLevelUpGroupAnimation>(PanelLevelUpGroup::kTemplate);
    const auto x = [](const platform::Ref<platform::GameObject>& part) {
        return part->transform().localPosition().x;
    };
    const auto doneScale = [&animation] { return animation.buttonDoneObject->transform().localScale().x; };
    // Before the first frame both parts are off to the side, the dimming is clear and the button
    // has no size.
    EXPECT_FLOAT_EQ(x(animation.textLevelup), PanelLevelUpGroupAnimation::kOffX);
    EXPECT_FLOAT_EQ(x(animation.groupMiddle), PanelLevelUpGroupAnimation::kOffX);
    EXPECT_FLOAT_EQ(animation.blackdim->alpha(), 0.f);
    EXPECT_FLOAT_EQ(doneScale(), 0.f);

    // 30 + 12 frames are 0.7 seconds. The title has arrived, while the middle part and the button
    // have not begun, which fixes their order.
    driver().Run(kFramesPerSecond / 2 + 12);  // the dimming and the title's move
    EXPECT_NEAR(animation.blackdim->alpha(), PanelLevelUpGroupAnimation::kDimAlpha, 1e-4);
    EXPECT_FLOAT_EQ(x(animation.textLevelup), 0.f);
    EXPECT_FLOAT_EQ(x(animation.groupMiddle), PanelLevelUpGroupAnimation::kOffX);
    EXPECT_GT(animation.bluedim->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(doneScale(), 0.f);
    // With these 90 frames the panel has had 2.2 seconds, and everything is in place. The blue
    // dimming has faded again.
    driver().Run(kFramesPerSecond * 3 / 2);
    EXPECT_FLOAT_EQ(x(animation.groupMiddle), 0.f);
    EXPECT_FLOAT_EQ(animation.bottomText->alpha(), 1.f);
    EXPECT_FLOAT_EQ(doneScale(), 1.f);
    EXPECT_FLOAT_EQ(animation.bluedim->alpha(), 0.f);
    EXPECT_FALSE(banner.activeSelf());

    // Written after the panel has paid its own bullets, so the text at the end must read exactly
    // 77.
    world().CountBullet(77);
    platform::GameObject& linkObject = platform::GameObject::Create("Lobby_ResourceDataLink");
    // The double enters the tutorial slot on waking; at tutorial index 6 the closing panel must
    // call step 7 on it, once.
    RecordingTutorialLink& link = linkObject.AddComponent<RecordingTutorialLink>();
    link.canvas = platform::GameObject::Create("link canvas");
    MgrTutorial::Instance()->indexTutorial = 6;
    // Taken before the click, since animation must not be used once the object is gone.
    const platform::Ref<platform::GameObject> object = animation.gameObject();
    animation.buttonDone->onClick.Invoke();
    // After six frames the panel still exists and its title has moved to the left of the centre.
    driver().Run(6);
    EXPECT_FALSE(Gone(object));
    EXPECT_LT(x(animation.textLevelup), 0.f);
    // Eighteen frames in all end the flight. Only then is the panel destroyed, the banner shown,
    // the tutorial called and the bullet count written.
    driver().Run(12);
    EXPECT_TRUE(Gone(object));
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_EQ(link.calls, std::vector<std::string>{"Action_Step07"});
    EXPECT_EQ(lobby().lobbyResourceInfo->textCountBullet->text(), "77");
}

TEST_F(LobbySmallPopupsTest, TheGroupLevelUpClosesTheTutorialToastAtItsTwoSteps) {
    // At indexes 6 and 16 the panel closes the tutorial toast. Index 5 is the counterexample,
    // where the toast must stay.
    for (const int step : {5, 6, 16}) {
        SCOPED_TRACE(step);
        MgrTutorial::Instance()->indexTutorial = step;
        GameManager::Instance()->MiddleToast_Tutorial("tutorial", false);
        driver().Run(kFramesPerSecond);
        const PanelTextAlram& toasts = *GameManager::Instance()->_PanelTextAlram;
        // The toast has to be fully open first, or a height of 0 later would prove nothing.
        ASSERT_FLOAT_EQ(toasts.middleRect->transform().localScale().y, 1.f);
        PanelLevelUpGroup& panel = Make<PanelLevelUpGroup>(PanelLevelUpGroup::kTemplate);
        driver().Run(kFramesPerSecond);
        EXPECT_FLOAT_EQ(toasts.middleRect->transform().localScale().y, step == 5 ? 1.f : 0.f);
        platform::Object::Destroy(panel.gameObject());
        // At index 5 the toast is still up, so it is closed here before the next round starts.
        GameManager::Instance()->DisableToastTutorial();
        driver().Run(kFramesPerSecond);
    }
}

TEST_F(LobbySmallPopupsTest, MoreCapsAreBoughtWithBulletsOrPointToTheStoreAndRefreshTheOpener) {
    struct Case {
        const char* name;
        int missing, bullets;
        int cost, capsAfter, bulletsAfter, hints;
    };
    // A cap costs 5 bullets, so three cost 15. With none missing the price is 1 and no cap is
    // added: 10 bullets become 9 and the caps stay at 20. With 14 bullets for a price of 15
    // nothing is bought and the hint appears.
    const Case cases[] = {
        {"none missing costs a bullet", 0, 10, 1, 20, 9, 0},
        {"three missing", 3, 15, 15, 23, 0, 0},
        {"short of bullets", 3, 14, 15, 20, 14, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world().CountCap(20);
        world().CountBullet(c.bullets);
        PanelMoreCap& popup = Make<PanelMoreCap>(PanelMoreCap::kTemplate);
        // The offer stays hidden after it is made, and SetCapCount is what shows it.
        EXPECT_FALSE(popup.gameObject().activeSelf());
        int refreshes = 0;
        popup.updateResourceInfo = [&refreshes] { ++refreshes; };
        popup.SetCapCount(c.missing);
        EXPECT_TRUE(popup.gameObject().activeSelf());
        EXPECT_EQ(popup.textCost->text(), std::to_string(c.cost));
        EXPECT_EQ(popup.textCapCount->text(), std::to_string(c.missing));
        const platform::Ref<platform::GameObject> object = popup.gameObject();
        popup.ClickBuy();
        driver().Step();
        EXPECT_TRUE(Gone(object));
        // The opener is told once in every row, including the one where nothing was bought.
        EXPECT_EQ(refreshes, 1);
        EXPECT_EQ(world().CountCap(), c.capsAfter);
        EXPECT_EQ(world().CountBullet(), c.bulletsAfter);
        // The hint is not removed between rows, so the count stays exact only while the row that
        // shows one is the last.
        EXPECT_EQ(Hints(), c.hints);
        // A purchase makes no sound here; the one sound comes with the hint.
        EXPECT_EQ(SoundsSince(), c.hints == 1 ? std::vector<std::string>{"common_sfx_tooltip_warning"}
                                              : std::vector<std::string>{});
    }
}

TEST_F(LobbySmallPopupsTest, ANegativeCapCountIsRefusedAndCancelDestroysTheOffer) {
    PanelMoreCap& popup = Make<PanelMoreCap>(PanelMoreCap::kTemplate);
    // A negative count leaves the offer hidden with a cost of 0 and writes a line to the log.
    popup.SetCapCount(-2);
    driver().Step();
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_EQ(popup.cost, 0);
    EXPECT_FALSE(driver().Lines("negative cap count").empty());
    const platform::Ref<platform::GameObject> object = popup.gameObject();
    // Cancelling has to destroy the offer even though it was never shown.
    popup.ClickCancel();
    driver().Step();
    EXPECT_TRUE(Gone(object));
}

TEST_F(LobbySmallPopupsTest, ShortOfBulletsOutsideALobbyShowsTheBottomWarning) {
    // The arcade scene has no lobby controller, so there is no panels canvas to put the hint on.
    driver().LoadScene(LobbyController::kArcadeScene);
    driver().Step();
    ASSERT_EQ(LobbyController::Instance(), nullptr);
    SoundsSince();
    // The null result says that no popup was made; a toast at the bottom takes its place, with the
    // same warning sound.
    EXPECT_EQ(Popup_Move_BulletStore::ShowShortOfBullets(), nullptr);
    driver().Step();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_sfx_tooltip_warning"});
    EXPECT_FALSE(driver().Lines("toast bottom " + std::string(Popup_Move_BulletStore::kNoBullets)).empty());
}

TEST_F(LobbySmallPopupsTest, TheQuitPanelQuitsOrJustHides) {
    PanelQuit& quit = *popups().objQuit->GetComponent<PanelQuit>();
    platform::Application& application = driver().engine().application();
    popups().objQuit->SetActive(true);
    quit.ClickCancel();
    EXPECT_FALSE(popups().objQuit->activeSelf());
    // Cancelling must only hide the panel, so no request to quit may exist yet.
    EXPECT_FALSE(application.quitRequested());
    popups().objQuit->SetActive(true);
    ASSERT_TRUE(driver().Press("Canvas_Panels/objQuit/btnQuit"));
    EXPECT_FALSE(popups().objQuit->activeSelf());
    // Quitting is read as a request noted by the application, and the test itself goes on running.
    EXPECT_TRUE(application.quitRequested());
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"common_btn_close", "common_btn_close"}));
}

TEST_F(LobbySmallPopupsTest, TheCampSlotIsPaidAndAddedOrClosesSilentlyUnpaid) {
    RecordingSlot& slot = platform::GameObject::Create("slot").AddComponent<RecordingSlot>();
    slot.priceSlot = 30;
    PopupAddSlot& popup = *lobby().popupAddSlot;
    // One cap short and then exactly enough for the price of 30: 29 is left untouched and 30 goes
    // down to 0.
    for (const int caps : {29, 30}) {
        SCOPED_TRACE(caps);
        world().CountCap(caps);
        // Emptied in each round, so the single entry found below is the popup that SetData has
        // just put on the back key list.
        popups().objPopups().clear();
        popup.SetData(slot);
        EXPECT_TRUE(popup.gameObject().activeSelf());
        EXPECT_EQ(popup.textCost->text(), "30");
        ASSERT_EQ(popups().objPopups().size(), 1u);
        EXPECT_EQ(popups().objPopups().front().get(), &popup.gameObject());
        popup.ClickAddSlot();
        // The popup closes whether or not the slot was paid for, and the unpaid round shows no
        // hint.
        EXPECT_FALSE(popup.gameObject().activeSelf());
        EXPECT_EQ(slot.added, caps == 30 ? 1 : 0);
        EXPECT_EQ(world().CountCap(), caps == 30 ? 0 : 29);
    }
    // Closing with the button must not add a slot, so the count stays at the one bought above.
    popup.SetData(slot);
    popup.ClickClose();
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_EQ(slot.added, 1);
}

TEST_F(LobbySmallPopupsTest, TheExtraSlotCostsBySlotsAndFallsBackToBullets) {
    struct Case {
        const char* name;
        int slots, caps, bullets;
        bool shown, bulletMode;
        int cost;
        bool bought;
        int hints;
    };
    // Five slots make the next cost 5 caps and fourteen make it cost 50. With 49 caps the popup
    // changes to bullets at five times the price, 50 * 5 = 250. With 249 bullets nothing is bought
    // and the hint appears. At a hundred slots the popup does not open, whatever the balances are.
    const Case cases[] = {
        {"five slots", 5, 5, 0, true, false, 5, true, 0},
        {"fourteen slots", 14, 60, 0, true, false, 50, true, 0},
        {"one short of fifty caps", 14, 49, 250, true, true, 250, true, 0},
        {"bullets short too", 14, 49, 249, true, true, 250, false, 1},
        {"a hundred slots", 100, 500, 500, false, false, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        OpenLobby();
        world().totalCountPlayerSlot = c.slots;
        world().CountCap(c.caps);
        world().CountBullet(c.bullets);
        PopupMoreSlot_PlayerAdd& popup = *lobby().popupMoreSlot;
        // Shown by hand first, so in the row with a hundred slots SetData has to hide it.
        popup.gameObject().SetActive(true);
        popup.SetData();
        EXPECT_EQ(popup.gameObject().activeSelf(), c.shown);
        // A refused popup has no price or mode to check, so the row ends here.
        if (!c.shown) {
            continue;
        }
        EXPECT_EQ(popup.bBulletMode, c.bulletMode);
        EXPECT_EQ(popup.cost, c.cost);
        EXPECT_EQ(popup.textCost->text(), std::to_string(c.cost));
        EXPECT_EQ(popup.objBullet->activeSelf(), c.bulletMode);
        EXPECT_EQ(popup.objCap->activeSelf(), !c.bulletMode);
        SoundsSince();
        popup.ClickAddSlot();
        driver().Step();
        EXPECT_FALSE(popup.gameObject().activeSelf());
        EXPECT_EQ(world().totalCountPlayerSlot, c.slots + (c.bought ? 1 : 0));
        // Only the currency the popup has chosen may go down, so the caps stay whole in bullet
        // mode and the bullets stay whole otherwise.
        EXPECT_EQ(world().CountCap(), c.caps - (c.bought && !c.bulletMode ? c.cost : 0));
        EXPECT_EQ(world().CountBullet(), c.bullets - (c.bought && c.bulletMode ? c.cost : 0));
        EXPECT_EQ(Hints(), c.hints);
        EXPECT_EQ(driver().Lines("toast middle " + std::string(PopupMoreSlot_PlayerAdd::kAdded)).size(),
                  c.bought ? 1u : 0u);
        if (c.hints == 1) {
            EXPECT_EQ(SoundsSince(),
                      (std::vector<std::string>{"common_btn_close", "common_sfx_tooltip_warning"}));
            // The hint has also registered itself as the popup clone during the step.
            EXPECT_NE(popups().objPopupClone.get(), nullptr);
        }
    }
}

TEST_F(LobbySmallPopupsTest, ACapShortExtraSlotClosesSilently) {
    world().totalCountPlayerSlot = 6;
    world().CountCap(10);
    PopupMoreSlot_PlayerAdd& popup = *lobby().popupMoreSlot;
    // The currency is chosen here: 10 caps are just enough for the price at six slots, so the
    // popup stays with caps.
    popup.SetData();
    ASSERT_FALSE(popup.bBulletMode);
    // The balance drops by one while the popup is open. The click has to compare again, and it
    // neither changes to bullets nor shows the hint.
    world().CountCap(9);
    popup.ClickAddSlot();
    driver().Step();
    EXPECT_EQ(world().totalCountPlayerSlot, 6);
    EXPECT_EQ(world().CountCap(), 9);
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_close"});
    EXPECT_EQ(Hints(), 0);
}

TEST_F(LobbySmallPopupsTest, AnExilePaysBackTheCurvesAndTheBadgesAndLogsIt) {
    struct Case {
        int level, weaponLevel, tier, grade;
        std::vector<int> badges;  // items 01, 02, 03
    };
    const Case cases[] = {
        {1, 1, 1, 0, {1, 0, 0}},
        {3, 4, 2, 4, {10, 5, 1}},
        {12, 2, 1, 2, {0, 1, 0}},
    };
    RecordingSurvivorTab& tab =
        platform::GameObject::Create("survivor tab").AddComponent<RecordingSurvivorTab>();
    // The tab double lives through all the rows, so its updates are compared with a running count.
    int exiles = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The middle one of three is exiled, so the fielded survivor at 0 is not touched and the
        // last one has to move up.
        Own(3);
        PlayerInfo& survivor = *world().listPlayer[1];
        survivor.playerLevel = c.level;
        survivor.playerWeaponLevel = c.weaponLevel;
        survivor.playerTier = c.tier;
        survivor.playerGrade = c.grade;
        // Kept by address to prove that the survivor now at position 1 is the one who was at 2.
        const PlayerInfo* kept = world().listPlayer[2].get();
        int exp = 0;
        // Adds up what each level already passed had cost: level 3 returns the needs of levels 1
        // and 2, and level 1 returns 0. The weapon's parts follow the same rule below.
        for (int l = 1; l < c.level; ++l) {
            exp += PlayerInfo::GetNeedLevepUpExp(l);
        }
        int parts = 0;
        for (int w = 1; w < c.weaponLevel; ++w) {
            parts += PlayerInfo::GetNeedWeaponLevepUpExp(w);
        }
        // The balances start at 0, so afterwards each must equal exactly what was paid back.
        world().Exp(0);
        world().CountParts(0);
        world().CountUpgradeItem01(0);
        world().CountUpgradeItem02(0);
        world().CountUpgradeItem03(0);
        // This total is not reset between the rows, so only the rise by one is checked.
        const int exiled = world().groupInfo.totalCount_ExilePlayer;

        platform::GameObject& root = platform::GameObject::Create("host", lobby().canvasPanels.get());
        // Under an inactive host the popup does not start yet. That leaves time to set
        // indexPlayer, which it needs for its texts, before the host is switched on.
        root.SetActive(false);
        PopupPlayerExile& popup = *platform::Object::Instantiate(PopupPlayerExile::kTemplate, &root)
                                       ->GetComponent<PopupPlayerExile>();
        popup.indexPlayer = 1;
        root.SetActive(true);
        driver().Step();
        EXPECT_EQ(popup.textExp->text(), "+" + std::to_string(exp));
        EXPECT_EQ(popup.textParts->text(), "+" + std::to_string(parts));
        // The labels run the other way round from the items: with {10, 5, 1} the label 01 reads +1
        // and the label 03 reads +10.
        EXPECT_EQ(popup.textUpgradeItem01->text(), "+" + std::to_string(c.badges[2]));
        EXPECT_EQ(popup.textUpgradeItem02->text(), "+" + std::to_string(c.badges[1]));
        EXPECT_EQ(popup.textUpgradeItem03->text(), "+" + std::to_string(c.badges[0]));
        SoundsSince();

        const platform::Ref<platform::GameObject> object = popup.gameObject();
        // Taken before the click, which hides the body at once while the popup itself goes with
        // the next step.
        platform::GameObject* body = popup.objDefault.get();
        ASSERT_NE(body, nullptr);
        popup.ClickExile();
        EXPECT_FALSE(body->activeSelf());
        driver().Step();
        EXPECT_TRUE(Gone(object));
        ASSERT_EQ(world().listPlayer.size(), 2u);
        EXPECT_EQ(world().listPlayer[1].get(), kept);
        EXPECT_EQ(world().groupInfo.totalCount_ExilePlayer, exiled + 1);
        EXPECT_EQ(tab.updates, ++exiles);
        EXPECT_EQ(world().Exp(), exp);
        EXPECT_EQ(world().CountParts(), parts);
        EXPECT_EQ(world().CountUpgradeItem01(), c.badges[0]);
        EXPECT_EQ(world().CountUpgradeItem02(), c.badges[1]);
        EXPECT_EQ(world().CountUpgradeItem03(), c.badges[2]);
        EXPECT_EQ(SoundsSince(), std::vector<std::string>{"survivor_sfx_delete"});
        const auto events = ServerEventLogger::Instance()->QueuedEvents();
        // Searched from the end, because the rows before have queued events of the same type and
        // the newest one is wanted.
        const auto logged = std::find_if(events.rbegin(), events.rend(),
                                         [](const auto& e) { return e.event_type == "survivor_exiled"; });
        ASSERT_NE(logged, events.rend());
        EXPECT_EQ(logged->category, "exile");
        // The detail is compared as text, so the order of the keys and the lack of spaces count.
        EXPECT_EQ(logged->detail,
                  "{\"exp\":" + std::to_string(exp) + ",\"parts\":" + std::to_string(parts) + "}");
    }
}

TEST_F(LobbySmallPopupsTest, AnExileOfTheLeaderThatLeavesOneAwayOrInfectedFieldedFieldsOneAtHome) {
    struct Case {
        const char* name;
        std::vector<int> dispatch, serum;  // of the three survivors
        int fielded, exiled;
        int fieldedAfter;  // position in the list after the exile
    };
    // In the first row the leader at 1 goes, the one before is away, and the survivor now at 1 is
    // fielded. If the rest are away or infected, position 0 is kept. In the fourth row the leader
    // at 2 moves to 1 when another is exiled and stays fielded. The last row shows that an
    // infected leader is not replaced when someone else goes.
    const Case cases[] = {
        {"the one before is away", {1, 0, 0}, {0, 0, 0}, 1, 1, 1},
        {"away and infected pass", {1, 0, 0}, {0, 0, 1}, 1, 1, 0},
        {"none at home keeps the fielding", {1, 0, 1}, {0, 0, 0}, 1, 1, 0},
        {"at home stays", {0, 0, 0}, {0, 0, 0}, 2, 1, 1},
        {"the one before is infected", {0, 0, 0}, {1, 0, 0}, 1, 1, 1},
        {"another's exile keeps an infected leader", {0, 0, 0}, {0, 0, 1}, 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(3);
        for (int n = 0; n < 3; ++n) {
            // Own has already fielded the first survivor, so the states are written before the
            // row's own leader is chosen.
            world().listPlayer[n]->stateDispatch = c.dispatch[n];
            world().listPlayer[n]->stateSerum = c.serum[n];
        }
        world().SetPlayerInfo(c.fielded);
        platform::GameObject& root = platform::GameObject::Create("host", lobby().canvasPanels.get());
        root.SetActive(false);
        PopupPlayerExile& popup = *platform::Object::Instantiate(PopupPlayerExile::kTemplate, &root)
                                       ->GetComponent<PopupPlayerExile>();
        popup.indexPlayer = c.exiled;
        root.SetActive(true);
        driver().Step();
        popup.ClickExile();
        EXPECT_EQ(world().indexPlayer, c.fieldedAfter);
        // Both values have to agree: the index alone could be right while the current record still
        // belonged to the exiled one.
        EXPECT_EQ(world().currentPlayerInfo, world().listPlayer[c.fieldedAfter]);
    }
}

TEST_F(LobbySmallPopupsTest, TheExileCloseSoundsAndDestroys) {
    Own(2);
    PopupPlayerExile& popup = Make<PopupPlayerExile>(PopupPlayerExile::kTemplate);
    popup.indexPlayer = 1;
    driver().Step();
    SoundsSince();
    const platform::Ref<platform::GameObject> object = popup.gameObject();
    popup.ClickClose();
    driver().Step();
    EXPECT_TRUE(Gone(object));
    // Closing leaves the list alone, so both survivors are still there.
    EXPECT_EQ(world().listPlayer.size(), 2u);
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_close"});
}

TEST_F(LobbySmallPopupsTest, TheBulletHintRegistersAsTheCloneAndOpensTheBulletTab) {
    RecordingSwipeMap& map = platform::GameObject::Create("map").AddComponent<RecordingSwipeMap>();
    lobby().ctrMoveMap.Set(map);
    Popup_Move_BulletStore& hint = Make<Popup_Move_BulletStore>(Popup_Move_BulletStore::kTemplate);
    driver().Step();
    // The hint registers itself as the popup clone; nothing here does it on its behalf.
    EXPECT_EQ(popups().objPopupClone.get(), &hint.gameObject());
    SoundsSince();
    const platform::Ref<platform::GameObject> object = hint.gameObject();
    hint.ClickMove();
    driver().Step();
    EXPECT_TRUE(Gone(object));
    // Tab 3 is the bullet tab, the same one the bullet button in the resource bar opens.
    EXPECT_EQ(CallsOf(&lobby().panelStore->gameObject()), std::vector<std::string>{"OpenStore 3"});
    // The search panel is hidden first and the map moves back to the left after it.
    EXPECT_EQ(map.calls, (std::vector<std::string>{"HidePanelSearch", "MoveLeft"}));
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"common_btn_close", "common_btn_in"}));

    // A second hint checks the other way out, which plays only the closing sound.
    Popup_Move_BulletStore& closed = Make<Popup_Move_BulletStore>(Popup_Move_BulletStore::kTemplate);
    const platform::Ref<platform::GameObject> other = closed.gameObject();
    closed.ClickClose();
    driver().Step();
    EXPECT_TRUE(Gone(other));
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_close"});
}

TEST_F(LobbySmallPopupsTest, TheBulletHintFromTheArcadeGoesBackToTheLobbyForTheStore) {
    driver().LoadScene(LobbyController::kArcadeScene);
    driver().Step();
    world().bFromArcade = true;
    // Made without a parent, since no lobby canvas exists in this scene.
    platform::GameObject* copy = platform::Object::Instantiate(Popup_Move_BulletStore::kTemplate);
    ASSERT_NE(copy, nullptr);
    copy->GetComponent<Popup_Move_BulletStore>()->ClickMove();
    // The flag carries the request across the scene change; the case checks the flag and the
    // return to the lobby, not the store opening.
    EXPECT_TRUE(world().bStoreBullet);
    EXPECT_TRUE(driver().RunUntilScene(LobbyController::kSceneName));
}

TEST_F(LobbySmallPopupsTest, TheArcadeGuideGoesAfterFourSecondsOrOnClose) {
    platform::GameObject& timed = platform::GameObject::Create("guide");
    timed.AddComponent<PopupWarningArcade>();
    const platform::Ref<platform::GameObject> guide = timed;
    // Four seconds are 240 frames. The guide must still be there at 235 and gone at 245, which
    // leaves five frames on either side.
    driver().Run(static_cast<int>(PopupWarningArcade::kShowSeconds * kFramesPerSecond) - 5);
    EXPECT_FALSE(Gone(guide));
    driver().Run(10);
    EXPECT_TRUE(Gone(guide));

    platform::GameObject& closed = platform::GameObject::Create("guide");
    PopupWarningArcade& popup = closed.AddComponent<PopupWarningArcade>();
    const platform::Ref<platform::GameObject> other = closed;
    // Closed right after it is made, long before its time is up, so the click alone must have
    // removed it.
    popup.ClickClose();
    driver().Step();
    EXPECT_TRUE(Gone(other));
}

}  // namespace
}  // namespace campz::test
