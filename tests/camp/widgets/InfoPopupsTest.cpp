/*
 * Drives the item info popup and the building help popups inside an opened lobby and checks their
 * texts, pictures, sounds and growth. The fixture puts one item popup under the lobby's panel
 * canvas, and Guide builds a help button there by hand. The popups grow as the driver runs steps,
 * so the tests read a scale right after a call, part of the way, and again after 10 steps.
 * SoundsSince is called once before an action so that the next call holds the sounds of that
 * action alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "camp/widgets/CtrBuildingGuide.h"
#include "camp/widgets/InfoPopupLayout.h"
#include "camp/widgets/PopupAnim.h"
#include "camp/widgets/PopupItemInfo.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Localization.h"
#include "tests/support/CampFixture.h"

namespace campz::test {
namespace {

class InfoPopupsTest : public CampLobbyFixture {
protected:
    void SetUp() override {
        // The lobby comes first because its panel canvas is the parent of the popup copy.
        OpenLobby();
        platform::GameObject* copy =
            platform::Object::Instantiate(InfoPopupLayout::kItemInfo, lobby().canvasPanels.get());
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs with info still null.
        ASSERT_NE(copy, nullptr);
        info = copy->GetComponent<PopupItemInfo>();
    }

    float DimAlpha() { return info->blackDim->alpha(); }
    float BodyScale() { return info->popup->transform().localScale().x; }

    // A building guide on a button of the panel canvas.
    CtrBuildingGuide& Guide(InfoButtonType type) {
        platform::GameObject& object = platform::GameObject::Create("guide", lobby().canvasPanels.get());
        // The object stays inactive until its button and type are in place, so nothing that runs
        // on activation meets a half-built guide.
        object.SetActive(false);
        object.transform().sizeDelta({80.f, 80.f});
        object.AddComponent<platform::Image>();
        object.AddComponent<platform::Button>();
        CtrBuildingGuide& guide = object.AddComponent<CtrBuildingGuide>();
        guide.buttonType = type;
        object.SetActive(true);
        return guide;
    }

    PopupItemInfo* info = nullptr;
};

TEST_F(InfoPopupsTest, EachBattleItemFillsItsEffectAtItsLevel) {
    struct Case {
        int id;
        // A pointer to the World setter of this item's level, so that one loop can set a different
        // level for each row.
        void (World::*level)(int32_t);
        int value;
        // The one key and text the description must hold, or nullopt when it must hold none.
        std::optional<std::pair<std::string, std::string>> parameter;
    };
    // Item 202 appears at two levels to show that the text follows the level: 0 gives 10 and 1
    // gives 15. Items 207 and 999 expect no parameter at all.
    const Case cases[] = {
        {201, &World::LevelArmor, 0, {{"value", "1"}}},
        {202, &World::LevelBomb, 0, {{"rate02", "10"}}},
        {202, &World::LevelBomb, 1, {{"rate02", "15"}}},
        {203, &World::LevelKnife, 0, {{"value", "2"}}},
        {204, &World::LevelCan, 2, {{"rate", "90"}}},
        {205, &World::LevelCompensator, 1, {{"rate", "200"}}},
        {206, &World::LevelMagazine, 4, {{"rate", "70"}}},
        {207, &World::LevelScope, 3, std::nullopt},
        {208, &World::LevelGrip, 3, {{"rate", "8"}}},
        {999, &World::LevelGrip, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        info->ShowInfo(201);  // leaves a parameter behind
        (world().*c.level)(c.value);
        info->ShowInfo(c.id);
        const platform::LocalizationParams& parameters = info->textinfo->parameters();
        if (c.parameter.has_value()) {
            // The count catches leftovers: item 201 has just set "value", so item 202 must end
            // with "rate02" alone, not with both.
            ASSERT_EQ(parameters.size(), 1u) << c.id;
            EXPECT_EQ(info->textinfo->parameter(c.parameter->first), c.parameter->second) << c.id;
        } else {
            EXPECT_TRUE(parameters.empty()) << c.id;
        }
    }
}

TEST_F(InfoPopupsTest, TheItemPictureShowsAtItsOwnSizeOrNoneWhenThereIsNoPicture) {
    info->ShowInfo(203);
    EXPECT_EQ(info->imageItem->sprite(), "Resource_item_203");
    EXPECT_EQ(info->imageItem->nativeSizeSprite(), "Resource_item_203");
    info->ShowInfo(777);
    EXPECT_EQ(info->imageItem->sprite(), "");
    EXPECT_TRUE(info->gameObject().activeSelf()) << "shown without a picture";

    // The lookup goes by name, wherever the match stands in the list; an unknown name and an empty
    // list both give nullopt.
    const std::vector<platform::Sprite> sprites = {{"a"}, {"Resource_item_1"}, {"a"}};
    EXPECT_EQ(PopupItemInfo::GetSprite(sprites, "Resource_item_1"), platform::Sprite{"Resource_item_1"});
    EXPECT_EQ(PopupItemInfo::GetSprite(sprites, "b"), std::nullopt);
    EXPECT_EQ(PopupItemInfo::GetSprite({}, "a"), std::nullopt);
}

TEST_F(InfoPopupsTest, ShowingGrowsThePopupInAndListsItForTheBackKeyAndHidingResetsAtOnce) {
    EXPECT_FALSE(info->gameObject().activeSelf());
    // The result is dropped on purpose: it clears the sounds played so far, so the next call holds
    // those of ShowInfo alone.
    SoundsSince();
    info->ShowInfo(201);
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_option"});
    EXPECT_TRUE(info->gameObject().activeSelf());
    EXPECT_EQ(popups().objPopups().back().get(), &info->gameObject());
    EXPECT_EQ(DimAlpha(), 0.f);
    EXPECT_EQ(BodyScale(), 0.f);
    // Growth takes at most 10 steps: after 4 it is under way, and the 6 below bring it to exactly
    // 1.
    driver().Run(4);
    EXPECT_GT(BodyScale(), 0.f);
    EXPECT_GT(DimAlpha(), 0.f);
    driver().Run(6);
    EXPECT_EQ(BodyScale(), 1.f);
    EXPECT_EQ(DimAlpha(), 1.f);

    // Hiding after 3 steps stops the growth midway, the case where a leftover animation could
    // still write to the scale and the dim.
    info->ShowInfo(202);
    driver().Run(3);
    info->HideInfo();
    EXPECT_FALSE(info->gameObject().activeSelf());
    EXPECT_EQ(BodyScale(), 0.f);
    EXPECT_EQ(DimAlpha(), 0.f);
    // Activating the object directly, without ShowInfo, would let a merely paused growth run on;
    // 10 steps would be enough for it to finish.
    info->gameObject().SetActive(true);
    driver().Run(10);
    EXPECT_EQ(BodyScale(), 0.f) << "the stopped growth does not go on";

    info->ShowInfo(203);
    driver().Run(10);
    info->gameObject().SetActive(false);  // as the back key hides it
    // HideInfo was bypassed while the popup stood at full size, so a new show must start from 0
    // without relying on HideInfo's reset.
    info->ShowInfo(203);
    EXPECT_EQ(BodyScale(), 0.f);
    driver().Run(10);
    EXPECT_EQ(BodyScale(), 1.f);
}

TEST_F(InfoPopupsTest, TheNameIsTranslatedAndTheDescriptionIsTheNameTermAndItsWord) {
    platform::Localization& texts = driver().engine().System<platform::Localization>();
    texts.AddText(texts.currentLanguage(), "방탄복", "Armor");
    info->SetText("방탄복");
    EXPECT_EQ(info->textItemname->text(), "Armor");
    // The description's term is built from the untranslated name, so it stays "방탄복 설명" although
    // the name itself now shows as "Armor".
    EXPECT_EQ(info->textinfo->term(), "방탄복 설명");
}

TEST_F(InfoPopupsTest, AGuideOpensItsHelpPopupAtTheOriginWithoutAParentAndGrowsItIn) {
    struct Case {
        InfoButtonType type;
        const char* title;
    };
    for (const Case& c :
         {Case{InfoButtonType::watertank, "물탱크"}, Case{InfoButtonType::foodtank, "식량창고"},
          Case{InfoButtonType::fence, "방어벽"}}) {
        CtrBuildingGuide& guide = Guide(c.type);
        SoundsSince();
        ASSERT_TRUE(guide.gameObject().GetComponent<platform::Button>()->Press());
        EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_in"});
        const std::vector<PopupAnim*> grown = platform::Object::FindObjectsByType<PopupAnim>();
        // Exactly one is found because the previous round of the loop closed its popup and stepped
        // the driver; a popup left open would make this 2.
        ASSERT_EQ(grown.size(), 1u);
        platform::GameObject& body = grown.front()->gameObject();
        // The animation sits on the body, while the popup's root is the body's parent, so the
        // parent and position checks go one level up.
        platform::GameObject& root = *body.parent();
        EXPECT_EQ(root.parent(), nullptr);
        EXPECT_EQ(root.transform().position(), (platform::Vector3{0.f, 0.f, 0.f}));
        EXPECT_EQ(body.FindChild("textTitle")->GetComponent<platform::LocalizedText>()->term(), c.title);
        EXPECT_EQ(body.transform().localScale().x, 0.f);
        driver().Run(10);
        EXPECT_EQ(body.transform().localScale().x, 1.f);

        body.SetActive(false);
        // Deactivating the body is enough to reset it to 0, and activating it grows it again from
        // there without another press.
        EXPECT_EQ(body.transform().localScale().x, 0.f);
        body.SetActive(true);
        driver().Run(4);
        EXPECT_GT(body.transform().localScale().x, 0.f);
        EXPECT_LT(body.transform().localScale().x, 1.f);
        driver().Run(6);
        EXPECT_EQ(body.transform().localScale().x, 1.f);

        ASSERT_TRUE(body.FindChild("btnClose")->GetComponent<platform::Button>()->Press());
        // The step gives the removal time to take effect before the search for leftovers.
        driver().Step();
        EXPECT_TRUE(platform::Object::FindObjectsByType<PopupAnim>().empty());
    }
}

TEST_F(InfoPopupsTest, AGuideOfNoTypePlaysNothingAndOpensNothing) {
    CtrBuildingGuide& guide = Guide(InfoButtonType::none);
    SoundsSince();
    guide.gameObject().GetComponent<platform::Button>()->Press();
    guide.ClickInfo();
    // A number cast into the enum must end like none: no sound and no popup.
    guide.buttonType = static_cast<InfoButtonType>(9);
    guide.ClickInfo();
    // A step is run first so that a popup that turns up late would be found too.
    driver().Step();
    EXPECT_TRUE(SoundsSince().empty());
    EXPECT_TRUE(platform::Object::FindObjectsByType<PopupAnim>().empty());
}

}  // namespace
}  // namespace campz::test
