#include "camp/CampTemplates.h"

#include <gtest/gtest.h>

#include <string_view>

#include "camp/buildings/PanelBaseCamp.h"
#include "camp/buildings/PanelDefeat.h"
#include "camp/buildings/UpgradePopups.h"
#include "camp/manage/CtrCampManages.h"
#include "camp/manage/PanelBattleItemInfo.h"
#include "camp/manage/PanelResourceInfo.h"
#include "camp/widgets/CampWidgetTemplates.h"
#include "camp/widgets/CtrPlayerCard.h"
#include "camp/widgets/CtrPlayerCard_Info_Upgrade.h"
#include "camp/widgets/CtrPlayerDetail_Skill.h"
#include "camp/widgets/CtrPlayerDetail_Skill_Item.h"
#include "camp/widgets/CtrPlayerUI.h"
#include "camp/widgets/InfoButtonType.h"
#include "camp/widgets/InfoPopupLayout.h"
#include "camp/widgets/PanelPlayerDetail_Skill.h"
#include "camp/widgets/PanelPlayerDetail_Skill_Item.h"
#include "camp/widgets/PopupAnim.h"
#include "camp/widgets/PopupItemInfo.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/screens/ICtrPlayerCard.h"
#include "game_state/screens/ICtrPlayerUI.h"
#include "game_state/screens/SurvivorWidgetStandIns.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "tests/support/EngineFixture.h"
#include "title_lobby/lobby/LobbyController.h"

namespace {

class Templates : public campz::test::EngineFixture {
protected:
    platform::TemplateRegistry& registry() { return engine().templates(); }
    platform::GameObject& Parent() { return platform::GameObject::Create("parent"); }
};

// False both when the key yields no copy and when the copy lacks a T on its own object, so a
// component that sits on a child does not count. The copy stays under the parent after the check.
template <class T>
bool Makes(std::string_view key, platform::GameObject& parent) {
    platform::GameObject* copy = platform::Object::Instantiate(key, &parent);
    return copy != nullptr && copy->GetComponent<T>() != nullptr;
}

TEST_F(Templates, TheCampsCardAndFigureReplaceTheStandInsInEitherOrder) {
    SurvivorWidgetStandIns::Register(registry());
    platform::GameObject& parent = Parent();
    ICtrPlayerCard* standIn = ICtrPlayerCard::Instantiate(parent);
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(dynamic_cast<CtrPlayerCard*>(standIn), nullptr);
    PlayerInfo info;
    info.playerTier = 0;
    standIn->SetPlayerData(info);  // draws nothing
    EXPECT_EQ(info.playerTier, 0);
    ASSERT_NE(ICtrPlayerUI::Instantiate(parent), nullptr);
    // The cast alone would also give null for a missing copy; the assertion above has already
    // ruled that out, so null here means another type was built.
    EXPECT_EQ(dynamic_cast<CtrPlayerUI*>(ICtrPlayerUI::Instantiate(parent)), nullptr);

    CampTemplates::Register(registry());
    EXPECT_NE(dynamic_cast<CtrPlayerCard*>(ICtrPlayerCard::Instantiate(parent)), nullptr);
    SurvivorWidgetStandIns::Register(registry());
    EXPECT_NE(dynamic_cast<CtrPlayerCard*>(ICtrPlayerCard::Instantiate(parent)), nullptr);
    EXPECT_NE(dynamic_cast<CtrPlayerUI*>(ICtrPlayerUI::Instantiate(parent)), nullptr);
}

TEST_F(Templates, EveryCampLayoutBuildsItsWidget) {
    // Capturing starts before Register, so errors logged while registering fail the test as well
    // as those logged while instantiating.
    platform::LogCapture log;
    CampTemplates::Register(registry());
    platform::GameObject& parent = Parent();
    EXPECT_TRUE(Makes<CtrPlayerCard>(ICtrPlayerCard::kTemplate, parent));
    EXPECT_TRUE(Makes<CtrPlayerUI>(ICtrPlayerUI::kTemplate, parent));
    EXPECT_TRUE(Makes<CtrPlayerCard_Info_Upgrade>(CampWidgetTemplates::kInfoUpgrade, parent));
    EXPECT_TRUE(Makes<CtrPlayerDetail_Skill>(CampWidgetTemplates::kDetailSkill, parent));
    EXPECT_TRUE(Makes<CtrPlayerDetail_Skill_Item>(CampWidgetTemplates::kDetailSkillItem, parent));
    EXPECT_TRUE(Makes<CtrPlayerDetail_Skill_Item>(CampWidgetTemplates::kDetailSkillItemSpecial, parent));
    EXPECT_TRUE(Makes<PanelPlayerDetail_Skill>(CampWidgetTemplates::kPanelSkill, parent));
    EXPECT_TRUE(Makes<PanelPlayerDetail_Skill_Item>(CampWidgetTemplates::kPanelSkillItem, parent));
    EXPECT_TRUE(Makes<PanelPlayerDetail_Skill_Item>(CampWidgetTemplates::kPanelSkillItemSpecial, parent));
    EXPECT_TRUE(Makes<camp::CtrCampManages>(camp::CtrCampManages::kTemplate, parent));
    EXPECT_TRUE(Makes<PanelBattleItemInfo>(PanelResourceInfo::kBattleItemTemplate, parent));
    EXPECT_TRUE(Makes<PopupItemInfo>(InfoPopupLayout::kItemInfo, parent));
    // The key is dereferenced without a check, so this list may name only button types that have a
    // help popup. The animation is looked up among the children too, as it need not sit on the
    // popup's root.
    for (InfoButtonType type : {InfoButtonType::watertank, InfoButtonType::foodtank, InfoButtonType::fence}) {
        platform::GameObject* help = platform::Object::Instantiate(*HelpPopupTemplate(type), &parent);
        ASSERT_NE(help, nullptr);
        EXPECT_NE(help->GetComponentInChildren<PopupAnim>(), nullptr);
    }
    EXPECT_TRUE(log.Texts(platform::LogLevel::Error).empty());
}

// The keys come from the global popup types and from LobbyController, while the components
// expected under them are the camp's own types of the same names. A key that drifted apart from
// its registration would show up here as a missing copy or a missing component.
TEST_F(Templates, TheBuildingScreensBuildTheirTypesUnderTheLobbysKeys) {
    platform::LogCapture log;
    CampTemplates::Register(registry());
    // Hidden, so that nothing shows (and reads the game) before the lobby wires it.
    platform::GameObject& parent = Parent();
    parent.SetActive(false);
    EXPECT_TRUE(Makes<camp::Popup_Upgarade_WaterTank>(::Popup_Upgarade_WaterTank::kTemplate, parent));
    EXPECT_TRUE(Makes<camp::Popup_Upgarade_FoodInven>(::Popup_Upgarade_FoodInven::kTemplate, parent));
    EXPECT_TRUE(Makes<camp::Popup_Upgarade_Well>(::Popup_Upgarade_Well::kTemplate, parent));
    EXPECT_TRUE(Makes<camp::Popup_Upgarade_Farm>(::Popup_Upgarade_Farm::kTemplate, parent));
    EXPECT_TRUE(Makes<camp::Popup_Upgarade_Wall>(::Popup_Upgarade_Wall::kTemplate, parent));
    EXPECT_TRUE(Makes<camp::Popup_Upgarade_Fence>(::Popup_Upgarade_Fence::kTemplate, parent));
    EXPECT_TRUE(Makes<camp::PanelDefeat>(LobbyController::kDefeatPanel, parent));
    EXPECT_TRUE(Makes<camp::PanelBaseCamp>(camp::PanelBaseCamp::kTemplate, parent));
    EXPECT_TRUE(log.Texts(platform::LogLevel::Error).empty());
}

}  // namespace
