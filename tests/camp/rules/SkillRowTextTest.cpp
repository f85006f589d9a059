/*
 * Checks how a skill's three values become display text in two steps. SkillPercentage::Of looks up
 * by skill id which values are fractions to show as percentages, and SkillRowText::Build
 * multiplies those by 100 and fills the localization parameters. An id the lookup does not know
 * yields nullopt, and the sweep over the skill table fails when a listed skill has no entry.
 */
#include "camp/rules/SkillRowText.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "camp/rules/SkillPercentage.h"
#include "tables/char_skill.h"
#include "tests/support/CampFixture.h"

namespace {

TEST(SkillPercentage, EachIdGroupSetsItsFlagsAndOtherIdsNone) {
    struct Case {
        int32_t id;
        std::optional<SkillPercentage> flags;
    };
    const std::vector<Case> cases = {
        {1101, SkillPercentage{true, false, false}},
        {9903, SkillPercentage{true, false, false}},
        {1102, SkillPercentage{true, true, false}},
        {1502, SkillPercentage{true, true, false}},
        {1103, SkillPercentage{true, false, true}},
        {1302, SkillPercentage{true, false, true}},
        {1105, SkillPercentage{false, true, false}},
        {1803, SkillPercentage{false, true, false}},
        {1701, SkillPercentage{false, false, false}},
        {9901, SkillPercentage{false, false, false}},
        {0, std::nullopt},
        {1100, std::nullopt},
        {-1, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SkillPercentage::Of(c.id), c.flags) << c.id;
    }
}

TEST(SkillPercentage, CoversEverySkillOfTheSkillTable) {
    std::set<int32_t> missing;
    for (const char_skillRow& row : char_skill::Instance().Rows) {
        if (!SkillPercentage::Of(row._skill_id)) {
            missing.insert(row._skill_id);
        }
    }
    // gtest evaluates the streamed message only when the check fails, so begin() is never
    // dereferenced on an empty set.
    EXPECT_TRUE(missing.empty()) << *missing.begin();
}

class SkillText : public campz::test::CampFixture {};

TEST_F(SkillText, ScalesFlaggedValuesPassesTheRestAndTakesTheTargetTextOnly) {
    // The flags true, true, false turn 0.5 into 50 and 0.25 into 25 and leave 2 as it is.
    const SkillRowText row =
        SkillRowText::Build(1102, 0, {0.5f, 0.25f, 2.f}, *SkillPercentage::Of(1102), localization());
    EXPECT_EQ(row.term, "skill_1102");
    EXPECT_EQ(row.values, (std::array<float, 3>{50.f, 25.f, 2.f}));
    EXPECT_EQ(row.parameters,
              (platform::LocalizationParams{
                  {"target", "self"}, {"value01", "50"}, {"value02", "25"}, {"value03", "2"}}));

    // A -1 is tested before scaling: it is never passed, flagged or not.
    const SkillRowText none =
        SkillRowText::Build(1103, 2, {-1.f, -1.f, 0.07f}, *SkillPercentage::Of(1103), localization());
    // The first value of 1103 is flagged, so scaling before the test would give -100, which no
    // longer matches the -1 marker. Only 0.07 is left to scale, to 7.
    EXPECT_EQ(none.values, (std::array<float, 3>{-1.f, -1.f, 7.f}));
    EXPECT_EQ(none.parameters, (platform::LocalizationParams{{"target", ""}, {"value03", "7"}}));

    // Target 1 has no text and target 2 an empty one: both give an empty target, never the term.
    for (const int32_t target : {1, 2, 7}) {
        EXPECT_EQ(
            SkillRowText::Build(1701, target, {1.f, -1.f, -1.f}, {}, localization()).parameters.at("target"),
            "");
    }
}

}  // namespace
