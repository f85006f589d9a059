/*
 * Drives the free and the special roulette inside a whole lobby, frame by frame: a panel is shown,
 * spun, paid out and handed on, and widgets, counters, stored flags, sounds and logged lines are
 * read after a chosen number of frames. The prize is fixed in advance by queuing integers in a
 * scripted random source, so the values must be queued before the click or gift that starts the
 * spin. The lobby has to be opened first, since both panels are reached through it. Flags,
 * counters and logged lines carry over within a test, so an expected total depends on the steps
 * before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/util/Prefs2.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Localization.h"
#include "platform/ui/LocalizedText.h"
#include "tests/support/LobbyFixture.h"
#include "title_lobby/lobby/MgrNewItems.h"
#include "title_lobby/lobby/roulette/PanelSpin.h"
#include "title_lobby/lobby/roulette/PanelSpinSlot.h"

namespace campz::test {
namespace {

constexpr int kFramesPerSecond = 60;

// Rounds to the nearest frame, so a product a hair below a whole number loses none: 0.12 s gives
// 7.2 and runs 7 frames, 1.05 s runs 63.
int Frames(float seconds) {
    return static_cast<int>(seconds * kFramesPerSecond + 0.5f);
}

TEST(SpinPrizes, TheDrawMapsEachBoundOfItsRangesAndTheTablesNameTypeAndAmount) {
    // Each range appears by its first and last value, so a bound that slips by one fails here.
    // Together the nine ranges cover 0 to 999 without a gap; prize 6, for example, takes 0 to 30.
    const std::pair<int32_t, int32_t> draws[] = {{0, 6},   {30, 6},  {31, 3},  {130, 3}, {131, 0}, {340, 0},
                                                 {341, 7}, {370, 7}, {371, 4}, {470, 4}, {471, 1}, {670, 1},
                                                 {671, 8}, {700, 8}, {701, 5}, {800, 5}, {801, 2}, {999, 2}};
    for (const auto& [value, prize] : draws) {
        EXPECT_EQ(PanelSpin::RewardOfDraw(value), prize) << value;
    }
    // The type repeats every three ids while the amount has an entry per id: id 6 is 6 % 3 = 0, a
    // bullet prize of 50 on the free wheel and 1000 on the special one. Later tests rely on these
    // numbers.
    const char* types[] = {"bullet", "cap", "serum"};
    const char* free[] = {"10", "2", "1", "30", "6", "3", "50", "10", "5"};
    const char* special[] = {"300", "60", "30", "500", "100", "50", "1000", "200", "100"};
    for (int32_t id = 0; id < PanelSpin::kPrizeCount; ++id) {
        EXPECT_EQ(PanelSpin::GetRewardType(id), types[id % 3]) << id;
        EXPECT_EQ(PanelSpin::GetRewardAmount(id, false), free[id]) << id;
        EXPECT_EQ(PanelSpin::GetRewardAmount(id, true), special[id]) << id;
    }
    // 9 is the first id past the table, and 12 would still give "bullet" if only the remainder by
    // three were looked at.
    for (const int32_t outside : {-1, 9, 12}) {
        EXPECT_EQ(PanelSpin::GetRewardType(outside), "unknown") << outside;
        EXPECT_EQ(PanelSpin::GetRewardAmount(outside, false), "0") << outside;
        EXPECT_EQ(PanelSpin::GetRewardAmount(outside, true), "0") << outside;
    }
}

class PanelSpinTest : public LobbyFixture {
protected:
    // The raw pointer is taken before the move, which empties the local unique_ptr and hands the
    // random source to the engine. The tests queue their draws through that pointer.
    PanelSpinTest() {
        auto scripted = std::make_unique<platform::ScriptedRandom>(3);
        random_ = scripted.get();
        driver().engine().random(std::move(scripted));
        // A world whose saves are kept.
        world().bStart = true;
        world().InitializeData();
    }

    // Looked up through the lobby on each call, so after a restart it gives the new lobby's panel
    // and not one kept from before.
    PanelSpin& Free() { return *dynamic_cast<PanelSpin*>(lobby().objSpinFree.get()); }
    PanelSpin& Special() { return *dynamic_cast<PanelSpin*>(lobby().objSpinSpecial.get()); }

    // The lobby past its entry, with the day's flags cleared by its day check.
    void OpenQuietLobby() {
        OpenLobby();
        // The recorder is put in before the frames run, so events sent during them already reach
        // it.
        auto* recorder = platform::GameObject::Find("Recording services")->GetComponent<RecordingAnalytics>();
        OrvaneLib::Managers::Instance()->_analytics.Set(*recorder);
        driver().Run(Frames(0.6f));
    }
    void Offline(bool offline) {
        driver().engine().application().internetReachability(
            offline ? platform::NetworkReachability::NotReachable
                    : platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // Only x is read. 0 means the button is still hidden, 1 that it has fully popped in.
    static float Scale(const platform::Ref<platform::GameObject>& button) {
        return button->transform().localScale().x;
    }
    // Matches part of a line and counts over the run so far: "spin_start" also finds the longer
    // analytics line, and an expected 1 later in a test means nothing was added since.
    int Count(const std::string& text) const { return static_cast<int>(driver_->Lines(text).size()); }
    int Warnings() { return CountChildren(*lobby().canvasPanels, LobbyController::kNetworkWarning); }
    // Sets the UTC clock, yet the tests read the value as local time; the expected texts hold
    // because the two agree here, 21:00 leaving three hours to midnight.
    void SetLocalTime(int hour, int minute) {
        driver().clock().SetUtcNow(
            platform::DateTime(2026, 3, 4, hour, minute, 0, platform::DateTimeKind::Utc));
    }

    // Not owned; the engine holds the object.
    platform::ScriptedRandom* random_ = nullptr;
};

TEST_F(PanelSpinTest, ShowingOnlineResetsRegistersForTheBackKeyAndBringsTheButtonsIn) {
    OpenQuietLobby();
    PanelSpin& spin = Free();
    // The panel is given leftovers of an earlier use first, so the checks below can pass only if
    // Show itself resets them.
    spin._bGetReward = true;
    spin._indexWifi = 2;
    spin.objRewardInfo->SetActive(true);
    spin.Show();
    EXPECT_TRUE(spin.gameObject().activeSelf());
    EXPECT_FALSE(spin._bGetReward || spin._bSpinAnim || spin._isInfoOn);
    EXPECT_EQ(spin._indexWifi, 1);
    EXPECT_FALSE(spin.objRewardInfo->activeSelf());
    EXPECT_FLOAT_EQ(Scale(spin.buttonClose), 0.f);
    EXPECT_EQ(popups().objPopups().size(), 1u);
    EXPECT_EQ(popups().objPopups().back().get(), &spin.gameObject());
    // The buttons grow over several frames: the info button is already visible after 6, and 7 more
    // bring both to full size.
    driver().Run(Frames(0.1f));
    EXPECT_GT(Scale(spin.buttonInfo), 0.f);
    driver().Run(Frames(0.12f));
    EXPECT_FLOAT_EQ(Scale(spin.buttonClose), 1.f);
    EXPECT_FLOAT_EQ(Scale(spin.buttonInfo), 1.f);

    // Every successful check appends the panel again.
    spin.Show();
    spin.ClickSpin();
    EXPECT_EQ(popups().objPopups().size(), 2u);
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(PanelSpinTest, OfflineTheShownRouletteClosesItselfAndHandsOver) {
    OpenQuietLobby();
    Offline(true);
    Free().Show();
    // One frame is enough for the whole chain of failed checks and closings.
    driver().Step();
    // Both checks failed: the free roulette handed over to the special one, which closed in turn.
    EXPECT_FALSE(Free().gameObject().activeSelf());
    EXPECT_FALSE(Special().gameObject().activeSelf());
    EXPECT_TRUE(popups().objPopups().empty());
    // A lower bound, since two panels fail in this chain.
    EXPECT_GE(Warnings(), 1);
}

TEST_F(PanelSpinTest, TheSpinButtonStartsOneSpinWithOneDrawAndOfflineOnlyWarns) {
    OpenQuietLobby();
    PanelSpin& spin = Free();
    spin.Show();
    driver().Run(Frames(0.3f));
    // Drops the sounds of the opening, so the list read further down begins at the press.
    SoundsSince();
    // The spin takes both queued values, hence nothing pending below. The first, 30, is the last
    // value that still gives prize 6.
    random_->QueueRangeInt({30, 2});
    ASSERT_TRUE(driver().Press("Canvas_Panels/PanelSpinFree/buttonSpin"));
    EXPECT_EQ(Count("analytics spin_start is_special=False"), 1);
    EXPECT_EQ(spin._rewardID, 6);
    EXPECT_EQ(random_->pending(), 0u);
    EXPECT_TRUE(spin._bSpinAnim);
    EXPECT_NE(spin.buttonSpin->color(), platform::Color::white());
    // The close button shrinks away at once, so the panel offers no way out while the wheel turns.
    EXPECT_FLOAT_EQ(Scale(spin.buttonClose), 0.f);
    const std::vector<std::string> sounds = SoundsSince();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "roulette_sfx_rotate"), sounds.end());
    EXPECT_TRUE(spin.fxSpin->emissionEnabled() && spin.fxSparkleft->emissionEnabled() &&
                spin.fxSparkright->emissionEnabled());
    EXPECT_TRUE(spin.spinAnim->GetBool(PanelSpin::Spin));
    EXPECT_EQ(spin.rouletteAnim->currentState(), "Spin");

    // A second press while the wheel turns starts nothing and draws nothing.
    random_->QueueRangeInt({900});
    spin.ClickSpin();
    EXPECT_EQ(Count("spin_start"), 1);
    EXPECT_EQ(random_->pending(), 1u);

    // The check made on a click differs from the one made on showing: offline the panel stays
    // open, adds one warning and starts no spin. It is therefore shown online first and cut off
    // afterwards.
    PanelSpin& special = Special();
    special.Show();
    driver().Step();
    Offline(true);
    special.ClickSpin();
    driver().Step();
    EXPECT_FALSE(special._bSpinAnim);
    EXPECT_TRUE(special.gameObject().activeSelf());
    EXPECT_EQ(Count("spin_start"), 1);
    EXPECT_EQ(Warnings(), 1);
}

TEST_F(PanelSpinTest, TheWheelsClipShiftsThePicturesPaysOnceThenBringsTheButtonsAndTheSpecialRoulette) {
    OpenQuietLobby();
    world().CountBullet(5);
    PanelSpin& spin = Free();
    spin.Show();
    // 30 gives prize 6, which is 50 bullets on the free wheel, so the 5 set above become 55.
    random_->QueueRangeInt({30, 0});
    spin.ClickSpin();
    driver().Run(Frames(1.05f));
    // By now picture i lies on place (6 + i) % 9: picture 0 on place 6, the place of the drawn
    // prize, and picture 3 wrapped round to place 0.
    for (std::size_t i = 0; i < spin.spinSlots.size(); ++i) {
        const platform::Vector3 at = spin.spinSlots[i]->gameObject().transform().position();
        const platform::Vector3 place = spin.slotTransform[(6 + i) % 9]->transform().position();
        EXPECT_NEAR(at.x, place.x, 1e-3f) << i;
        EXPECT_NEAR(at.y, place.y, 1e-3f) << i;
    }
    // About 3.55 s in, the spin effect is over but nothing is paid and the badge still shows. The
    // payment falls in the next half second.
    driver().Run(Frames(2.5f));
    EXPECT_FALSE(spin.fxSpin->emissionEnabled());
    EXPECT_EQ(world().CountBullet(), 5);
    const platform::GameObject& badge = *MgrNewItems::Instance()->objHidden_Spin;
    EXPECT_TRUE(badge.activeSelf());

    driver().Run(Frames(0.5f));
    EXPECT_EQ(world().CountBullet(), 55);
    EXPECT_TRUE(Prefs2::GetBool("SpinFree"));
    EXPECT_FALSE(Prefs2::GetBool("SpinSpecial"));
    EXPECT_FALSE(badge.activeSelf());
    EXPECT_TRUE(spin.fxResult->gameObject().activeSelf());
    EXPECT_EQ(Count("analytics spin_complete is_special=False,reward_type=bullet,reward_amount=50"), 1);

    // A second end-of-spin event pays nothing.
    spin.EndSpin();
    driver().Step();
    EXPECT_EQ(world().CountBullet(), 55);
    EXPECT_EQ(Count("spin_complete"), 1);

    driver().Run(Frames(0.3f));
    EXPECT_EQ(Count("toast middle 강화 총알 50개를 획득했습니다."), 1);
    // Reads the stored section, not the live world, to prove that the reward was saved as well as
    // added.
    const std::optional<GameData::WorldData> saved =
        UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->countBullet, 55);
    EXPECT_GT(Scale(spin.buttonClose), 0.f);
    driver().Run(Frames(0.2f));
    EXPECT_FLOAT_EQ(Scale(spin.buttonClose), 1.f);
    EXPECT_TRUE(spin.gameObject().activeSelf());
    // Roughly 7.3 s after the click the free panel closes by itself. The special one follows
    // because its flag is still unset.
    driver().Run(Frames(2.75f));
    EXPECT_FALSE(spin.gameObject().activeSelf());
    EXPECT_TRUE(Special().gameObject().activeSelf());

    // Shown again, the pictures are back on their own places.
    spin.Show();
    for (std::size_t i = 0; i < spin.spinSlots.size(); ++i) {
        const platform::Vector3 at = spin.spinSlots[i]->gameObject().transform().position();
        EXPECT_NEAR(at.y, spin.slotTransform[i]->transform().position().y, 1e-3f) << i;
    }
}

TEST_F(PanelSpinTest, ASpecialSpinPaysItsOwnAmountAndSetsOnlyItsOwnFlag) {
    OpenQuietLobby();
    PanelSpin& spin = Special();
    spin.Show();
    // 801 is the first value of prize 2, serum, for which the special table pays 30 and the free
    // one 1.
    random_->QueueRangeInt({801, 0});
    spin.ClickSpin();
    EXPECT_TRUE(spin.fxSpin1->emissionEnabled());
    EXPECT_EQ(Count("analytics spin_start is_special=True"), 1);
    // The count is compared as a difference, so the serum the world starts with does not matter.
    const int32_t serum = world().CountSerum();
    driver().Run(Frames(4.05f));
    EXPECT_EQ(world().CountSerum(), serum + 30);
    EXPECT_TRUE(Prefs2::GetBool("SpinSpecial"));
    EXPECT_FALSE(Prefs2::GetBool("SpinFree"));
    EXPECT_EQ(Count("analytics spin_complete is_special=True,reward_type=serum,reward_amount=30"), 1);
    driver().Run(5);
    EXPECT_EQ(Count("toast middle 혈청 30개를 획득했습니다."), 1);
}

TEST_F(PanelSpinTest, TheHandOverChoosesTheSpecialRouletteTheCrossPromotionOrTheLobbyItself) {
    enum class Next { Special, Cross, Lobby };
    struct Row {
        bool fromSpecial, specialUsed, autoOpened, newsShown, crossProm;
        Next next;
    };
    // An unused special roulette comes before the cross promotion when the free one closes. The
    // last two rows leave the special roulette with the promotion switched on and still end in the
    // lobby, once with the news already shown and once without an automatic opening.
    const Row rows[] = {
        {false, false, true, false, true, Next::Special},
        {false, true, true, false, true, Next::Cross},
        // The lobby opened the roulette and nothing else follows it: the lobby goes on itself.
        {false, true, true, false, false, Next::Lobby},
        {true, true, true, false, false, Next::Lobby},
        {true, false, true, true, true, Next::Lobby},
        {true, false, false, false, true, Next::Lobby},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "special " << row.fromSpecial << " used " << row.specialUsed << " auto "
                     << row.autoOpened << " news " << row.newsShown << " cross " << row.crossProm);
        Restart();
        // Set before the opening, so that the lobby opens the free roulette itself and waits for
        // it; the two assertions below confirm that starting point.
        world().groupInfo.totalCount_Day = 6;
        OpenQuietLobby();
        ASSERT_TRUE(Free().gameObject().activeSelf());
        ASSERT_FALSE(lobby()._bInit);
        // A bare inactive object takes the place of the promotion panel, so being activated is the
        // one thing observed.
        platform::GameObject& cross = platform::GameObject::Create("objCross");
        cross.SetActive(false);
        lobby().objCross = cross;
        // Written after the opening, because the day check that runs there clears the day's flags.
        Prefs2::SetBool("SpinSpecial", row.specialUsed);
        Prefs2::SetBool("bNews", row.newsShown);
        lobby().BAutoPopupSpin = row.autoOpened;
        MgrNetwork::Instance()->serviceInfo.bCrossProm = row.crossProm;
        if (row.fromSpecial) {
            Free().Hide();
            Special().Show();
        }

        (row.fromSpecial ? Special() : Free()).ClickClose();
        driver().Step();
        EXPECT_FALSE(Free().gameObject().activeSelf());
        EXPECT_EQ(Special().gameObject().activeSelf(), row.next == Next::Special);
        EXPECT_EQ(cross.activeSelf(), row.next == Next::Cross);
        EXPECT_EQ(lobby()._bInit, row.next == Next::Lobby);
    }
}

TEST_F(PanelSpinTest, TheSpecialLeftTimeCountsWholeHoursAndMinutesToMidnightInEveryForm) {
    OpenQuietLobby();
    PanelSpin& spin = Special();
    struct Row {
        int hour, minute;
        const char* shown;
    };
    // No term has been added yet, so the plain form appears. Midnight counts to the next one and
    // shows 24 hours, not 0.
    for (const Row& row :
         {Row{21, 0, "3h 0m"}, Row{23, 59, "0h 1m"}, Row{0, 0, "24h 0m"}, Row{10, 30, "13h 30m"}}) {
        SetLocalTime(row.hour, row.minute);
        spin.RefreshLeftTime();
        EXPECT_EQ(spin.textLeftTime->text(), row.shown) << row.hour << ":" << row.minute;
    }

    SetLocalTime(21, 0);
    platform::Localization& localization = platform::Localization::Current();
    localization.AddText("English", "LeftTime_HourMin", "{[hour]} hours {[min]} minutes");
    // The panel is shown before the language changes, and no refresh is called after it: the text
    // must follow the change by itself.
    spin.Show();
    localization.currentLanguage("English");
    EXPECT_EQ(spin.textLeftTime->text(), "3 hours 0 minutes");

    platform::LocalizedText& localized =
        spin.textLeftTime->gameObject().AddComponent<platform::LocalizedText>();
    localized.term("LeftTime_HourMin");
    // A stale value is planted to prove that the refresh overwrites it: 22:15 leaves 1 hour 45
    // minutes.
    localized.SetParameterValue("hour", "0");
    SetLocalTime(22, 15);
    spin.RefreshLeftTime();
    EXPECT_EQ(localized.parameter("hour"), "1");
    EXPECT_EQ(localized.parameter("min"), "45");
    EXPECT_EQ(spin.textLeftTime->text(), "1 hours 45 minutes");
}

TEST_F(PanelSpinTest, AGiftSpinHidesTheOtherRouletteShowsItsOwnAndSpinsWithoutTheButton) {
    OpenQuietLobby();
    Free().Show();
    // Queued before the gift, which starts its spin later without a click. The first 0 gives prize
    // 6.
    random_->QueueRangeInt({0, 0});
    MgrNetwork::Instance()->GrantGift("PREMIUM_SPIN", 1);
    EXPECT_FALSE(Free().gameObject().activeSelf());
    PanelSpin& spin = Special();
    EXPECT_TRUE(spin.gameObject().activeSelf());
    // The spin begins between 87 and 93 frames after the gift, leaving the panel time to appear.
    driver().Run(Frames(1.45f));
    EXPECT_FALSE(spin._bSpinAnim);
    driver().Run(Frames(0.1f));
    EXPECT_TRUE(spin._bSpinAnim);
    EXPECT_EQ(spin.rouletteAnim->currentState(), "Spin");
    EXPECT_EQ(spin._rewardID, 6);
    // A gift spin logs no start, though its completion is logged below with the special amount of
    // 1000.
    EXPECT_EQ(Count("spin_start"), 0);

    driver().Run(Frames(4.f));
    EXPECT_TRUE(Prefs2::GetBool("SpinSpecial"));
    EXPECT_EQ(Count("reward_amount=1000"), 1);
}

}  // namespace
}  // namespace campz::test
