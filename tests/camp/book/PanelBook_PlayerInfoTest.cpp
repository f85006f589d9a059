/*
 * Checks the survivor sheet that opens from a card in the book: weapon stat ranges, the caption of
 * the spread value and up to three skill rows. A press goes through a page or straight through the
 * list and fills one shared sheet, so the tests also make sure that nothing of the previous
 * survivor stays behind. The fixture starts with no survivors held and opens the book tab before
 * anything is pressed.
 */
#include "camp/book/PanelBook_PlayerInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camp/book/CtrBookList.h"
#include "camp/book/PanelBook_Item.h"
#include "camp/manage/CtrCampManages.h"
#include "tests/support/CampFixture.h"

namespace campz::test {
namespace {

class PanelBook_PlayerInfoTest : public CampLobbyFixture {
protected:
    // The survivor list is emptied before the lobby opens. The step after OpenBook lets the tab
    // finish its first showing, so that the list has its items when a test asks for them.
    void SetUp() override {
        world().listPlayer.clear();
        OpenLobby();
        lobby().OpenBook();
        driver().Step();
    }

    camp::CtrBookList& list() {
        return *lobby().ctrCampManages->gameObject().GetComponentInChildren<camp::CtrBookList>(true);
    }
    camp::PanelBook_PlayerInfo& sheet() { return *list().ctrPlayerInfo; }

    // A snapshot of one skill line, compared as a whole by the defaulted operator==. A hidden line
    // is stored with empty texts, so leftovers in an invisible label do not affect the comparison.
    struct Row {
        bool shown;
        std::string term;
        std::string value01;
        std::string value02;
        std::string value03;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> SkillRows() {
        std::vector<Row> rows;
        for (const auto& skill : sheet().text_Skills) {
            const auto& params = skill->parameters();
            // A dash stands for a parameter the label does not have, which differs from a
            // parameter set to an empty text.
            const auto value = [&params](const char* name) {
                const auto found = params.find(name);
                return found == params.end() ? std::string("-") : found->second;
            };
            // Visibility is read from the label's parent, since the sheet hides the whole line and
            // not just its text.
            const bool shown = skill->gameObject().parent()->activeSelf();
            rows.push_back(
                shown ? Row{true, skill->term(), value("value01"), value("value02"), value("value03")}
                      : Row{false, "", "", "", ""});
        }
        return rows;
    }
};

TEST_F(PanelBook_PlayerInfoTest, ACardOpensTheSheetWithTheBaseWeaponRangesAndTheInnateSkillsBeforePromotion) {
    camp::PanelBook_Item& page0 = *list().items[0];
    // Place 2 of page 0 is survivor 0, who is not held.
    page0.ClickPlayerCard(2);
    camp::PanelBook_PlayerInfo& info = sheet();
    ASSERT_TRUE(info.gameObject().activeSelf());
    EXPECT_EQ(info.playerID, 0);
    EXPECT_EQ(info.text_velkrastDamage->text(), "300-400%");
    EXPECT_EQ(info.text_penetrationRate->text(), "15-18%");
    EXPECT_EQ(info.text_attackDelay->text(), "2.70-3.13/s");
    EXPECT_EQ(info.text_burstNum->text(), "1-1");
    EXPECT_EQ(info.text_magazine->text(), "12-16");
    EXPECT_EQ(info.text_reload->text(), "3.00-3.50s");
    EXPECT_EQ(info.text_moveSpeed->text(), "1.95-2.05");
    EXPECT_EQ(info.text_moaClick->text(), "0.055-0.085");
    EXPECT_EQ(info.text_Damage->text(), "100-150");
    EXPECT_EQ(info.text_Display_moa->term(), "반동");
    EXPECT_EQ(SkillRows(), (std::vector<Row>{{true, "skill_1105", "7", "20", "-"},
                                             {true, "skill_1302", "7", "5", "10"},
                                             {false, "", "", "", ""}}));
    EXPECT_FALSE(info.text_SkillTargets[0]->gameObject().activeSelf());
    // The third value of the second skill, the last visible row; the hidden third row leaves it
    // alone.
    EXPECT_FLOAT_EQ(info._value03, 10.f) << "the last row filled";
    EXPECT_EQ(popups().objPopups().back().get(), &info.gameObject());
    EXPECT_EQ(info.ctrPlayerCard->textPlayerName->text(), "쿠퍼") << "the lobby's language has no texts";
}

// Survivor 0 sets value02 on both skill rows and value03 on the second. Survivor 1 has
// single-value skills, so the dashes prove that old parameters are removed when the sheet is
// filled again.
TEST_F(PanelBook_PlayerInfoTest, ASecondSurvivorShowsOnlyItsOwnSkillsAndAShotgunShowsTheSpreadCaption) {
    // The list takes a survivor id here, unlike a page's ClickPlayerCard, which takes the place on
    // that page.
    list().ClickPlayerCard(0);
    list().ClickPlayerCard(1);
    EXPECT_EQ(SkillRows(), (std::vector<Row>{{true, "skill_1104", "30", "-", "-"},
                                             {true, "skill_2002", "9", "-", "-"},
                                             {false, "", "", "", ""}}));
    EXPECT_EQ(sheet().text_Display_moa->term(), "반동");
    list().ClickPlayerCard(2);
    EXPECT_EQ(sheet().text_Display_moa->term(), "산탄범위");
    EXPECT_EQ(sheet().text_moaClick->text(), "0.270-0.310");
}

TEST_F(PanelBook_PlayerInfoTest, AHeldSurvivorShowsTheSameSheetAndCloseOrTheBackKeyHidesIt) {
    list().ClickPlayerCard(0);
    const std::string range = sheet().text_attackDelay->text();
    const std::vector<Row> skills = SkillRows();
    // Held at grade 3, the survivor must not change the sheet: the ranges and skills describe the
    // survivor in general, not the player's own copy.
    auto held = std::make_shared<PlayerInfo>();
    held->playerID = 0;
    held->playerGrade = 3;
    world().listPlayer.push_back(held);
    list().ClickPlayerCard(0);
    EXPECT_EQ(sheet().text_attackDelay->text(), range);
    EXPECT_EQ(SkillRows(), skills);
    SoundsSince();
    sheet().ClickClose();
    EXPECT_FALSE(sheet().gameObject().activeSelf());
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_close"});
    list().ClickPlayerCard(1);
    driver().Run(40);
    // The back key is held for one frame, starting with the next one, and the five frames after it
    // give the popup handling time to close the sheet.
    driver().HoldBack(driver().frame() + 1, 1);
    driver().Run(5);
    EXPECT_FALSE(sheet().gameObject().activeSelf());
}

}  // namespace
}  // namespace campz::test
