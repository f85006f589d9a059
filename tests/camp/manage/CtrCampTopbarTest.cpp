/*
 * Checks the camp's top bar: what each mode shows, how its slide is timed, when its add buttons
 * can be pressed, and how its counters follow the world. SetTopBar reads the store flag at the
 * call, slides the bar out, swaps the contents while it is out of sight and slides it back, so the
 * tests run frames before they look at the contents. The resource counters work differently: they
 * are subscribed to the world's values and change at once, without a mode change.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "camp/manage/CtrCampManages.h"
#include "camp/manage/CtrCampTopbar.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/scene/Object.h"
#include "tests/support/CampFixture.h"

namespace campz::test {
namespace {

class CtrCampTopbarTest : public CampLobbyFixture {
protected:
    // Opening on the camp tab puts the bar in mode 0, and thirty frames see its slide through, so
    // every test starts with the bar at rest.
    void SetUp() override {
        OpenLobby();
        lobby().OpenAgit();
        driver().Run(30);
    }

    camp::CtrCampTopbar& bar() {
        // The cast is to a reference, so a panel of another type throws std::bad_cast here instead
        // of giving a null pointer.
        return *dynamic_cast<camp::CtrCampManages&>(*lobby().ctrCampManages)._CtrCampTopbar;
    }
    float BarY() { return bar().transform().localPosition().y; }
    // The order bullet, cap, wood, fence is relied on by the store test, which pairs the buttons
    // with their calls by place.
    std::array<platform::Button*, 4> AddButtons() {
        return {bar().btnAddBulletStore.get(), bar().btnAddCapStore.get(), bar().btnAddWoodStore.get(),
                bar().btnAddFenceStore.get()};
    }

    // What the bar shows, in the order of the table's columns.
    struct Shown {
        std::vector<int> groups;
        bool emptySpace;
        bool home;
        bool backSurvivor;
        bool backDispatch;
        int title;
        // Compares every field, and the groups in order. Now() collects them in rising order, so
        // expected lists must be written that way too.
        bool operator==(const Shown&) const = default;
    };
    Shown Now() {
        Shown shown{{},
                    bar().emptySpace->activeSelf(),
                    bar().buttonBackHome->activeSelf(),
                    bar().buttonBackSuvivor->activeSelf(),
                    bar().buttonBackDispatch->activeSelf(),
                    -1};
        for (std::size_t group = 0; group < bar().valuGroups.size(); ++group) {
            if (bar().valuGroups[group]->activeSelf()) {
                shown.groups.push_back(static_cast<int>(group));
            }
        }
        for (std::size_t title = 0; title < bar().textTitles.size(); ++title) {
            shown.title = bar().textTitles[title]->activeSelf() ? static_cast<int>(title) : shown.title;
        }
        return shown;
    }
    // Every object a mode may show or keep is set shown or hidden first.
    void SetAll(bool shown) {
        // Starting a mode from both extremes tells the objects it sets from those it leaves alone.
        for (auto& group : bar().valuGroups) {
            group->SetActive(shown);
        }
        for (auto& title : bar().textTitles) {
            title->SetActive(shown);
        }
        for (auto* object : {&bar().emptySpace, &bar().buttonBackHome, &bar().buttonBackSuvivor,
                             &bar().buttonBackDispatch}) {
            (*object)->SetActive(shown);
        }
    }
};

TEST_F(CtrCampTopbarTest, EachModeShowsItsGroupsButtonsAndTitleAndKeepsTheRest) {
    struct Case {
        int mode;
        Shown fromShown;   // everything shown before
        Shown fromHidden;  // everything hidden before
        bool countsRefreshed;
    };
    const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6};
    // A value that is the same in both columns is set by the mode, one that differs is left as it
    // was. Mode 0 shows the empty space either way, but the survivors' back button stays true from
    // shown and false from hidden, so it is untouched. Mode 7 is none of the bar's modes: it keeps
    // all seven groups and title 5 from shown, and nothing from hidden.
    const Case cases[] = {
        {0, {{0, 3}, true, true, true, true, 0}, {{0, 3}, true, true, false, false, 0}, false},
        {1, {{3, 4, 5, 6}, false, true, true, true, 1}, {{3, 4, 5, 6}, false, true, false, false, 1}, true},
        {2, {{}, false, true, true, true, 2}, {{}, false, true, false, false, 2}, false},
        {3, {{0, 3}, true, true, true, true, 3}, {{0, 3}, true, true, false, false, 3}, false},
        {4, {{0}, true, false, true, true, 4}, {{0}, true, false, true, false, 4}, false},
        {5, {{}, false, false, false, true, 5}, {{}, false, false, false, true, 5}, false},
        {7, {all, true, true, true, true, 5}, {{}, false, false, false, false, -1}, false},
    };
    for (const Case& c : cases) {
        for (const bool before : {true, false}) {
            SetAll(before);
            // Leaves title 5 as the only one shown, so that a mode has one known title to replace
            // and mode 7 one to keep.
            if (before) {
                bar().textTitles[5]->SetActive(true);
                for (std::size_t title = 0; title < 5; ++title) {
                    bar().textTitles[title]->SetActive(false);
                }
            }
            // Marks both texts, so that a refresh can be told from counts left alone. Only mode 1
            // replaces the dashes.
            bar().textCountPlayer->text("-");
            bar().textCountPlayerSlot->text("-");
            world().totalCountPlayerSlot = 12;
            bar().SetTopBar(c.mode);
            driver().Run(30);
            EXPECT_EQ(Now(), before ? c.fromShown : c.fromHidden) << "mode " << c.mode << " from " << before;
            EXPECT_EQ(bar().textCountPlayerSlot->text(), c.countsRefreshed ? "12" : "-") << c.mode;
            EXPECT_EQ(bar().textCountPlayer->text(),
                      c.countsRefreshed ? std::to_string(world().listPlayer.size()) : "-")
                << c.mode;
            // An exact comparison: the bar must end on its place, not merely near it.
            EXPECT_EQ(BarY(), 0.f) << c.mode;
        }
    }
}

TEST_F(CtrCampTopbarTest, TheContentsChangeOnlyOnceTheBarIsOutAndItIsBackAfterTheNextSlide) {
    const Shown camp = Now();
    bar().SetTopBar(1);
    int changedAt = -1;
    // Steps frame by frame and stops at the first frame with the new title. Until then the whole
    // bar must equal the snapshot, so that no part of it changes early.
    for (int frame = 1; frame <= 30 && changedAt < 0; ++frame) {
        driver().Step();
        if (Now().title == 1) {
            changedAt = frame;
        } else {
            EXPECT_EQ(Now(), camp) << "frame " << frame;
        }
    }
    // 0.15 s is nine frames of 1/60 s; the slide ends in the ninth or, by the clock's rounding, the tenth.
    EXPECT_GE(changedAt, 9);
    EXPECT_LE(changedAt, 10);
    // Still at the far end in the frame of the change, so the swap is not seen.
    EXPECT_NEAR(BarY(), camp::CtrCampTopbar::kOutY, 1.f);
    // Five frames later the bar must still be on its way back, and after ten it must have arrived.
    driver().Run(5);
    EXPECT_GT(BarY(), 0.f);
    driver().Run(5);
    EXPECT_EQ(BarY(), 0.f);
}

TEST_F(CtrCampTopbarTest, TheAddButtonsArePressableExactlyWhenTheStoreWasOpenAtTheCall) {
    MgrTutorial& tutorial = *MgrTutorial::Instance();
    tutorial.bEnableButton_Store = false;
    // The buttons are checked before any frame runs, so the lock takes effect at the call and does
    // not wait for the slide.
    bar().SetTopBar(3);
    for (platform::Button* button : AddButtons()) {
        EXPECT_FALSE(button->interactable());
        EXPECT_FALSE(button->Press());
    }
    // The store opens while the slide is running. The contents are swapped after that, and the
    // buttons must still be locked, since the flag was read earlier.
    tutorial.bEnableButton_Store = true;
    driver().Run(30);
    for (platform::Button* button : AddButtons()) {
        EXPECT_TRUE(button->gameObject().activeInHierarchy()) << "shown while locked";
    }
    EXPECT_FALSE(AddButtons()[0]->interactable()) << "read at the call only";
    // A new call reads the flag again, and the buttons open at once.
    bar().SetTopBar(0);
    for (platform::Button* button : AddButtons()) {
        EXPECT_TRUE(button->interactable());
    }
}

TEST_F(CtrCampTopbarTest, TheStoreButtonsOpenTheBulletAndItemTabs) {
    driver().Run(30);
    // The bullet button opens store tab 3, the other three open tab 2.
    const std::pair<platform::Button*, std::string> presses[] = {{AddButtons()[0], "OpenStore 3"},
                                                                 {AddButtons()[1], "OpenStore 2"},
                                                                 {AddButtons()[2], "OpenStore 2"},
                                                                 {AddButtons()[3], "OpenStore 2"}};
    for (const auto& [button, call] : presses) {
        ASSERT_TRUE(button->Press());
        EXPECT_EQ(CallsOf(&lobby().panelStore->gameObject()).back(), call);
    }
    // Together with the check of the last call after each press, this shows that each press opened
    // the store once.
    EXPECT_EQ(CallsOf(&lobby().panelStore->gameObject()).size(), 4u);
}

TEST_F(CtrCampTopbarTest, TheCountersFollowTheirMirrorsUntilTheBarIsDestroyed) {
    World& w = world();
    using Setter = void (World::*)(int32_t);
    // Pairs each text with the setter it must follow. Member pointers let one loop cover all
    // seven.
    const std::pair<platform::Ref<platform::Text> camp::CtrCampTopbar::*, Setter> counters[] = {
        {&camp::CtrCampTopbar::textBullet, &World::CountBullet},
        {&camp::CtrCampTopbar::textCap, &World::CountCap},
        {&camp::CtrCampTopbar::textWood, &World::CountWood},
        {&camp::CtrCampTopbar::textFence, &World::CountFence},
        {&camp::CtrCampTopbar::textSerum, &World::CountSerum},
        {&camp::CtrCampTopbar::textNut, &World::CountParts},
        {&camp::CtrCampTopbar::textExp, &World::Exp},
    };
    // Each counter gets a number of its own, 1234, 2345, 3456 and so on, so a text tied to the
    // wrong counter would show a wrong value. The -5 must come through as it is, not held at 0.
    int value = 1234;
    for (const auto& [text, set] : counters) {
        (w.*set)(value);
        EXPECT_EQ((bar().*text)->text(), std::to_string(value));
        (w.*set)(-5);
        EXPECT_EQ((bar().*text)->text(), "-5");
        value += 1111;
    }
    const std::array<platform::ReactiveProperty<int32_t>*, 7> mirrors = {
        &w.CountBulletRp, &w.CountCapRp,   &w.CountWoodRp, &w.CountFenceRp,
        &w.CountSerumRp,  &w.CountPartsRp, &w.ExpRp};
    // Counted beforehand because others in the lobby may be subscribed to the same values; only
    // the difference matters.
    std::vector<std::size_t> before;
    for (const auto* mirror : mirrors) {
        before.push_back(mirror->SubscriberCount());
    }
    // The step gives the destruction a frame in which to take effect. From here on bar() must not
    // be used.
    platform::Object::Destroy(bar().gameObject());
    driver().Step();
    for (std::size_t k = 0; k < mirrors.size(); ++k) {
        // Exactly one subscriber fewer for each value. The 1 is added on the left because the
        // counts are unsigned and a subtraction could wrap.
        EXPECT_EQ(mirrors[k]->SubscriberCount() + 1, before[k]) << k;
    }
    // There is nothing left to compare: the setters only have to run without reaching for the
    // destroyed texts.
    for (const auto& [text, set] : counters) {
        (w.*set)(77);
    }
}

TEST_F(CtrCampTopbarTest, TheSurvivorCountsChangeOnlyWhenAsked) {
    bar().SetTopBar(1);
    driver().Run(30);
    const std::string shown = bar().textCountPlayer->text();
    // Neither the list nor the slot count tells the bar about a change, so the old text must still
    // stand after five frames.
    world().listPlayer.push_back(std::make_shared<PlayerInfo>());
    world().totalCountPlayerSlot += 1;
    driver().Run(5);
    EXPECT_EQ(bar().textCountPlayer->text(), shown);
    // The direct call fills both texts at once, without a slide.
    bar().UpdateSurvivorCountInfo();
    EXPECT_EQ(bar().textCountPlayer->text(), std::to_string(world().listPlayer.size()));
    EXPECT_EQ(bar().textCountPlayerSlot->text(), std::to_string(world().totalCountPlayerSlot));
}

}  // namespace
}  // namespace campz::test
