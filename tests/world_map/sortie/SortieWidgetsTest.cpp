/*
 * Checks three sortie widgets on their own: the reward preview, the survivor summary and the slide
 * motion. Make puts a templated widget on the canvas that the base fixture has built, the test
 * drives it through its setters, and the expectations read back sprites, colours, texts and
 * positions. The survivor figure is replaced by a recorder, so a test can see which skins the
 * summary asked for and in what order. The first summary and the slide need frames to run before
 * their results can be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_state/screens/ICtrPlayerUI.h"
#include "game_state/util/Constants.h"
#include "platform/scene/Object.h"
#include "tests/world_map/sortie/SortieFixture.h"
#include "world_map/sortie/PanelMapDetailAnimation.h"
#include "world_map/sortie/PanelMapDetail_PlayerDetail.h"
#include "world_map/sortie/PanelMapDetail_RewardInfo.h"

namespace campz::test {
namespace {

// Takes the survivor figure's place and keeps the requested skins in call order. A random request
// is kept as -1, which sets it apart from the ids used here.
class RecordingFigure : public platform::Behaviour, public ICtrPlayerUI {
public:
    void SetPlaySkin(int32_t id) override { skins.push_back(id); }
    void SetPlaySkin_Random() override { skins.push_back(-1); }
    std::vector<int32_t> skins;
};

class SortieWidgetsTest : public SortieFixture {
protected:
    // The base constructor has already built the sortie panels by now, so this registration serves
    // the widgets that a test instantiates later.
    SortieWidgetsTest() {
        engine().templates().Register(std::string(ICtrPlayerUI::kTemplate), [](platform::GameObject& root) {
            root.AddComponent<RecordingFigure>();
        });
    }
    // The component is dereferenced unchecked, so the key must name a template whose root object
    // carries a W.
    template <class W>
    W& Make(std::string_view key) {
        platform::GameObject& canvas = *platform::GameObject::Find("Canvas_Map");
        return *platform::Object::Instantiate(key, &canvas)->GetComponent<W>();
    }
    // What each slot shows: the picture and its scale, or "-" for the empty view.
    static std::vector<std::string> Shown(const PanelMapDetail_RewardInfo& info) {
        std::vector<std::string> shown;
        for (const platform::Ref<PanelMapDetail_RewardItemSlot>& slot : info.rewardItems) {
            // A slot counts as filled only with the empty view off and the filled view on. With
            // both on or both off it reads as "-", so a half-switched slot fails where a picture
            // is expected.
            if (slot->objDisable->activeSelf() || !slot->objEnable->activeSelf()) {
                shown.emplace_back("-");
                continue;
            }
            const float scale = slot->imgItem->gameObject().transform().localScale().x;
            shown.push_back(slot->imgItem->nativeSizeSprite() + (scale < 1.f ? " small" : ""));
        }
        return shown;
    }
};

// One widget goes through all the maps, so SetData must also clear what the map before left: 201
// follows a map with five pictures and must show one, and the unknown 999 follows a map that
// filled all six slots.
TEST_F(SortieWidgetsTest, TheRewardPreviewShowsEachMapsKindsInOrderAndBattleItemsSmaller) {
    PanelMapDetail_RewardInfo& info = Make<PanelMapDetail_RewardInfo>(SortieTemplates::kRewardInfo);
    struct Case {
        int32_t map;
        std::vector<std::string> shown;
    };
    for (const Case& c : {
             Case{305, {"Reward_0", "Reward_1", "Reward_2", "Reward_3", "Reward_5", "-"}},
             Case{201, {"Reward_6", "-", "-", "-", "-", "-"}},
             Case{206, {"Reward_0", "Reward_3", "-", "-", "-", "-"}},
             Case{204, {"Reward_3", "Reward_5", "Reward_7", "Reward_8 small", "-", "-"}},
             Case{306,
                  {"Reward_9 small", "Reward_10 small", "Reward_12 small", "Reward_13 small",
                   "Reward_14 small", "Reward_15 small"}},
             Case{999, {"-", "-", "-", "-", "-", "-"}},
         }) {
        info.SetData(c.map);
        EXPECT_EQ(Shown(info), c.shown) << "map " << c.map;
    }
    // Slot 0 is already empty after map 999, so this checks that kind 16 does not switch it on.
    info.rewardItems[0]->SetItem(16);
    EXPECT_TRUE(info.rewardItems[0]->objDisable->activeSelf()) << "no such kind";
}

TEST_F(SortieWidgetsTest, TheSurvivorSummaryShowsTheCurrentSurvivorFirstThenAnyByTierAndGrade) {
    // Added before the widget is made, so that a current survivor exists when the widget runs its
    // first frame.
    Survivor(2, 0, 2);
    PanelMapDetail_PlayerDetail& detail = Make<PanelMapDetail_PlayerDetail>(SortieTemplates::kPlayerDetail);
    Run(1);
    RecordingFigure& figure = *detail.ctrPlayerUI->GetComponent<RecordingFigure>();
    EXPECT_EQ(figure.skins, std::vector<int32_t>{2});
    EXPECT_EQ(detail.textPlayerName->text(), "리");
    EXPECT_EQ(detail.imgBG.get(), detail.gameObject().GetComponent<platform::Image>());

    // The arguments are the survivor, the grade and the tier. The grade counts from zero, so 2
    // lights three stars, while tier 3 takes the colour at index 2.
    detail.SetPlayData(1, 2, 3);
    EXPECT_EQ(detail.textPlayerName->text(), "존");
    EXPECT_EQ(detail.textPlayerName->color(), Constants::COLOR_GRADE[2]) << "the grade's colour";
    EXPECT_EQ(detail.imgBG->sprite(), "PlayerDetail_BG_2");
    EXPECT_EQ(detail.imageRank->nativeSizeSprite(), "Rank_2");
    EXPECT_EQ(detail.imageRank->color(), Constants::COLOR_GRADE[2]) << "tier 3's colour";
    EXPECT_EQ(detail.imgWeapon->nativeSizeSprite(), "Weapon_2");
    EXPECT_EQ(detail.imgWeapon->color(), Constants::COLOR_GRADE[2]);
    std::vector<bool> stars;
    for (const platform::Ref<platform::GameObject>& star : detail.starFills) {
        stars.push_back(star->activeSelf());
    }
    EXPECT_EQ(stars, (std::vector<bool>{true, true, true, false, false})) << "grade 2 shows three stars";
    EXPECT_EQ(figure.skins.back(), 1);

    detail.SetPlayData(9999, 4, 5);
    EXPECT_EQ(detail.textPlayerName->text(), "존") << "an unknown survivor changes nothing";
    // The two entries are the first frame's skin 2 and the later skin 1; the unknown id added
    // none.
    EXPECT_EQ(figure.skins.size(), 2u);
}

TEST_F(SortieWidgetsTest, TheBorrowedSlideStartsAwayComesInWhenShownAndGoesBackWhenHidden) {
    platform::GameObject& panel =
        platform::GameObject::Create("borrowed", platform::GameObject::Find("Canvas_Map"));
    // Kept inactive while the motion gets its three references, because showing the panel is what
    // starts the slide.
    panel.SetActive(false);
    platform::Image& background = ScreenLayout::Image("background", panel, {100.f, 100.f});
    platform::GameObject& topBar = ScreenLayout::Group("topBar", panel, {100.f, 10.f}, {0.f, 300.f});
    platform::GameObject& content = ScreenLayout::Group("content", panel, {100.f, 100.f});
    PanelMapDetailAnimation& motion = panel.AddComponent<PanelMapDetailAnimation>();
    motion.background = background;
    motion.topBar = topBar;
    motion.content = content;
    // Activation alone puts the parts in their starting places, before a frame runs: the bar goes
    // from its resting 300 to 400, and the content to its away position.
    panel.SetActive(true);
    EXPECT_FLOAT_EQ(content.transform().anchoredPosition().x, MapDetailMotion::kContentAwayX);
    EXPECT_FLOAT_EQ(topBar.transform().anchoredPosition().y, 400.f);
    Run(20);
    EXPECT_FLOAT_EQ(content.transform().anchoredPosition().x, 0.f);
    EXPECT_FLOAT_EQ(topBar.transform().anchoredPosition().y, 300.f);
    EXPECT_FLOAT_EQ(background.alpha(), 1.f);
    // The content leaves on the side opposite to the one it came from, hence the negated distance.
    motion.OutAnimation();
    Run(20);
    EXPECT_FLOAT_EQ(content.transform().anchoredPosition().x, -MapDetailMotion::kContentAwayX);
    // Hiding puts the content back on the entry side and clears the background at once, so the
    // next showing starts from the same state as the first.
    panel.SetActive(false);
    EXPECT_FLOAT_EQ(content.transform().anchoredPosition().x, MapDetailMotion::kContentAwayX);
    EXPECT_FLOAT_EQ(background.alpha(), 0.f);
}

}  // namespace
}  // namespace campz::test
