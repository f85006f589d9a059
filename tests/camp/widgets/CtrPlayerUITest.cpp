/*
 * Checks how CtrPlayerUI dresses a survivor's figure. SetPlaySkin shows a given table row and
 * SetPlaySkin_Random draws one, either as an upper and a lower skeleton or, in image mode, as a
 * single picture. The random draws are queued by the test, so that their results and bounds can be
 * checked.
 */
#include "camp/widgets/CtrPlayerUI.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game_state/screens/ICtrPlayerUI.h"
#include "platform/scene/Object.h"
#include "tables/character.h"
#include "tests/support/CampFixture.h"

namespace {

class SurvivorFigure : public campz::test::CampFixture {
protected:
    CtrPlayerUI& NewFigure() {
        platform::GameObject* copy = platform::Object::Instantiate(ICtrPlayerUI::kTemplate, &Root());
        return *copy->GetComponent<CtrPlayerUI>();
    }

    static const characterRow& Row(int32_t id) {
        return character::Instance().Rows[static_cast<std::size_t>(id)];
    }

    static int32_t FirstOfWeaponType(int32_t type) {
        for (const characterRow& row : character::Instance().Rows) {
            if (row._weapon_type == type) {
                return row._id;
            }
        }
        // No row has this weapon type; the caller checks for it before using the id as an index.
        return -1;
    }

    // Gives an empty string both when nothing plays and when the animation does not loop, so a
    // matching name also proves the loop.
    static std::string Idle(const CtrPlayerUI& figure) {
        const platform::TrackEntry* entry = figure.upper->GetCurrent(0);
        return entry != nullptr && entry->loop() ? entry->animationName() : "";
    }
};

// The shipped survivors wear one look before and after promotion; this gives one a second look while it
// lives.
class PromotedLook {
public:
    // Changes the shared character table itself. The destructor puts the old look back even when a
    // failed assertion ends the test early, so later tests see the shipped rows.
    PromotedLook(int32_t id, std::string look)
        : row_(character::Instance().Rows[static_cast<std::size_t>(id)]), kept_(row_._skin_upgrade) {
        row_._skin_upgrade = std::move(look);
    }
    ~PromotedLook() { row_._skin_upgrade = kept_; }
    PromotedLook(const PromotedLook&) = delete;
    PromotedLook& operator=(const PromotedLook&) = delete;

private:
    // Must stay declared before kept_: members are initialised in this order, and kept_ reads its
    // value through row_.
    characterRow& row_;
    std::string kept_;
};

TEST_F(SurvivorFigure, BothHalvesWearTheSkinAndTheUpperLoopsTheIdleOfItsWeapon) {
    CtrPlayerUI& figure = NewFigure();
    for (int32_t type = 0; type < 4; ++type) {
        const int32_t id = FirstOfWeaponType(type);
        ASSERT_GE(id, 0) << type;
        // The figure is reused for all four weapon types, so resets are counted from here. The
        // lower half is held to the same number, which also requires both halves to have been
        // reset equally often.
        const int resetsBefore = figure.upper->setupPoseResets();
        figure.SetPlaySkin(id);
        const std::string idle = type == 0 ? "Cha_Default_Pistol" : "Cha_Default";
        EXPECT_EQ(figure.upper->skin(), Row(id)._skin) << type;
        EXPECT_EQ(figure.lower->skin(), Row(id)._skin) << type;
        EXPECT_EQ(figure.upper->setupPoseResets(), resetsBefore + 1);
        EXPECT_EQ(figure.lower->setupPoseResets(), resetsBefore + 1);
        EXPECT_EQ(Idle(figure), idle) << type;
        // The starting animation is set along with the one now playing, while the lower half only
        // wears the skin and plays nothing.
        EXPECT_EQ(figure.upper->startingAnimation, idle);
        EXPECT_TRUE(figure.upper->startingLoop);
        EXPECT_EQ(figure.lower->GetCurrent(0), nullptr);
    }
    EXPECT_EQ(figure.imgPlayer->sprite(), "");
}

TEST_F(SurvivorFigure, ImageModeShowsThePictureOfTheSkinIndexOnly) {
    CtrPlayerUI& figure = NewFigure();
    figure.bImageMode = true;
    figure.SetPlaySkin(2);
    EXPECT_EQ(figure.imgPlayer->sprite(), "survivor_image_" + std::to_string(Row(2)._skin_index));
    // In image mode both skeletons are left alone; the upper has no skin and no animation.
    EXPECT_EQ(figure.upper->skin(), "");
    EXPECT_EQ(figure.upper->GetCurrent(0), nullptr);

    random->QueueRangeInt({7});
    figure.SetPlaySkin_Random();
    EXPECT_EQ(figure.imgPlayer->sprite(), "survivor_image_" + std::to_string(Row(7)._skin_index));
    // An empty queue proves that the row came from the queued 7.
    EXPECT_EQ(random->pending(), 0u);
}

TEST_F(SurvivorFigure, TheRandomFigureDrawsARowAndItsPromotedLookFromHalfOn) {
    const PromotedLook look(5, "promoted");
    CtrPlayerUI& figure = NewFigure();
    // Two draws on either side of the limit: 0.49 keeps the base look and exactly 0.5 already
    // gives the promoted one.
    const std::pair<float, std::string> draws[] = {{0.49f, Row(5)._skin}, {0.5f, "promoted"}};
    for (const auto& [draw, skin] : draws) {
        // Forgets the bounds of the previous pass, so that the check below sees a single draw. Its
        // upper bound of 88 is exclusive, as the last row is 87.
        random->ClearBounds();
        random->QueueRangeInt({5});
        random->QueueValue01({draw});
        figure.SetPlaySkin_Random();
        EXPECT_EQ(random->intBounds, (std::vector<std::pair<int32_t, int32_t>>{{0, 88}}));
        EXPECT_EQ(figure.upper->skin(), skin) << draw;
        EXPECT_EQ(figure.lower->skin(), skin) << draw;
        EXPECT_EQ(Idle(figure), Row(5)._weapon_type == 0 ? "Cha_Default_Pistol" : "Cha_Default");
    }
    // The cards show the base look at every grade.
    figure.SetPlaySkin(5);
    EXPECT_EQ(figure.upper->skin(), Row(5)._skin);
}

}  // namespace
