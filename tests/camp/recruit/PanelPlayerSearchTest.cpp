/*
 * Opens the recruit list from its template and checks how its cards are filled, hired from and
 * replaced. With no candidates stored in the world the list rolls its cards from the scripted
 * random source; otherwise it shows the stored ones in order. The cards are filled on opening, so
 * stored candidates and queued draws have to be in place before Open is called. A hire takes the
 * price, adds a survivor, drops the stored candidate if there is one, and saves, while a refusal
 * leaves the world as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camp/recruit/PanelPlayerSearch.h"
#include "camp/recruit/PanelPlayerSearch_Item.h"
#include "camp/recruit/PanelSearch.h"
#include "camp/widgets/GradeFace.h"
#include "game_state/resources/ResourcePool.h"
#include "platform/random/ScriptedRandom.h"
#include "tables/character.h"
#include "tests/camp/survivors/SurvivorTabFixture.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/popups/PanelMoreCap.h"

namespace campz::test {
namespace {

using camp::PanelPlayerSearch;
using camp::PanelPlayerSearch_Item;

// Survivor ids of the character table by tier, the recruitable ones.
int32_t OfTier(int32_t tier) {
    // Gives the first match in table order, or -1 if the tier has no recruitable row.
    for (const characterRow& row : character::Instance().Rows) {
        if (row._tier == tier && row._get_type == 0) {
            return row._id;
        }
    }
    return -1;
}

class PanelPlayerSearchTest : public SurvivorTabFixture {
protected:
    void SetUp() override {
        auto scripted = std::make_unique<platform::ScriptedRandom>(3);
        // The engine takes ownership on the next line, so the plain pointer kept here is only
        // borrowed for queueing draws.
        random_ = scripted.get();
        driver().engine().random(std::move(scripted));
        KeepSaves();
        // Two survivors in five slots leave room for three hires. The first one hired lands at
        // index 2 of listPlayer.
        Own(2);
        world().totalCountPlayerSlot = 5;
        OpenLobby();
    }

    // Each call makes a new copy and points list_ at it, so card() refers to the latest list. The
    // run gives the cards time to appear, as they are not all active at once.
    PanelPlayerSearch& Open() {
        platform::GameObject* copy =
            ResourcePool::Instantiate(PanelPlayerSearch::kTemplate, *lobby().canvasPanels);
        list_ = copy->GetComponent<PanelPlayerSearch>();
        driver().Run(10);
        return *list_;
    }
    // The index is the card's fixed place in the panel. Its indexItem is the place in the stored
    // list, and the two drift apart after a hire.
    PanelPlayerSearch_Item& card(std::size_t i) { return *list_->searchPlayers[i]; }
    void Store(int32_t id, int32_t tier, int32_t bulletMode) {
        world().AddNewSearchPlayer(id, tier, 0, bulletMode);
    }
    std::vector<int32_t> StoredIds() {
        std::vector<int32_t> ids;
        for (const auto& c : world().listSearchPlayer) {
            ids.push_back(c->playerID);
        }
        return ids;
    }
    template <class T>
    T* OnCanvas() {
        for (platform::GameObject* child : lobby().canvasPanels->children()) {
            if (T* found = child->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    platform::ScriptedRandom* random_ = nullptr;
    // A Ref can still be asked whether its object is alive after the list has been destroyed,
    // which the exit tests rely on.
    platform::Ref<PanelPlayerSearch> list_;
};

TEST_F(PanelPlayerSearchTest, WithNothingStoredItRollsOnCreationEachCardItsOwnDrawAndStoresNothing) {
    // Each card takes two numbers, and the first decides the tier. 7000 still gives tier 1 and
    // 7001 gives tier 2, which pins the border between them. The last card, paid in bullets, has
    // odds of its own: its 8000 gives tier 3, although 7001 and 9000 both give tier 2 on the
    // others.
    random_->QueueRangeInt({7000, 0, 7001, 0, 9000, 0, 9601, 0, 9901, 0, 8000, 0});
    PanelPlayerSearch& list = Open();
    ASSERT_EQ(list.searchPlayers.size(), 6u);
    const std::vector<int32_t> tiers = {1, 2, 2, 4, 5, 3};
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        EXPECT_TRUE(card(i).gameObject().activeSelf()) << i;
        EXPECT_EQ(card(i).tier, tiers[i]) << i;
        EXPECT_EQ(card(i).grade, 0);
        EXPECT_EQ(card(i).indexItem, static_cast<int32_t>(i));
        EXPECT_EQ(card(i).bBulletMode, i == 5);
    }
    EXPECT_EQ(card(5).cost, 500);
    EXPECT_TRUE(card(5).objBullet->activeSelf());
    EXPECT_FALSE(card(5).objCap->activeSelf());
    EXPECT_EQ(card(0).cost, 10);
    EXPECT_TRUE(world().listSearchPlayer.empty());
}

TEST_F(PanelPlayerSearchTest, StoredCandidatesShowInOrderWithTheirModesAndTheCardInGradeColours) {
    const int32_t legend = OfTier(5);
    const int32_t rookie = OfTier(2);
    Store(rookie, 2, 0);
    Store(legend, 5, 1);
    // Set before Open, because the card takes its grade colours and name when it is filled.
    world().listSearchPlayer[1]->playerGrade = 3;
    Open();
    EXPECT_TRUE(card(0).gameObject().activeSelf());
    EXPECT_TRUE(card(1).gameObject().activeSelf());
    // Cards beyond the stored candidates stay hidden; nothing is rolled to fill them up.
    EXPECT_FALSE(card(2).gameObject().activeSelf());
    EXPECT_FALSE(card(0).bBulletMode);
    EXPECT_TRUE(card(1).bBulletMode);
    EXPECT_EQ(card(1).cost, 3000);
    EXPECT_EQ(card(1).textCost->text(), "3000");
    PanelPlayerSearch_Item& shown = card(1);
    EXPECT_EQ(shown.textPlayerName->text(), PlayerInfo::CharacterRow(legend)->_name);
    EXPECT_EQ(shown.textPlayerName->color(), GradeFace::Colour(3));
    EXPECT_EQ(shown.textGradeName->text(), "Master");
    // The name moves right with the number of stars, at 15 for each: 5 stars give 75, and the tier
    // 2 card below gives 30.
    EXPECT_FLOAT_EQ(shown.textGradeName->transform().localPosition().x, 75.f);
    EXPECT_EQ(shown.imgBG->sprite(), "survivor_card_grade_3");
    // The stars follow the tier, which is 5, and not the grade of 3.
    for (std::size_t k = 0; k < shown.imgStars.size(); ++k) {
        EXPECT_EQ(shown.imgStars[k]->gameObject().activeSelf(), k < 5u) << k;
    }
    EXPECT_EQ(card(0).textGradeName->transform().localPosition().x, 30.f);
    EXPECT_EQ(shown.imgWeapon->color(), GradeFace::Colour(3));
}

TEST_F(PanelPlayerSearchTest, HiringStoredCandidatesOneThenTwoRemovesExactlyThoseAndSaves) {
    const std::vector<int32_t> ids = {OfTier(1), OfTier(2), OfTier(3), OfTier(4)};
    for (int32_t id : ids) {
        Store(id, PlayerInfo::CharacterRow(id)->_tier, 0);
    }
    world().totalCountPlayerSlot = 10;
    world().CountCap(1000);
    Open();
    card(1).ClickPlayerItem();
    EXPECT_EQ(StoredIds(), (std::vector<int32_t>{ids[0], ids[2], ids[3]}));
    EXPECT_FALSE(card(1).gameObject().activeSelf());
    // The card stays in its place, but its candidate moved from 1st to 0th after...
    EXPECT_EQ(card(2).indexItem, 1);
    card(2).ClickPlayerItem();
    EXPECT_EQ(StoredIds(), (std::vector<int32_t>{ids[0], ids[3]}));
    EXPECT_EQ(card(3).indexItem, 1);
    ASSERT_EQ(world().listPlayer.size(), 4u);
    EXPECT_EQ(world().listPlayer[2]->playerID, ids[1]);
    EXPECT_EQ(world().listPlayer[3]->playerID, ids[2]);
    // The tier 2 candidate costs 50 caps and the tier 3 one 100, which leaves 850.
    EXPECT_EQ(world().CountCap(), 1000 - 50 - 100);
    EXPECT_EQ(world().groupInfo.totalCount_PlayerSearch, 2);
    EXPECT_EQ(Saved().listSearchPlayer->size(), 2u);
    EXPECT_EQ(Saved().listPlayer->size(), 4u);
    EXPECT_EQ(list_->textCapCount->text(), "850");
}

TEST_F(PanelPlayerSearchTest, AHireFromARolledListLeavesTheEmptyStoredListAlone) {
    world().CountCap(1000);
    // A draw of 1 gives the first card tier 1, which costs 10 caps and leaves 990.
    random_->QueueRangeInt({1, 0});
    Open();
    card(0).ClickPlayerItem();
    EXPECT_EQ(MiddleToast(), std::string(PanelPlayerSearch_Item::kHiredTerm));
    // A rolled card has no entry in the stored list, so the hire must not try to remove one.
    EXPECT_TRUE(world().listSearchPlayer.empty());
    EXPECT_EQ(world().listPlayer.size(), 3u);
    EXPECT_EQ(world().CountCap(), 990);
}

TEST_F(PanelPlayerSearchTest, FullSlotsShortBulletsAndShortCapsRefuseAndTheCapOfferRewritesTheCounters) {
    Store(OfTier(1), 1, 0);
    Store(OfTier(5), 5, 1);
    // Two survivors are owned already, so a limit of two means that the slots are full.
    world().totalCountPlayerSlot = 2;
    world().CountCap(4);
    world().CountBullet(100);
    Open();
    SoundsSince();
    card(0).ClickPlayerItem();
    driver().Run(5);
    EXPECT_EQ(BottomToast(), std::string(PanelPlayerSearch_Item::kNoSlotTerm));
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_sfx_tooltip_warning"});

    // With slots free again, the next refusals can only come from the price: 3000 bullets against
    // 100, then 10 caps against 4.
    world().totalCountPlayerSlot = 5;
    card(1).ClickPlayerItem();
    EXPECT_EQ(CountChildren(*lobby().canvasPanels, camp::PanelSearch::kBulletShortagePopup), 1);
    EXPECT_EQ(world().CountBullet(), 100);

    card(0).ClickPlayerItem();
    driver().Run(5);
    EXPECT_EQ(BottomToast(), std::string(PanelPlayerSearch_Item::kNoCapTerm));
    PanelMoreCap* offer = OnCanvas<PanelMoreCap>();
    ASSERT_NE(offer, nullptr);
    // The offer covers just the shortfall, 10 - 4 = 6 caps.
    EXPECT_EQ(offer->countCap, 6);
    EXPECT_EQ(world().listPlayer.size(), 2u);
    EXPECT_EQ(world().listSearchPlayer.size(), 2u);
    offer->ClickBuy();
    // The purchase only tops up the caps and does not hire. It costs 30 bullets, and the open list
    // must rewrite both of its counters.
    EXPECT_EQ(world().CountCap(), 10);
    EXPECT_EQ(list_->textCapCount->text(), "10");
    EXPECT_EQ(list_->textBulletCount->text(), "70");
}

TEST_F(PanelPlayerSearchTest,
       ANewListPaysAHundredBulletsRollsAndSavesOrOpensTheStoreAndEveryExitRemovesTheList) {
    Store(OfTier(1), 1, 0);
    world().CountBullet(100);
    Open();
    random_->QueueRangeInt({9999, 0});
    list_->ClickChangeList();
    // Exactly 100 bullets are enough, so the limit itself is allowed and the stock goes to 0.
    EXPECT_EQ(world().CountBullet(), 0);
    EXPECT_TRUE(world().listSearchPlayer.empty());
    EXPECT_EQ(card(0).tier, 5);
    EXPECT_EQ(Saved().countBullet, 0);
    // The new card is filled at once but stays hidden until the driver has run on.
    EXPECT_FALSE(card(0).gameObject().activeSelf());
    driver().Run(10);
    EXPECT_TRUE(card(0).gameObject().activeSelf());

    // One bullet short: nothing is taken, and the list makes way for the store.
    world().CountBullet(99);
    list_->ClickChangeList();
    driver().Run(2);
    EXPECT_FALSE(list_.alive());
    EXPECT_EQ(world().CountBullet(), 99);
    EXPECT_EQ(CallsOf(&lobby().panelStore->gameObject()), std::vector<std::string>{"OpenStore 3"});

    // The list from before is destroyed, so each further exit needs a new one.
    Open();
    list_->ClosePanel();
    driver().Run(2);
    EXPECT_FALSE(list_.alive());
    EXPECT_TRUE(panel().gameObject().activeSelf());
    Open();
    list_->ClickBulletStore();
    driver().Run(2);
    EXPECT_FALSE(list_.alive());
}

}  // namespace
}  // namespace campz::test
