#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "camp/rules/SkillPercentage.h"
#include "camp/widgets/CtrPlayerCard.h"
#include "game_state/records/PlayerSkillInfo.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

// The parts every survivor sheet shows (the recruit's stats popup, the book's sheet): the card, one text per
// weapon stat line with the spread-or-recoil caption, and the rows of the skills that work from the start,
// each row the parent object of its description.
struct SurvivorSheetParts {
    platform::Ref<CtrPlayerCard> ctrPlayerCard;
    platform::Ref<platform::Text> text_velkrastDamage;
    platform::Ref<platform::Text> text_penetrationRate;
    platform::Ref<platform::Text> text_attackDelay;
    platform::Ref<platform::Text> text_burstNum;
    platform::Ref<platform::Text> text_magazine;
    platform::Ref<platform::Text> text_reload;
    platform::Ref<platform::Text> text_moveSpeed;
    platform::Ref<platform::Text> text_moaClick;
    platform::Ref<platform::LocalizedText> text_Display_moa;
    std::vector<platform::Ref<platform::LocalizedText>> text_Skills;
    std::vector<platform::Ref<platform::Text>> text_SkillTargets;

    using FillRow = std::function<void(const PlayerSkillInfo& skill, platform::Text* target,
                                       platform::LocalizedText* desc)>;

    // Hides every skill row, then shows and fills one per skill that works from the start, in list order;
    // the skills past the last row are left out.
    void WriteInnateSkills(const std::vector<PlayerSkillInfo>& skills, const FillRow& fill) const;
    // The skill's description in its shared form, with the target caption hidden; the values as shown.
    static std::array<float, 3> FillSkillRow(int32_t skillID, int32_t targetType, platform::Text* target,
                                             platform::LocalizedText* desc, std::array<float, 3> values,
                                             const SkillPercentage& flags);
    // The stat lines in order: head-hit damage, penetration, attack speed, burst, magazine, reload, move
    // speed, spread or recoil.
    std::array<const platform::Ref<platform::Text>*, 8> StatTexts() const;
};
