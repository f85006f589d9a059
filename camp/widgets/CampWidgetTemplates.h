#pragma once

#include <string_view>

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The layouts of the survivor widgets, built in code: the card and the figure under the keys through
// which every layer draws survivors (ICtrPlayerCard::kTemplate, ICtrPlayerUI::kTemplate), the promotion
// comparison block, and the two skill lists with their rows.
class CampWidgetTemplates {
public:
    static constexpr std::string_view kInfoUpgrade = "Camp/CtrPlayerCard_Info_Upgrade";
    static constexpr std::string_view kDetailSkill = "Camp/CtrPlayerDetail_Skill";
    static constexpr std::string_view kDetailSkillItem = "Camp/CtrPlayerDetail_Skill_Item";
    static constexpr std::string_view kDetailSkillItemSpecial = "Camp/CtrPlayerDetail_Skill_Item_Special";
    static constexpr std::string_view kPanelSkill = "Camp/PanelPlayerDetail_Skill";
    static constexpr std::string_view kPanelSkillItem = "Camp/PanelPlayerDetail_Skill_Item";
    static constexpr std::string_view kPanelSkillItemSpecial = "Camp/PanelPlayerDetail_Skill_Item_Special";
    static constexpr int kStarCount = 5;

    // Registers every one of them, replacing what the keys held (the stand-ins of the lower layers).
    static void Register(platform::TemplateRegistry& templates);

    static void BuildPlayerCard(platform::GameObject& root);
    static void BuildPlayerUI(platform::GameObject& root);
    static void BuildInfoUpgrade(platform::GameObject& root);
};
