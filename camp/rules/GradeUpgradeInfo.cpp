/*
 * Looks up the two sides of a survivor promotion in two constant tables that share their
 * positions: position n describes the step from grade n to grade n + 1.
 */
#include "camp/rules/GradeUpgradeInfo.h"

namespace {

constexpr std::string_view kDamage = "공격 데미지 증가";
constexpr std::string_view kMaxLevel = "생존자 최대 레벨";
constexpr std::string_view kFood = "식량 소비량 감소";
constexpr std::string_view kWater = "식수 소비량 감소";
constexpr std::string_view kSkill = "스킬 위력 증가";
constexpr std::string_view kSlots = "아이템 장착 수";
constexpr std::string_view kLife = "LIFE";
constexpr std::string_view kParts = "파츠 획득량 증가";

// The values must follow the label order: damage, second, third, level cap, food, water.
constexpr GradeUpgradeInfo Rows(std::string_view second, std::string_view third,
                                std::array<std::string_view, 6> values) {
    return {{kDamage, second, third, kMaxLevel, kFood, kWater}, values};
}

constexpr std::array<GradeUpgradeInfo, 4> kBefore = {
    Rows(kSkill, kSlots, {"0%", "0%", "1", "500", "0%", "0%"}),
    Rows(kLife, kParts, {"100%", "1", "0%", "600", "20%", "20%"}),
    Rows(kSlots, kParts, {"200%", "2", "100%", "700", "30%", "30%"}),
    Rows(kLife, kParts, {"300%", "2", "200%", "800", "40%", "40%"}),
};

// Each row needs the same second and third label as its partner in kBefore, so that the compared
// rows line up. A grade's figures stand in both tables: grade 2 has the cap 700 in After(2) and in
// Before(2).
constexpr std::array<GradeUpgradeInfo, 4> kAfter = {
    Rows(kSkill, kSlots, {"100%", "200%", "2", "600", "20%", "20%"}),
    Rows(kLife, kParts, {"200%", "2", "100%", "700", "30%", "30%"}),
    Rows(kSlots, kParts, {"300%", "3", "200%", "800", "40%", "40%"}),
    Rows(kLife, kParts, {"400%", "3", "300%", "900", "50%", "50%"}),
};

std::optional<GradeUpgradeInfo> At(const std::array<GradeUpgradeInfo, 4>& table, int32_t position) {
    if (position < 0 || position >= static_cast<int32_t>(table.size())) {
        return std::nullopt;
    }
    return table[static_cast<std::size_t>(position)];
}

}  // namespace

std::optional<GradeUpgradeInfo> GradeUpgradeInfo::Before(int32_t grade) {
    return At(kBefore, grade);
}

std::optional<GradeUpgradeInfo> GradeUpgradeInfo::After(int32_t grade) {
    // Grade 1 is at position 0; grade 0 becomes -1 and grade 5 becomes 4, both of which At turns
    // down.
    return At(kAfter, grade - 1);
}
