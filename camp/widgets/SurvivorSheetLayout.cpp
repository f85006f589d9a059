/*
 * Builds the scene objects of a survivor sheet and stores handles to them in the
 * SurvivorSheetParts it is given. Build works from top to bottom: card, stat lines, recoil line,
 * skill rows. StatLine places one caption and value pair, and a sheet with more stats can call it
 * too. Positions are computed from a line or row index, so the order of the calls does not affect
 * where things land. The skill rows are left inactive until SurvivorSheetParts::WriteInnateSkills
 * shows them.
 */
#include "camp/widgets/SurvivorSheetLayout.h"

#include <utility>

#include "camp/widgets/CampWidgetTemplates.h"
#include "camp/widgets/SurvivorSheetParts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;

}  // namespace

// The caption goes on the left and the value text on the right at the same height. The caption is
// not returned, so a caller can reach only the value.
platform::Text& SurvivorSheetLayout::StatLine(std::string name, platform::GameObject& parent, int line,
                                              std::string term) {
    const float y = 200.f - 50.f * static_cast<float>(line);
    // The caption's name is built from a copy of `name`, so this must come before the next line
    // moves `name` away.
    L::LocalizedText("label_" + name, parent, {200.f, 40.f}, {-250.f, y}, std::move(term));
    return L::Text(std::move(name), parent, {400.f, 40.f}, {100.f, y});
}

// Appends to the skill vectors without clearing them, so `parts` should come in with both empty.
void SurvivorSheetLayout::Build(platform::GameObject& root, SurvivorSheetParts& parts, int skillRows) {
    platform::GameObject& card = L::Group("CtrPlayerCard", root, {260.f, 360.f}, {-420.f, 100.f});
    CampWidgetTemplates::BuildPlayerCard(card);
    // The lookup has to follow BuildPlayerCard, which fills the card object.
    parts.ctrPlayerCard = card.GetComponent<::CtrPlayerCard>();
    parts.text_velkrastDamage = StatLine("text_velkrastDamage", root, 0, "헤드샷 데미지");
    parts.text_penetrationRate = StatLine("text_penetrationRate", root, 1, "관통력");
    parts.text_attackDelay = StatLine("text_attackDelay", root, 2, "공격 속도");
    parts.text_burstNum = StatLine("text_burstNum", root, 3, "연사");
    parts.text_magazine = StatLine("text_magazine", root, 4, "탄창");
    parts.text_reload = StatLine("text_reload", root, 5, "재장전");
    parts.text_moveSpeed = StatLine("text_moveSpeed", root, 6, "이동 속도");
    parts.text_moaClick = L::Text("text_moaClick", root, {400.f, 40.f}, {100.f, -150.f});
    parts.text_Display_moa =
        L::LocalizedText("text_Display_moa", root, {200.f, 40.f}, {-250.f, -150.f}, "반동");
    for (int k = 0; k < skillRows; ++k) {
        // Row 0 is at -210 and row 1 at -270; rows 56 high at a pitch of 60 leave a gap of 4.
        const float y = -210.f - 60.f * static_cast<float>(k);
        platform::GameObject& row = L::Group("skillRow" + std::to_string(k), root, {900.f, 56.f}, {0.f, y});
        row.SetActive(false);
        // Both texts must be direct children of the row, since showing a row means activating its
        // description's parent. Each pass adds one entry to either vector, so the same index means
        // the same row in both.
        parts.text_SkillTargets.emplace_back(L::Text("text_SkillTarget", row, {200.f, 40.f}, {-350.f, 0.f}));
        parts.text_Skills.emplace_back(L::LocalizedText("text_Skill", row, {650.f, 40.f}, {100.f, 0.f}, ""));
    }
}
