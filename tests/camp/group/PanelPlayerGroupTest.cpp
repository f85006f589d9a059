/*
 * Checks the lobby's group panel: its summary and four tabs, the bonus figures, the help popups,
 * the copying of the account's id and the slide to the rename view and back. The fixture opens
 * only the lobby, because the panel fills its texts when it is shown: a test sets the world's
 * figures, or starts the framework, first and then opens the panel. Later changes are made visible
 * by refilling a tab or by hiding and reopening the panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "camp/group/GroupLayout.h"
#include "camp/group/PanelChangeGroupName.h"
#include "camp/group/PanelPlayerGroup.h"
#include "camp/group/PanelPlayerGroup_Contents.h"
#include "camp/group/PanelPlayerGroup_Infos.h"
#include "camp/rules/GroupRules.h"
#include "framework/Managers.h"
#include "game_state/records/PlayerInfo.h"
#include "platform/device/Clipboard.h"
#include "platform/ui/LocalizedText.h"
#include "tests/support/CampFixture.h"
#include "title_lobby/lobby/MgrPopupObject.h"

namespace campz::test {
namespace {

using camp::PanelPlayerGroup;

// The lobby's group panel, with the camp's layout in place of the stand-in.
class GroupPanelTest : public CampLobbyFixture {
protected:
    void SetUp() override { OpenLobby(); }

    // Fifteen frames let the opening settle. The component is checked here because panel()
    // dereferences it without looking.
    void Open() {
        lobby().OpenSurvivorGroup();
        driver().Run(15);
        ASSERT_NE(lobby().panelSurvivorGroup->GetComponent<PanelPlayerGroup>(), nullptr);
    }
    // To be called before Open: the id text is expected to be filled by the time the panel has
    // opened, and without the framework it stays empty.
    void StartFramework() {
        const platform::Task<void> start = OrvaneLib::Managers::InitAsync(
            OrvaneLib::CI::AgeType::None, OrvaneLib::OrientationType::Landscape, true, false, false);
        ASSERT_TRUE(driver().RunUntil([&start] { return start.IsCompleted(); }));
    }
    PanelPlayerGroup& panel() { return *lobby().panelSurvivorGroup->GetComponent<PanelPlayerGroup>(); }
    // The place in contents is the tab's number, the same number as in the "tabN" object names
    // used for presses.
    PanelPlayerGroup_Contents& tab(std::size_t i) {
        return *ScreenDriver::Find(kInfos)->GetComponent<PanelPlayerGroup_Infos>()->contents[i];
    }
    static constexpr const char* kInfos = "Canvas_Panels/PanelSurvivorGroup/panels/groupPanel/infos";
    static std::string TextOf(const PanelPlayerGroup_Contents& content, std::size_t i) {
        return content.textInfos[i]->text();
    }
    static std::optional<std::string> ParameterOf(const PanelPlayerGroup_Contents& content, std::size_t i,
                                                  const char* name) {
        // Looks at the value handed to the localized text, not at the finished sentence, so the
        // checks do not depend on the wording of any language.
        return content.textInfos[i]->gameObject().GetComponent<platform::LocalizedText>()->parameter(name);
    }
    // Survivors of the grades given, in place of the new game's.
    void Grades(const std::vector<int32_t>& grades) {
        world().listPlayer.clear();
        for (std::size_t k = 0; k < grades.size(); ++k) {
            auto info = std::make_shared<PlayerInfo>();
            info->index = static_cast<int32_t>(k);
            info->playerGrade = grades[k];
            world().listPlayer.push_back(info);
        }
        // The old index could lie past the end of the new, shorter list.
        world().indexPlayer = 0;
    }
};

TEST_F(GroupPanelTest, TheSummaryAndTheFourTabsShowTheGroupsFigures) {
    Grades({3, 3});
    PlayerGroupInfo& group = world().groupInfo;
    group.GroupName("Crows");
    group.Level(4);
    // With both counts at 0 the share of nights done would be 0 / 0. The slider must then read 1,
    // and the nights left 0.
    group.totalCount_Nextlevel = 0;
    group.count_Nextlevel = 0;
    group.addRate_Exp = 15;
    group.maximumDay = 12;
    group.totalCount_Day = 30;
    group.totalCount_Kill = 345;
    group.totalCount_Velkrast = 67;
    group.totalCount_SavePlayer = 8;
    group.totalCount_GameOver = 2;
    group.arcadeBestScore = 9000;
    world().PointVip(5);
    Open();

    const PanelPlayerGroup_GroupInfo& summary = *panel().groupInfo;
    EXPECT_EQ(summary.textGroupName->text(), "Crows");
    EXPECT_EQ(summary.textLevel->text(), "4");
    EXPECT_EQ(summary.textDayInfo->text(), "0/0");
    EXPECT_EQ(summary.textDayInfo_Front->text(), "0/0");
    EXPECT_FLOAT_EQ(summary.sliderExp->value(), 1.f) << "full when the level needs no nights";
    EXPECT_EQ(panel().barTitle->text(), PanelSurvivorGroup::kGroupTitle);
    EXPECT_TRUE(tab(0).gameObject().activeSelf());
    EXPECT_FALSE(tab(1).gameObject().activeSelf());

    // In order: survivors, level, nights left, experience rate, then the parts, food, water and
    // materials bonuses. Two survivors of grade 3 give the 400%. Text 2 is skipped in the loop
    // because its number is a parameter, checked right after it.
    const std::vector<std::string> info = {"2", "4", "", "15%", "400%", "0%", "0%", "0%"};
    for (std::size_t i = 0; i < info.size(); ++i) {
        if (i != 2) {
            EXPECT_EQ(TextOf(tab(0), i), info[i]) << i;
        }
    }
    EXPECT_EQ(ParameterOf(tab(0), 2, "day"), "0");
    // Tab 1 was just found hidden, yet its figures must already be in place, without its button
    // having been pressed.
    EXPECT_EQ(ParameterOf(tab(1), 0, "day"), "12");
    EXPECT_EQ(ParameterOf(tab(1), 1, "day"), "30");
    EXPECT_EQ(TextOf(tab(1), 2), "345");
    EXPECT_EQ(TextOf(tab(1), 3), "67");
    EXPECT_EQ(ParameterOf(tab(1), 4, "count"), "8");
    EXPECT_EQ(TextOf(tab(1), 5), "2");
    EXPECT_EQ(TextOf(tab(2), 0), "5");
    EXPECT_EQ(TextOf(tab(3), 1), "9000");

    SoundsSince();
    // Pressing a tab's button must show that tab and hide the one shown before, with a single
    // sound.
    ASSERT_TRUE(driver().Press(std::string(kInfos) + "/tab3"));
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_tab"});
    EXPECT_TRUE(tab(3).gameObject().activeSelf());
    EXPECT_FALSE(tab(0).gameObject().activeSelf());
}

TEST_F(GroupPanelTest, TheBonusesFollowTheGradesUpToTheirCapAndTheUpgrades) {
    struct Case {
        std::vector<int32_t> grades;
        int32_t car, parts, food, water, wood;
        std::vector<std::string> expected;  // parts, food, water, materials
    };
    // The parts figures fit 100% for each grade above 1: grades 2 and 4 give 100 + 300 = 400. Four
    // survivors of grade 4 would give 1200, but the grades' share stops at 1000. Upgrades come on
    // top of that cap, and the last row fits 20% per car level and 10% per level of the matching
    // find upgrade: parts 1000 + 2 x 20 + 3 x 10 = 1070, food 40 + 10 = 50, water 40 + 20 = 60,
    // materials 40 + 50 = 90.
    const std::vector<Case> cases = {
        {{0, 1}, 0, 0, 0, 0, 0, {"0%", "0%", "0%", "0%"}},
        {{2, 4}, 0, 0, 0, 0, 0, {"400%", "0%", "0%", "0%"}},
        {{4, 4, 4, 4}, 0, 0, 0, 0, 0, {"1000%", "0%", "0%", "0%"}},
        {{4, 4, 4, 4}, 2, 3, 1, 2, 5, {"1070%", "50%", "60%", "90%"}},
    };
    Open();
    for (const Case& c : cases) {
        Grades(c.grades);
        world().LevelCar(c.car);
        world().LevelFindParts(c.parts);
        world().LevelFindFood(c.food);
        world().LevelFindWater(c.water);
        world().LevelFindWood(c.wood);
        // Refills the tab in place, so the panel need not be closed and reopened for each row.
        tab(0).SetData();
        for (std::size_t i = 0; i < 4; ++i) {
            // The four bonuses are texts 4 to 7 of the first tab.
            EXPECT_EQ(TextOf(tab(0), 4 + i), c.expected[i])
                << c.grades.size() << " survivors, text " << 4 + i;
        }
    }
    // Shown again, a tab fills afresh: the nights left to the next level.
    world().groupInfo.totalCount_Nextlevel = 5;
    // Two of five nights done: 5 - 2 = 3 left, and the slider stands at 2 / 5 = 0.4. No frame runs
    // between the reopening and the checks, so the texts must be filled during the opening itself.
    world().groupInfo.count_Nextlevel = 2;
    lobby().panelSurvivorGroup->SetActive(false);
    lobby().OpenSurvivorGroup();
    EXPECT_EQ(ParameterOf(tab(0), 2, "day"), "3");
    EXPECT_EQ(panel().groupInfo->textDayInfo->text(), "2/5");
    EXPECT_FLOAT_EQ(panel().groupInfo->sliderExp->value(), 0.4f);
}

TEST_F(GroupPanelTest, EachHelpPopupShowsItsTermsOnTheBackKeyListAndAnotherCountKeepsTheTexts) {
    Open();
    driver().Run(30);
    // Title and text for each number that ClickHelpPopup takes, 0 to 5. The order is not that of
    // the bonuses in the tab: parts come last here.
    const std::vector<std::pair<std::string, std::string>> help = {
        {"캠프 레벨", "캠프 레벨 도움말"},
        {"획득 경험치 보너스", "경험치 획득량 보너스 도움말"},
        {"식량 획득량 보너스", "식량 획득량 보너스 도움말"},
        {"식수 획득량 보너스", "식수 획득량 보너스 도움말"},
        {"자재 획득량 보너스", "자재 획득량 보너스 도움말"},
        {"파츠 획득량 보너스", "파츠 획득량 보너스 도움말"},
    };
    for (int count = 0; count < 6; ++count) {
        SoundsSince();
        // Emptied so that the one entry found below can only be this popup's.
        popups().objPopups().clear();
        panel().ClickHelpPopup(count);
        // Twelve frames are enough for the popup to fade in and grow, so opacity and scale must
        // both have reached 1.
        driver().Run(12);
        EXPECT_EQ(panel().helpPopupTitle->text(), help[static_cast<std::size_t>(count)].first);
        EXPECT_EQ(panel().helpPopupInfo->text(), help[static_cast<std::size_t>(count)].second);
        EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_in"});
        EXPECT_TRUE(panel().helpPopupDim->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(panel().helpPopupDim->alpha(), 1.f);
        EXPECT_FLOAT_EQ(panel().helpPopups->transform().localScale().x, 1.f);
        ASSERT_EQ(popups().objPopups().size(), 1u);
        // The list must hold the dimmed backdrop, which is the object that is shown and hidden,
        // not the popup box inside it.
        EXPECT_EQ(popups().objPopups()[0].get(), &panel().helpPopupDim->gameObject());
        // No frame runs after the closing, so the backdrop must be hidden and opacity and scale
        // back at 0 at once, ready for the next opening to grow from.
        panel().CloseHelpPopup();
        EXPECT_FALSE(panel().helpPopupDim->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(panel().helpPopupDim->alpha(), 0.f);
        EXPECT_FLOAT_EQ(panel().helpPopups->transform().localScale().x, 0.f);
    }
    // 7 has no help of its own. The popup still opens, but it keeps the texts of number 5 from the
    // last round and plays no sound. The empty list also shows that the closing before it was
    // silent.
    panel().ClickHelpPopup(7);
    driver().Run(12);
    EXPECT_EQ(panel().helpPopupTitle->text(), help[5].first);
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{});
    EXPECT_TRUE(panel().helpPopupDim->gameObject().activeSelf());
}

TEST_F(GroupPanelTest, TheAccountsIdIsShownAndCopiedAndTheToastWaitsForTheClipboard) {
    StartFramework();
    Open();
    EXPECT_EQ(panel().textId->text(), "scripted-uid");
    SoundsSince();
    ASSERT_TRUE(driver().Press("Canvas_Panels/PanelSurvivorGroup/panels/groupPanel/groupInfo/btnCopyID"));
    // The toast is not expected in the frame of the press: it waits for the clipboard, which gets
    // two frames here.
    driver().Run(2);
    EXPECT_EQ(driver().engine().System<platform::Clipboard>().text(), "scripted-uid");
    EXPECT_EQ(MiddleToast(), PanelPlayerGroup::kCopiedTerm);
    // Only the first sound is compared, so whatever plays after the press's own sound does not
    // matter.
    EXPECT_EQ(SoundsSince().front(), "common_btn_action");
}

TEST_F(GroupPanelTest, WithoutTheFrameworkNoIdShowsAndNothingIsCopiedOrToasted) {
    Open();
    EXPECT_EQ(panel().textId->text(), "");
    // Called directly, not through the button. With no account to ask, the click must end quietly
    // and leave no toast that claims a copy.
    panel().ClickCopyID();
    driver().Run(2);
    EXPECT_NE(MiddleToast(), PanelPlayerGroup::kCopiedTerm);
}

TEST_F(GroupPanelTest, TheRenameViewSlidesInOnceAndTheBackButtonReturnsBeforeItCloses) {
    Open();
    SoundsSince();
    platform::GameObject& rename = panel().chageNamePopup->gameObject();
    ASSERT_TRUE(driver().Press("Canvas_Panels/PanelSurvivorGroup/btnChange"));
    driver().Run(3);
    // Pressed again three frames into the slide. The second press must be ignored, so both
    // together make one sound.
    ASSERT_TRUE(driver().Press("Canvas_Panels/PanelSurvivorGroup/btnChange"));
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_option"});
    EXPECT_TRUE(rename.activeSelf());
    driver().Run(15);
    EXPECT_FLOAT_EQ(panel().panels->transform().localPosition().x, PanelSurvivorGroup::kRenameX);
    // The slide is over after the fifteen frames. The group's view is switched off by then, not
    // merely moved out of sight.
    EXPECT_FALSE(panel().groupPanel->activeSelf());
    EXPECT_EQ(panel().barTitle->text(), PanelSurvivorGroup::kRenameTitle);
    const camp::PanelChangeGroupName& view = *rename.GetComponent<camp::PanelChangeGroupName>();
    EXPECT_TRUE(view.objFree->activeSelf()) << "the first rename is free";
    EXPECT_FALSE(view.objBullet->activeSelf());

    // The back button has two steps: with the rename view open it only returns to the group's
    // view, and the panel itself stays shown. The next press closes the panel, at once and without
    // a slide.
    ASSERT_TRUE(driver().Press("Canvas_Panels/PanelSurvivorGroup/btnBack"));
    driver().Run(15);
    EXPECT_FALSE(panel().isNameChangeOn);
    EXPECT_FALSE(rename.activeSelf());
    EXPECT_FLOAT_EQ(panel().panels->transform().localPosition().x, 0.f);
    EXPECT_EQ(panel().barTitle->text(), PanelSurvivorGroup::kGroupTitle);
    EXPECT_TRUE(lobby().panelSurvivorGroup->activeSelf());
    ASSERT_TRUE(driver().Press("Canvas_Panels/PanelSurvivorGroup/btnBack"));
    EXPECT_FALSE(lobby().panelSurvivorGroup->activeSelf());
}

}  // namespace
}  // namespace campz::test
