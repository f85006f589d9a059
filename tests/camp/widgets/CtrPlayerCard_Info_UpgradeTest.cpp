/*
 * Checks the six rows that compare a survivor before and after a promotion. SetStarData fills the
 * block for the current grade and SetAfterStarData for the grade reached, each from its own table;
 * the tests read labels and values back as arrays in row order. A grade without an entry has to
 * leave the block as it was.
 */
#include "camp/widgets/CtrPlayerCard_Info_Upgrade.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "camp/widgets/CampWidgetTemplates.h"
#include "platform/scene/Object.h"
#include "tests/support/CampFixture.h"

namespace {

using Rows = std::array<std::string, 6>;

class PromotionComparison : public campz::test::CampFixture {
protected:
    CtrPlayerCard_Info_Upgrade& NewBlock() {
        platform::GameObject* copy =
            platform::Object::Instantiate(CampWidgetTemplates::kInfoUpgrade, &Root());
        return *copy->GetComponent<CtrPlayerCard_Info_Upgrade>();
    }

    // Reads the terms, which are the translation keys, so the comparison does not depend on the
    // language in use.
    static Rows Labels(const CtrPlayerCard_Info_Upgrade& block) {
        return {block.textInfo01->term(), block.textInfo02->term(), block.textInfo03->term(),
                block.textInfo04->term(), block.textInfo05->term(), block.textInfo06->term()};
    }
    // Go by position here and not by the field names: textPlayerMaxLevel holds the first row's
    // attack damage and textSlotCount the fourth row's maximum level.
    static Rows Values(const CtrPlayerCard_Info_Upgrade& block) {
        return {block.textPlayerMaxLevel->text(), block.textSkillEffect->text(),
                block.textAddPart->text(),        block.textSlotCount->text(),
                block.textWasteFood->text(),      block.textWasteWater->text()};
    }
};

struct GradeCase {
    int32_t grade;
    bool after;
    std::string second;
    std::string third;
    Rows values;
};

TEST_F(PromotionComparison, EachGradeFillsTheSixRowsOfItsTable) {
    // The labels of a grade before promotion match those of the next grade after it, so two blocks
    // line up row by row: before at 0 shows one item slot and after at 1 shows two. The same grade
    // can differ between the tables, as grade 1 does in its second and third rows.
    const std::vector<GradeCase> cases = {
        {0, false, "스킬 위력 증가", "아이템 장착 수", {"0%", "0%", "1", "500", "0%", "0%"}},
        {1, false, "LIFE", "파츠 획득량 증가", {"100%", "1", "0%", "600", "20%", "20%"}},
        {2, false, "아이템 장착 수", "파츠 획득량 증가", {"200%", "2", "100%", "700", "30%", "30%"}},
        {3, false, "LIFE", "파츠 획득량 증가", {"300%", "2", "200%", "800", "40%", "40%"}},
        {1, true, "스킬 위력 증가", "아이템 장착 수", {"100%", "200%", "2", "600", "20%", "20%"}},
        {2, true, "LIFE", "파츠 획득량 증가", {"200%", "2", "100%", "700", "30%", "30%"}},
        {3, true, "아이템 장착 수", "파츠 획득량 증가", {"300%", "3", "200%", "800", "40%", "40%"}},
        {4, true, "LIFE", "파츠 획득량 증가", {"400%", "3", "300%", "900", "50%", "50%"}},
    };
    CtrPlayerCard_Info_Upgrade& block = NewBlock();
    for (const GradeCase& c : cases) {
        c.after ? block.SetAfterStarData(c.grade) : block.SetStarData(c.grade);
        const Rows labels = {"공격 데미지 증가", c.second,           c.third,
                             "생존자 최대 레벨", "식량 소비량 감소", "식수 소비량 감소"};
        EXPECT_EQ(Labels(block), labels) << c.grade << (c.after ? " after" : " before");
        EXPECT_EQ(Values(block), c.values) << c.grade << (c.after ? " after" : " before");
    }
    // The labels are translated where the table has a text.
    EXPECT_EQ(block.textInfo01->text(), "Attack damage");
}

TEST_F(PromotionComparison, AGradeOutsideItsTableChangesNothing) {
    CtrPlayerCard_Info_Upgrade& block = NewBlock();
    block.SetStarData(2);
    const Rows labels = Labels(block);
    const Rows values = Values(block);
    // The ranges differ: grades 0 to 3 exist before a promotion and 1 to 4 after it. So 4 is
    // refused here and 0 in the loop below, though each is valid for the other method.
    for (const int32_t grade : {-1, 4, 9}) {
        block.SetStarData(grade);
    }
    for (const int32_t grade : {-1, 0, 5}) {
        block.SetAfterStarData(grade);
    }
    EXPECT_EQ(Labels(block), labels);
    EXPECT_EQ(Values(block), values);
}

}  // namespace
