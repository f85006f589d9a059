/*
 * Checks the rules behind the survivor book: how pages are sorted, how milestones and their
 * markers follow from the number of survivors held, how a cooldown is shown, and how a page's
 * state follows from who is owned. The first three need only numbers, while counting a page needs
 * the world and the tables and so uses the camp fixture.
 */
#include "camp/rules/BookRules.h"

#include <gtest/gtest.h>

#include "tables/playerbook_table.h"
#include "tests/support/CampFixture.h"

namespace {

using campz::test::CampFixture;
using State = BookItemState;

// The held count matters only for incomplete pages, where the group is 5 less the count: three
// held gives 2, none gives 5. Cooling pages stay in group 1 with four or two held.
TEST(BookRules, TheListGroupsClaimableThenCoolingThenIncompletePagesByHeldCount) {
    struct Case {
        State state;
        int32_t held;
        int32_t group;
    };
    const Case cases[] = {
        {State::enable, 4, 0},  {State::wait, 4, 1},    {State::wait, 2, 1},    {State::disable, 3, 2},
        {State::disable, 2, 3}, {State::disable, 1, 4}, {State::disable, 0, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BookRules::SortGroup(c.state, c.held), c.group)
            << static_cast<int>(c.state) << " " << c.held;
    }
}

TEST(BookRules, MilestonesNeedTenMoreSurvivorsEachAndTheRatePassesOneWithTheUnlistedSurvivors) {
    EXPECT_EQ(BookRules::MilestoneTarget(0), 10);
    EXPECT_EQ(BookRules::MilestoneTarget(3), 40);
    EXPECT_FLOAT_EQ(BookRules::MilestoneRate(30), 0.375f);
    EXPECT_FLOAT_EQ(BookRules::MilestoneRate(88), 1.1f);
    struct Case {
        int32_t held;
        int32_t lit;
    };
    // The rate is the count divided by 80, and one marker lights per full tenth: 79 gives 0.9875
    // and nine markers, 88 gives 1.1 and eleven. 56 lies exactly on a step at 0.7, which binary
    // floating point cannot hold exactly, yet seven must light.
    const Case cases[] = {{0, 0}, {7, 0}, {8, 1}, {30, 3}, {40, 5}, {56, 7}, {79, 9}, {80, 10}, {88, 11}};
    for (const Case& c : cases) {
        EXPECT_EQ(BookRules::ActiveMarkers(BookRules::MilestoneRate(c.held)), c.lit) << c.held;
    }
}

TEST(BookRules, TheCooldownLabelCutsTheMinutesLeftToWholeOnes) {
    const auto label = [](double minutes) {
        const BookRules::Countdown left = BookRules::CooldownLabel(minutes);
        return std::pair{left.hour, left.min};
    };
    // The fraction is cut, not rounded: 359.7 becomes 359, which is 5 hours and 59 minutes, where
    // rounding would show 6:00.
    EXPECT_EQ(label(359.7), (std::pair<int64_t, int64_t>{5, 59}));
    EXPECT_EQ(label(360.), (std::pair<int64_t, int64_t>{6, 0}));
    EXPECT_EQ(label(0.9), (std::pair<int64_t, int64_t>{0, 0}));
    EXPECT_EQ(BookRules::CooldownKey(7), "startTime_BookItem_7");
}

class BookRulesCountTest : public CampFixture {};

TEST_F(BookRulesCountTest, APageCountsItsListedPlacesAndTheSurvivorsHeldOnceEach) {
    // Starts from an empty roster so that survivors supplied by the fixture cannot count towards
    // the page.
    world().listPlayer.clear();
    // A copy of the table row, so emptying its last place below leaves the shared table unchanged
    // for other tests.
    playerbook_tableRow page = playerbook_table::Instance().Rows[0];
    page._player_id_3 = BookRules::kNoSurvivor;
    Own(page._player_id_0);
    Own(page._player_id_0);
    Own(page._player_id_2);
    Own(page._player_id_2 + 40);
    const BookRules::Held count = BookRules::Count(world(), page);
    EXPECT_EQ(count.listed, 3);
    EXPECT_EQ(count.held, 2);
    EXPECT_FALSE(count.complete());
    // An incomplete page is disabled even when its saved state says claimable. The saved state has
    // a say only once all three listed survivors are held.
    EXPECT_EQ(BookRules::StateOf(count, BookRules::kSavedClaimable), State::disable);
    Own(page._player_id_1);
    const BookRules::Held full = BookRules::Count(world(), page);
    EXPECT_TRUE(full.complete());
    EXPECT_EQ(BookRules::StateOf(full, BookRules::kSavedCooling), State::wait);
    EXPECT_EQ(BookRules::StateOf(full, BookRules::kSavedIncomplete), State::enable);
}

}  // namespace
