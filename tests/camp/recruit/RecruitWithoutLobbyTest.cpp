/*
 * Runs the recruit panel on its own root with no lobby around it, to check that a shortage of
 * bullets is still reported by a toast and a warning sound. One test takes the panel through both
 * places where bullets are spent, the search and the hire of the bullet candidate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/recruit/PanelSearch.h"
#include "camp/recruit/PanelSearch_PlayerInfo.h"
#include "camp/recruit/RecruitLayout.h"
#include "game_state/util/Prefs2.h"
#include "tests/support/CampFixture.h"

namespace campz::test {
namespace {

class RecruitWithoutLobbyTest : public CampFixture {
protected:
    // The layout is built before the root is activated, so the panel becomes active with its
    // children and components in place. Each call builds again, so a test should call it once and
    // keep the reference.
    camp::PanelSearch& Panel() {
        platform::GameObject& root = Root("PanelSearch");
        RecruitLayout::BuildPanel(root);
        root.SetActive(true);
        return *root.GetComponent<camp::PanelSearch>();
    }
};

TEST_F(RecruitWithoutLobbyTest, ShortBulletsWithoutALobbyGiveTheBottomWarningToast) {
    // Uses up the free search before the panel exists. Otherwise 99 bullets would be enough and no
    // shortage would arise.
    Prefs2::SetBool(camp::PanelSearch::kPlayerSearchKey, true);
    world().CountBullet(99);
    camp::PanelSearch& panel = Panel();
    ClearSounds();
    panel.Search();
    EXPECT_EQ(BottomToastText(), "강화 총알이 부족합니다.");
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"common_sfx_tooltip_warning"}));
    EXPECT_EQ(world().CountBullet(), 99);
    EXPECT_TRUE(world().listSearchPlayer.empty());

    // The same shortage on a bullet-priced hire.
    world().CountBullet(100);
    panel.Search();
    // 200 frames outlast the 2.7 s reveal, about 162 frames, so the slots can be clicked. The
    // search has taken all 100 bullets, which leaves none for slot 5's price.
    for (int frame = 0; frame < 200; ++frame) {
        engine().Step();
    }
    ASSERT_EQ(world().listSearchPlayer.size(), 6u);
    EXPECT_EQ(world().CountBullet(), 0);
    camp::PanelSearch_PlayerInfo& popup = *panel.panelDetailInfo;
    panel._PanelSearchSlot[5]->ClickPlayerItem();
    ClearSounds();
    popup.ClickBuyPlayer();
    EXPECT_FALSE(popup.objPopup->activeSelf());
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"common_sfx_tooltip_warning"}));
    EXPECT_EQ(BottomToastText(), "강화 총알이 부족합니다.");
}

}  // namespace
}  // namespace campz::test
