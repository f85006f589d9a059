/*
 * Checks how CtrPlayerCard shows a survivor, filled either from a player's record by SetPlayerData
 * or from a table row by SetPlayerSkinData. John builds the records, NewCard makes a card from the
 * template, and Face takes a copy of what the card shows, so that a call that should change
 * nothing, or just some parts, can be compared with the state before it. One test puts a card
 * together by hand to see it work with parts missing.
 */
#include "camp/widgets/CtrPlayerCard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_state/records/PlayerInfo.h"
#include "game_state/screens/ICtrPlayerCard.h"
#include "game_state/util/Constants.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "tables/character.h"
#include "tests/support/CampFixture.h"

namespace {

using platform::Color;

// What a card shows, to compare a card before and after a call.
struct CardFace {
    int32_t indexPlayer;
    Color colorCard;
    std::string name;
    Color nameColor;
    std::vector<bool> stars;
    std::string background;
    std::string rank;
    std::string weapon;
    std::string damage;
    std::string skin;
    // The defaulted comparison takes in every field, so a field added here is compared as soon as
    // Face fills it.
    bool operator==(const CardFace&) const = default;
};

class SurvivorCard : public campz::test::CampFixture {
protected:
    CtrPlayerCard& NewCard() {
        platform::GameObject* copy = platform::Object::Instantiate(ICtrPlayerCard::kTemplate, &Root());
        return *copy->GetComponent<CtrPlayerCard>();
    }

    static CardFace Face(const CtrPlayerCard& card) {
        // The values are matched to CardFace by position, so their order must follow the struct;
        // the empty braces hold the place of the stars, filled below. The card's parts are used
        // without a null check, so this is for cards from the template and not for the bare one.
        CardFace face{card.indexPlayer,
                      card.colorCard,
                      card.textPlayerName->text(),
                      card.textPlayerName->color(),
                      {},
                      card.imgBG->sprite(),
                      card.imgRank->sprite(),
                      card.imgWeapon->sprite(),
                      card.textDamage->text(),
                      card.ctrPlayerUI->upper->skin()};
        for (const auto& star : card.imgStars) {
            face.stars.push_back(star->gameObject().activeSelf());
        }
        return face;
    }

    static int ShownStars(const CtrPlayerCard& card) {
        int shown = 0;
        for (const auto& star : card.imgStars) {
            shown += star->gameObject().activeSelf() ? 1 : 0;
        }
        return shown;
    }

    // John: character 1, tier 3, a rifle (weapon type 2), skin "S2".
    static PlayerInfo John(int32_t tier, int32_t grade) {
        PlayerInfo info;
        info.playerID = 1;
        info.playerTier = tier;
        info.playerGrade = grade;
        info.index = 3;
        // With grade 2 this gives the 3,750 expected below: 12.5 becomes 1250, and the grade
        // triples it.
        info.weaponDamage = 12.5f;
        return info;
    }
};

TEST_F(SurvivorCard, ATierBelowOneShowsAndIsKeptAsTierOne) {
    CtrPlayerCard& card = NewCard();
    PlayerInfo info = John(0, 2);
    card.SetPlayerData(info);

    // SetPlayerData takes the record by reference and writes the raised tier back into it, so the
    // caller's copy changes from 0 to 1.
    EXPECT_EQ(info.playerTier, 1);
    // Tiers count from 1 and the colours from 0, so tier 1 takes entry 0.
    const Color rookie = Constants::COLOR_GRADE[0];
    EXPECT_EQ(card.colorCard, rookie);
    EXPECT_EQ(card.indexPlayer, 3);
    EXPECT_EQ(card.weaponType, 2);
    EXPECT_EQ(card.imgBG->sprite(), "survivor_card_bg_1");
    EXPECT_EQ(card.textPlayerName->text(), "John");
    EXPECT_EQ(card.textPlayerName->color(), Color::white());
    EXPECT_EQ(ShownStars(card), 3);
    // The icons are tinted and sized to their pictures.
    for (const platform::Image* icon : {card.imgRank.get(), card.imgWeapon.get()}) {
        EXPECT_EQ(icon->color(), rookie);
        // The size has to be taken after the picture is set; taken earlier, nativeSizeSprite would
        // still name the previous picture.
        EXPECT_EQ(icon->nativeSizeSprite(), icon->sprite());
    }
    EXPECT_EQ(card.imgRank->sprite(), "survivor_rank_1");
    EXPECT_EQ(card.imgWeapon->sprite(), "survivor_weapon_2");
    EXPECT_EQ(card.textDamage->text(), info.GetPlayerDamageString());
    EXPECT_EQ(card.textDamage->text(), "3,750");  // 1250 at grade 2, times 3
    EXPECT_EQ(card.textDamage->color(), rookie);
    EXPECT_EQ(card.ctrPlayerUI->upper->skin(), "S2");
}

TEST_F(SurvivorCard, TiersTakeTheirColourAndPicturesAndGradesShowOneStarMore) {
    CtrPlayerCard& card = NewCard();
    for (int32_t tier = 1; tier <= 5; ++tier) {
        // Grade runs one behind tier, so the number of stars, grade plus one, equals the tier:
        // tier 4 has grade 3 and shows four stars.
        PlayerInfo info = John(tier, tier - 1);
        card.SetPlayerData(info);
        EXPECT_EQ(card.colorCard, Constants::COLOR_GRADE[static_cast<std::size_t>(tier - 1)]) << tier;
        EXPECT_EQ(card.imgBG->sprite(), "survivor_card_bg_" + std::to_string(tier));
        EXPECT_EQ(card.imgRank->sprite(), "survivor_rank_" + std::to_string(tier));
        EXPECT_EQ(ShownStars(card), tier) << "grade " << tier - 1;
    }
    // A tier beyond the table (a damaged save) shows as the highest and is left in the record.
    PlayerInfo beyond = John(9, 0);
    card.SetPlayerData(beyond);
    EXPECT_EQ(card.colorCard, Constants::COLOR_LEGEND);
    EXPECT_EQ(card.imgRank->sprite(), "survivor_rank_5");
    // Unlike a tier below one, which is corrected in the record, a tier that is too high is
    // limited for display alone.
    EXPECT_EQ(beyond.playerTier, 9);
}

TEST_F(SurvivorCard, AnEmptyEntryOrAnUnknownSurvivorLeavesTheCardAsItWas) {
    CtrPlayerCard& card = NewCard();
    PlayerInfo shown = John(3, 1);
    card.SetPlayerData(shown);
    const CardFace before = Face(card);

    platform::LogCapture log;
    // An id of -1 marks an empty entry. The table's ids run from 0 to 87, so 88 is the first one
    // past its end and 5000 is far outside.
    for (const int32_t id : {-1, 88, 5000}) {
        // Tier 0 and grade 4 are chosen to give a careless call away: the tier would be raised to
        // 1 in the record and five stars would light up.
        PlayerInfo other = John(0, 4);
        other.playerID = id;
        other.index = 9;
        card.SetPlayerData(other);
        EXPECT_EQ(Face(card), before) << id;
        EXPECT_EQ(other.playerTier, 0) << id;
    }
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 2u);  // the unknown ids, not the empty entry
}

TEST_F(SurvivorCard, ACardWithoutItsOptionalPartsStillSetsTheNameAndStars) {
    // Built by hand with a name and five stars; the pictures, the damage text and the figure stay
    // unset, and SetPlayerData has to pass over them.
    platform::GameObject& root = Root("bare card");
    CtrPlayerCard& card = root.AddComponent<CtrPlayerCard>();
    platform::Text& name = platform::GameObject::Create("name", &root).AddComponent<platform::Text>();
    // Starts black so that the white expected below can only come from the call.
    name.color(Color::black());
    card.textPlayerName = name;
    for (int k = 0; k < 5; ++k) {
        card.imgStars.push_back(
            platform::GameObject::Create("star" + std::to_string(k), &root).AddComponent<platform::Image>());
    }
    PlayerInfo info = John(3, 0);
    card.SetPlayerData(info);
    EXPECT_EQ(name.text(), "John");
    EXPECT_EQ(name.color(), Color::white());
    EXPECT_EQ(ShownStars(card), 1);
    EXPECT_EQ(card.colorCard, Constants::COLOR_HERO);
}

TEST_F(SurvivorCard, ATableSurvivorSetsNameColourFigureAndIconsAndLeavesTheRest) {
    CtrPlayerCard& card = NewCard();
    PlayerInfo info = John(3, 0);
    card.SetPlayerData(info);
    // SetPlayerData has just made the name white. Black shows whether SetPlayerSkinData leaves the
    // colour alone.
    card.textPlayerName->color(Color::black());
    const CardFace before = Face(card);

    int32_t legend = -1;
    for (const characterRow& row : character::Instance().Rows) {
        // Tier 5 and weapon type 0 both differ from John's tier 3 and type 2, so each picture has
        // to change for the checks to pass.
        if (row._tier == 5 && row._weapon_type == 0) {
            legend = row._id;
            break;
        }
    }
    ASSERT_GE(legend, 0);
    // Uses the id as an index, which relies on the table keeping its rows in id order.
    const characterRow& row = character::Instance().Rows[static_cast<std::size_t>(legend)];
    card.SetPlayerSkinData(legend);

    EXPECT_EQ(card.textPlayerName->text(), row._name);  // no English text: the term itself
    EXPECT_EQ(card.colorCard, Constants::COLOR_LEGEND);
    EXPECT_EQ(card.weaponType, 0);
    EXPECT_EQ(card.imgBG->sprite(), "survivor_card_bg_5");
    EXPECT_EQ(card.imgRank->sprite(), "survivor_rank_5");
    EXPECT_EQ(card.imgWeapon->sprite(), "survivor_weapon_0");
    EXPECT_EQ(card.imgWeapon->color(), Constants::COLOR_LEGEND);
    EXPECT_EQ(card.ctrPlayerUI->upper->skin(), row._skin);
    // Kept: the name's colour, the stars, the damage and the index.
    const CardFace after = Face(card);
    EXPECT_EQ(after.nameColor, Color::black());
    EXPECT_EQ(after.stars, before.stars);
    EXPECT_EQ(after.damage, before.damage);
    EXPECT_EQ(after.indexPlayer, before.indexPlayer);
}

}  // namespace
