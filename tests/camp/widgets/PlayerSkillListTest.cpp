/*
 * Fills skill lists made from two templates and checks the order, lock, title and description
 * values of their rows. Rows reads the children of a list's container in order and leaves out
 * those already marked for destruction, and Ids reduces them to skill numbers. Survivor is the
 * input shared by several tests. The two templates differ on a second SetPlayerInfo: the camp's
 * list drops its old rows, while the panel's list keeps them and adds the new ones below.
 */
#include "camp/widgets/PlayerSkillList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "camp/widgets/CampWidgetTemplates.h"
#include "camp/widgets/CtrPlayerDetail_Skill.h"
#include "camp/widgets/PanelPlayerDetail_Skill.h"
#include "camp/widgets/PlayerSkillItem.h"
#include "game_state/records/PlayerInfo.h"
#include "platform/scene/Object.h"
#include "tests/support/CampFixture.h"

namespace {

// An unlock level of -1 marks a special skill, and a value of -1 one that is missing. Skill(1101,
// 6, 2, 0.2f) therefore unlocks at level 6 and has a first value only.
PlayerSkillInfo Skill(int32_t id, int32_t unlockLevel, int32_t target, float first, float second = -1.f,
                      float third = -1.f) {
    PlayerSkillInfo skill;
    skill.skillID = id;
    skill.unlockLevel = unlockLevel;
    skill.targetType = target;
    skill.value_01 = first;
    skill.value_02 = second;
    skill.value_03 = third;
    return skill;
}

class SkillList : public campz::test::CampFixture {
protected:
    PlayerSkillList& NewList(std::string_view key) {
        // The key must name a template that carries a PlayerSkillList, since the component is
        // dereferenced without a check.
        platform::GameObject* copy = platform::Object::Instantiate(key, &Root());
        return *copy->GetComponent<PlayerSkillList>();
    }

    // The rows under the list's container that are not on their way out, in order.
    static std::vector<PlayerSkillItem*> Rows(const PlayerSkillList& list) {
        std::vector<PlayerSkillItem*> rows;
        for (platform::GameObject* child : list.transformContents->children()) {
            // A row can be marked for destruction and still be among the children, so it is
            // skipped here to keep old rows out of the result.
            if (!child->destroyRequested()) {
                rows.push_back(child->GetComponent<PlayerSkillItem>());
            }
        }
        return rows;
    }
    static std::vector<int32_t> Ids(const PlayerSkillList& list) {
        std::vector<int32_t> ids;
        for (const PlayerSkillItem* row : Rows(list)) {
            ids.push_back(row->skillID);
        }
        return ids;
    }
    // A row without a lock object counts as unlocked.
    static bool Locked(const PlayerSkillItem& row) { return row.objDisalbe && row.objDisalbe->activeSelf(); }

    // Level 5: two special skills between two skills that unlock at levels 5 and 6.
    static PlayerInfo Survivor() {
        PlayerInfo info;
        info.playerID = 0;
        info.playerLevel = 5;
        info.listSkills = {Skill(1201, 5, 2, 0.1f), Skill(1102, -1, 0, 0.5f, 0.25f, 2.f),
                           Skill(1101, 6, 2, 0.2f), Skill(2101, -1, 2, 3.f)};
        return info;
    }
};

TEST_F(SkillList, SpecialSkillsComeFirstAndLevelSkillsUnlockAtTheirLevel) {
    PlayerSkillList& list = NewList(CampWidgetTemplates::kDetailSkill);
    list.SetPlayerInfo(Survivor());
    // The input order is 1201, 1102, 1101, 2101. The two with unlock level -1 move to the front,
    // and within both groups the input order is kept.
    EXPECT_EQ(Ids(list), (std::vector<int32_t>{1102, 2101, 1201, 1101}));
    const std::vector<PlayerSkillItem*> rows = Rows(list);

    const PlayerSkillItem& special = *rows[0];
    EXPECT_EQ(special.textTitle->text(), "Special skill");
    // The row shows a special skill's unlock level of -1 as 0, which is how the last test tells
    // special rows from level rows.
    EXPECT_EQ(special.level, 0);
    EXPECT_FALSE(Locked(special));
    EXPECT_EQ(special.textDesc->term(), "skill_1102");
    // Skill 1102 scales its first two values by 100 and leaves the third: 0.5 becomes 50, 0.25
    // becomes 25 and 2 stays 2. Target 0 reads "self".
    EXPECT_EQ(special.textDesc->text(), "50% damage, 25% range, 2 shots to self");
    EXPECT_EQ((std::vector<float>{special.value01, special.value02, special.value03}),
              (std::vector<float>{50.f, 25.f, 2.f}));
    // The camp's row leaves its target caption alone.
    EXPECT_TRUE(special.textTarget->gameObject().activeSelf());

    EXPECT_EQ(rows[2]->textTitle->text(), "Lv.5");
    // Reaching the unlock level is enough: at player level 5 the level 5 skill is open and the
    // level 6 one is locked.
    EXPECT_FALSE(Locked(*rows[2]));
    EXPECT_EQ(rows[3]->textTitle->text(), "Lv.6");
    EXPECT_TRUE(Locked(*rows[3]));
    // A locked row is still filled in, here with 0.2 scaled to 20.
    EXPECT_EQ(rows[3]->textDesc->parameter("value01"), "20");
}

TEST_F(SkillList, TheDetailPanelTitlesItsSpecialSkillsAndHidesTheTarget) {
    PlayerSkillList& list = NewList(CampWidgetTemplates::kPanelSkill);
    list.SetPlayerInfo(Survivor());
    const std::vector<PlayerSkillItem*> rows = Rows(list);
    // Fatal, because the lines below index the rows up to 3.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->textTitle->text(), "Special Skill");  // no English text: the term itself
    for (const PlayerSkillItem* row : rows) {
        EXPECT_FALSE(row->textTarget->gameObject().activeSelf()) << row->skillID;
    }
    EXPECT_TRUE(Locked(*rows[3]));
}

TEST_F(SkillList, TheCampListKeepsOnlyTheLastSurvivorsRowsAndThePanelFillsOnce) {
    PlayerInfo second;
    second.playerLevel = 1;
    // Unlock level 2 against player level 1, so this row must come out locked.
    second.listSkills = {Skill(1701, 2, 0, 4.f)};

    PlayerSkillList& camp = NewList(CampWidgetTemplates::kDetailSkill);
    PlayerSkillList& panel = NewList(CampWidgetTemplates::kPanelSkill);
    // Both lists get the same two survivors in the same order, so any difference in their rows
    // comes from the templates.
    for (PlayerSkillList* list : {&camp, &panel}) {
        list->SetPlayerInfo(Survivor());
        list->SetPlayerInfo(second);
    }
    // The step lets the requested removals finish before the rows are read.
    engine().Step();
    EXPECT_EQ(Ids(camp), (std::vector<int32_t>{1701}));
    EXPECT_TRUE(Locked(*Rows(camp)[0]));
    // Four rows of the first survivor stay and the second one's row follows, which makes five.
    EXPECT_EQ(Ids(panel), (std::vector<int32_t>{1102, 2101, 1201, 1101, 1701}));

    // A survivor without skills shows an empty list.
    camp.SetPlayerInfo(PlayerInfo{});
    engine().Step();
    EXPECT_TRUE(Rows(camp).empty());
}

TEST_F(SkillList, MissingValuesAreNeverPassedAndUnknownSkillsShowTheirRawValues) {
    PlayerInfo info;
    // The first skill lacks its first value but has a second, so a gap in front must not shift or
    // suppress the value after it.
    info.listSkills = {Skill(1101, -1, 1, -1.f, 3.f), Skill(4242, -1, 2, 0.5f, 2.f)};
    PlayerSkillList& list = NewList(CampWidgetTemplates::kDetailSkill);
    list.SetPlayerInfo(info);
    const std::vector<PlayerSkillItem*> rows = Rows(list);
    ASSERT_EQ(rows.size(), 2u);

    // 1101 scales its first value, but a -1 stays -1 and is not passed; target 1 has no text.
    const PlayerSkillItem& missing = *rows[0];
    EXPECT_TRUE(missing.bPercentage01);
    EXPECT_EQ(missing.value01, -1.f);
    EXPECT_EQ(missing.textDesc->parameter("value01"), std::nullopt);
    EXPECT_EQ(missing.textDesc->parameter("value02"), "3");
    EXPECT_EQ(missing.textDesc->parameter("value03"), std::nullopt);
    // The target is passed as an empty text, unlike a missing value, which is not passed and reads
    // as nullopt.
    EXPECT_EQ(missing.textDesc->parameter("target"), "");

    const PlayerSkillItem& unknown = *rows[1];
    // No percentage flag is set for 4242, so 0.5 is shown as "0.5" rather than "50", and the whole
    // number 2 without decimals.
    EXPECT_FALSE(unknown.bPercentage01 || unknown.bPercentage02 || unknown.bPercentage03);
    EXPECT_EQ(unknown.textDesc->parameter("value01"), "0.5");
    EXPECT_EQ(unknown.textDesc->parameter("value02"), "2");
    EXPECT_EQ(unknown.textDesc->parameter("target"), "");  // an empty text stays empty
}

TEST_F(SkillList, ARecruitFromTheTablesListsItsSpecialSkillsThenItsLevelSteps) {
    world().AddNewPlayer(0, 1, 0);
    // The new recruit is read from the end of the world's player list.
    const PlayerInfo& cooper = *world().listPlayer.back();
    ASSERT_FALSE(cooper.listSkills.empty());
    PlayerSkillList& list = NewList(CampWidgetTemplates::kDetailSkill);
    list.SetPlayerInfo(cooper);
    const std::vector<PlayerSkillItem*> rows = Rows(list);
    // One row per skill; the loop below relies on this when it compares row positions with the
    // count of special skills.
    ASSERT_EQ(rows.size(), cooper.listSkills.size());
    // Counting the special skills in the record keeps the test independent of what the tables
    // list.
    std::size_t specials = 0;
    for (const PlayerSkillInfo& skill : cooper.listSkills) {
        specials += skill.unlockLevel == -1 ? 1 : 0;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Comparing two conditions checks both directions: with 2 specials, rows 0 and 1 must have
        // level 0 and row 2 onwards must not.
        EXPECT_EQ(rows[i]->level == 0, i < specials) << i;
        EXPECT_EQ(Locked(*rows[i]), i >= specials) << i;  // level 1 unlocks none of the steps
    }
}

}  // namespace
