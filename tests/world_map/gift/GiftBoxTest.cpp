/*
 * Runs the gift box against a fake server, from fetching the list to claiming and closing. Hold
 * sets the server's gifts and OpenBox yields a popup with one row per gift. ClickReward sends a
 * claim, and its confirmation grants the gift, saves and removes the row. The network's
 * listGiftItem and the box's bProcessUseItem tie these steps together: the first holds the gifts
 * still open, the second blocks further claims while one is out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_state/screens/ICtrPlayerUI.h"
#include "platform/text/Json.h"
#include "platform/ui/Localization.h"
#include "tables/character.h"
#include "tests/world_map/gift/GiftFixture.h"

namespace campz::test {
namespace {

using Lines = std::vector<std::string>;

class GiftBoxTest : public GiftFixture {
protected:
    // The reference is tested first, since a row's object may be destroyed or never made.
    static bool Shown(const platform::Ref<platform::GameObject>& object) {
        return object.alive() && object->activeSelf();
    }
    static bool Pressable(GiftBox_Item& row) { return row.btnReward->interactable(); }
};

TEST_F(GiftBoxTest, TheListComesFromTheServerAndEachRowShowsItsGift) {
    // The seconds sit at the edges of the time display: 90,000 is just over a day, 86,399 one
    // second under it, and 59 less than a minute. The messages cover a term, none, the text "null"
    // and an empty string.
    Hold({Gift("g1", "S_BULLET", 100, 90'000, std::string("GiftBox_Message_Welcome")),
          Gift("g2", "SURVIVOR_ID", 12, 86'399), Gift("g3", "EXP_X2", 30, 59, std::string("null")),
          Gift("g4", "SURVIVOR_EVENT_SS", 1, 3'600, std::string("")), Gift("g5", "GOLD", 1)});
    Popup_GiftBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->items.size(), 5u);
    EXPECT_FALSE(Shown(box->objEmpty));
    EXPECT_FALSE(lobby().loadingProcess->gameObject().activeSelf());
    for (std::size_t i = 0; i < box->items.size(); ++i) {
        EXPECT_EQ(Row(*box, i).indexItem(), static_cast<int32_t>(i));
        EXPECT_EQ(Row(*box, i).data.uid, "g" + std::to_string(i + 1));
    }
    GiftBox_Item& bullets = Row(*box, 0);
    EXPECT_EQ(bullets.textTitle->term(), "GiftBox_Item_0");
    EXPECT_EQ(bullets.img_Item->sprite(), "GiftItem_0");
    EXPECT_EQ(bullets.paramMgr_count->parameter("count"), "100");
    EXPECT_EQ(bullets.textMessage->term(), "GiftBox_Message_Welcome");
    EXPECT_TRUE(bullets.textMessage->gameObject().activeSelf());
    EXPECT_TRUE(Shown(bullets.objLeft_Day));
    EXPECT_FALSE(Shown(bullets.objLeft_Time));
    // 90,000 / 86,400 gives one whole day; the hour left over is not shown, as the time part is
    // hidden.
    EXPECT_EQ(bullets.paramMgr_day->parameter("day"), "1");

    GiftBox_Item& survivor = Row(*box, 1);
    EXPECT_EQ(survivor.textTitle->term(), character::Instance().Rows[12]._name);
    EXPECT_FALSE(survivor.img_Item->gameObject().activeSelf());
    EXPECT_TRUE(Shown(survivor.obj_Player));
    ASSERT_TRUE(survivor.ctrPlayerUI.alive());
    // For SURVIVOR_ID the count is the survivor's id, so 12 picks the figure and the table row of
    // the name, not a quantity.
    EXPECT_EQ(survivor.ctrPlayerUI->GetComponent<RecordingFigure>()->shown, 12);
    EXPECT_FALSE(survivor.textMessage->gameObject().activeSelf());
    EXPECT_FALSE(Shown(survivor.objLeft_Day));
    // 86,399 seconds are 23 hours, 59 minutes and 59 seconds, and the seconds are dropped.
    EXPECT_EQ(survivor.paramMgr_hour->parameter("hour"), "23");
    EXPECT_EQ(survivor.paramMgr_hour->parameter("min"), "59");

    GiftBox_Item& boost = Row(*box, 2);
    EXPECT_EQ(boost.textTitle->term(), "GiftBox_Item_32");
    // The text "null" counts as no message, so the line is hidden as it is for a gift without one.
    EXPECT_FALSE(boost.textMessage->gameObject().activeSelf());
    EXPECT_EQ(boost.paramMgr_hour->parameter("hour"), "0");
    // 59 seconds round down to zero minutes.
    EXPECT_EQ(boost.paramMgr_hour->parameter("min"), "0");

    // An empty message leaves the line as the row had it; the pre-registration gift has its own title.
    GiftBox_Item& event = Row(*box, 3);
    EXPECT_EQ(event.textTitle->term(), GiftBox_Item::kPreRegistrationTerm);
    EXPECT_TRUE(event.textMessage->gameObject().activeSelf());
    EXPECT_EQ(event.textMessage->term(), "");
    EXPECT_EQ(event.img_Item->sprite(), "GiftItem_37");

    // A code outside the table keeps the row's type, picture and title.
    GiftBox_Item& unknown = Row(*box, 4);
    EXPECT_EQ(unknown.type, GiftItem_Type::Bullet_0);
    EXPECT_EQ(unknown.textTitle->term(), "GiftBox_Item_0");
    // Bullet_0 above could also come from a reset. Giving the row another type and filling it
    // again with the same data shows that the type is kept.
    unknown.type = GiftItem_Type::Exp_8;
    unknown.SetData(unknown.data);
    EXPECT_EQ(unknown.textTitle->term(), "GiftBox_Item_8");
    EXPECT_EQ(unknown.img_Item->sprite(), "GiftItem_8");

    EXPECT_EQ(driver().server().requests().front().path, "/api/gifts");
}

TEST_F(GiftBoxTest, AnEmptyListShowsOnlyTheEmptyNoteAndOfflineNothingOpens) {
    Hold({});
    Online(false);
    OpenLobby();
    lobby().CheckWifi_GiftBox();
    // Leaves thirty frames for a popup or a request to turn up before checking that neither did.
    driver().Run(30);
    EXPECT_EQ(network().popup_GiftBox.get(), nullptr);
    EXPECT_EQ(driver().server().requestCount(), 0u);

    Online(true);
    Popup_GiftBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->items.empty());
    EXPECT_TRUE(Shown(box->objEmpty));
}

TEST_F(GiftBoxTest, AClaimGrantsTheGiftOnceSavesAndTheBoxShowsEmptyHalfASecondAfterTheLastRow) {
    Hold({Gift("g1", "S_BULLET", 100), Gift("g2", "BOTTLE_CAPS", 5)});
    Popup_GiftBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    const int32_t bullets = world().CountBullet();
    const int saves = world().saves;
    // Called for its effect: it drops the sounds so far, so the next call returns just those that
    // follow.
    SoundsSince();
    // The server holds its answer back, which keeps the claim open while the second one is tried.
    holdClaims = true;
    Row(*box, 0).ClickReward();
    EXPECT_TRUE(box->bProcessUseItem);
    EXPECT_FALSE(Pressable(Row(*box, 0)));
    EXPECT_FALSE(Pressable(Row(*box, 1)));
    EXPECT_EQ(SoundsSince().front(), "common_btn_action");
    ASSERT_TRUE(driver().RunUntil([this] { return driver().server().heldCount() == 1; }));
    // While the claim is out the other row cannot be claimed, even by a direct call.
    Row(*box, 1).ClickReward();
    // Tries the network's own entry point too, so the block does not rest on the row alone.
    network().UseGiftItem("g2", &Row(*box, 1).gameObject());
    holdClaims = false;
    driver().server().ReleaseHeld();
    ASSERT_TRUE(ClaimEnds());
    driver().Step();
    // Three attempts were made, and one claim reached the server.
    EXPECT_EQ(Claims(), 1u);
    const platform::Json body = *platform::JsonParse(driver().server().requests().back().body);
    // The client sends just the uid; code and count come back with the server's answer.
    EXPECT_EQ(body, platform::Json({{"uid", "g1"}}));
    EXPECT_EQ(world().CountBullet(), bullets + 100);
    EXPECT_EQ(world().saves, saves + 1);
    EXPECT_EQ(MiddleToasts("강화 총알 100개를 획득했습니다."), 1u);
    ASSERT_EQ(network().listGiftItem.size(), 1u);
    EXPECT_EQ(network().listGiftItem[0].uid, "g2");
    // The dead row keeps its place in items, so g2 is still reached at index 1.
    EXPECT_FALSE(box->items[0].alive());
    EXPECT_FALSE(box->bProcessUseItem);
    EXPECT_TRUE(Pressable(Row(*box, 1)));

    // A repeated confirmation of the same gift pays nothing; the server refuses a second claim.
    network().GetGiftItem("g1", "S_BULLET", 100);
    EXPECT_EQ(world().CountBullet(), bullets + 100);
    driver().Run(35);  // the empty check it started finds the other row
    EXPECT_FALSE(Shown(box->objEmpty));
    // Puts g1 back on the client's side so that the claim gets as far as the server, which has
    // already paid it out.
    network().listGiftItem.push_back({"g1", "S_BULLET", std::nullopt, 100, 60});
    network().UseGiftItem("g1", nullptr);
    ASSERT_TRUE(ClaimEnds());
    EXPECT_EQ(Claims(), 2u);
    EXPECT_EQ(world().CountBullet(), bullets + 100);
    // Takes the added entry away again; otherwise the list could not end up empty below.
    network().listGiftItem.pop_back();

    Row(*box, 1).ClickReward();
    ASSERT_TRUE(ClaimEnds());
    // The note is still hidden after 2 and after 27 frames and shows by frame 37, which brackets
    // the half second.
    driver().Run(2);
    EXPECT_EQ(world().CountCap() >= 5, true);
    EXPECT_FALSE(Shown(box->objEmpty));
    driver().Run(25);
    EXPECT_FALSE(Shown(box->objEmpty));
    driver().Run(10);
    EXPECT_TRUE(Shown(box->objEmpty));
    EXPECT_TRUE(network().listGiftItem.empty());
    // One save for each gift granted; the repeated confirmation and the refused claim added none.
    EXPECT_EQ(world().saves, saves + 2);
}

TEST_F(GiftBoxTest, RefusedClaimsSendNothingAndGiveTheButtonsBack) {
    Hold({Gift("s1", "SURVIVOR_RANDOM_A", 1), Gift("s2", "SURVIVOR_RANDOM_ALL", 1),
          Gift("b1", "S_BULLET", 2'000'000), Gift("b2", "SURVIVOR_ID", 999), Gift("b3", "PARTS", 3)});
    // As many slots as survivors, so none is free.
    world().totalCountPlayerSlot = static_cast<int32_t>(world().listPlayer.size());
    Popup_GiftBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    SoundsSince();

    // Survivor slots full: refused before the network is looked at.
    Online(false);
    Row(*box, 0).ClickReward();
    // The press sound comes first because this refusal happens after the button was accepted.
    EXPECT_EQ(SoundsSince(),
              (Lines{"common_btn_action", "common_sfx_tooltip_warning", "common_sfx_tooltip"}));
    driver().Step();
    EXPECT_EQ(MiddleToasts(platform::Localization::Current().Translate(GiftBox_Item::kNoSlotTerm)), 1u);
    EXPECT_FALSE(box->bProcessUseItem);
    EXPECT_TRUE(Pressable(Row(*box, 0)));

    // Gifts that cannot be granted: a warning, and nothing more.
    for (std::size_t row : {2u, 3u}) {
        Row(*box, row).ClickReward();
        // No press sound here: these gifts are turned down before the claim begins.
        EXPECT_EQ(SoundsSince(), Lines{"common_sfx_tooltip_warning"});
        EXPECT_FALSE(box->bProcessUseItem);
    }
    // No figure is made for survivor id 999.
    EXPECT_FALSE(Row(*box, 3).ctrPlayerUI.alive());

    // Offline: the network warning and the buttons back.
    Row(*box, 4).ClickReward();
    EXPECT_FALSE(box->bProcessUseItem);
    EXPECT_TRUE(Pressable(Row(*box, 4)));
    // Four refusals so far, and none of them reached the server.
    EXPECT_EQ(Claims(), 0u);

    // The survivor gift of every kind has no slot check and is claimed online.
    Online(true);
    // The slots are still full, so this claim going through shows the difference from s1.
    Row(*box, 1).ClickReward();
    ASSERT_TRUE(ClaimEnds());
    EXPECT_EQ(Claims(), 1u);
    EXPECT_EQ(driver().server().requests().back().body, R"({"uid":"s2"})");
}

TEST_F(GiftBoxTest, AClaimThatFailsOrIsRefusedByTheServerGrantsNothingAndTheBoxStaysUsable) {
    Hold({Gift("g1", "S_BULLET", 10), Gift("g2", "PARTS", 4)});
    Popup_GiftBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    const int32_t bullets = world().CountBullet();
    // An HTTP 200 is not enough: the status in the body decides whether the gift is granted.
    driver().server().Fault("POST", kClaimPath, fake::FakeReply::Json(200, R"({"status":"not_found"})"));
    Row(*box, 0).ClickReward();
    ASSERT_TRUE(ClaimEnds());
    // A reply that cannot be read must also end the claim, or the buttons would stay locked.
    driver().server().Fault("POST", kClaimPath, fake::FakeReply::Garbage());
    Row(*box, 0).ClickReward();
    ASSERT_TRUE(ClaimEnds());
    EXPECT_EQ(world().CountBullet(), bullets);
    EXPECT_EQ(network().listGiftItem.size(), 2u);
    EXPECT_TRUE(box->items[0].alive());
    EXPECT_FALSE(box->bProcessUseItem);
    EXPECT_TRUE(Pressable(Row(*box, 1)));

    // A confirmation of another gift than the one claimed grants nothing.
    driver().server().Fault(
        "POST", kClaimPath,
        fake::FakeReply::Json(200, R"({"status":"ok","uid":"g2","item_code":"PARTS","item_count":4})"));
    // Parts are what the reply offers, so a grant that trusted its contents would show up in this
    // count.
    const int32_t parts = world().CountParts();
    Row(*box, 0).ClickReward();
    ASSERT_TRUE(ClaimEnds());
    EXPECT_EQ(world().CountParts(), parts);
    // g2 stays listed as well, although the reply named it.
    EXPECT_EQ(network().listGiftItem.size(), 2u);
}

TEST_F(GiftBoxTest, ClosingEmptiesAnEmptiedListChecksTheBadgesAndDestroysThePopup) {
    Hold({Gift("g1", "S_BULLET", 10)});
    Popup_GiftBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    // Both references are taken before closing, because box must not be used once the popup is
    // destroyed; they can still tell whether their objects live.
    const platform::Ref<platform::GameObject> popup(box->gameObject());
    const platform::Ref<GiftBox_Item> row = box->items[0];
    SoundsSince();
    box->ClickClose();
    EXPECT_EQ(SoundsSince(), Lines{"common_btn_close"});
    // The network lets go of the popup at once, while the objects themselves are gone after the
    // next step.
    EXPECT_EQ(network().popup_GiftBox.get(), nullptr);
    EXPECT_EQ(network().listGiftItem.size(), 1u);  // a row was left
    driver().Step();
    EXPECT_FALSE(popup.alive());
    EXPECT_FALSE(row.alive());

    // g1 was not claimed, so the server lists it again and the new box has a row.
    Popup_GiftBox* again = OpenBox();
    ASSERT_NE(again, nullptr);
    // Removes the row without a claim. With no row left, closing clears the network's list,
    // whereas the first close kept it.
    again->DestroyGiftItem(0);
    driver().Step();
    again->ClickClose();
    EXPECT_TRUE(network().listGiftItem.empty());
}

}  // namespace
}  // namespace campz::test
