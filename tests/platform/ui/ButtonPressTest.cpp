/*
 * Presses buttons through Press() and compares its result with the names gathered in the fixture's
 * clicks. One plain press must fire once, a table of blocked cases must fire nothing, and a
 * crowded scene of things that do not cover must still let the press through. The last tests
 * separate the pointer events a button receives from the click it acts on. Each scene is built
 * before the press, since that is when cover, canvas order and the interactable state count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRaycaster.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Button;
using platform::CanvasGroup;
using platform::GameObject;
using platform::Image;

class ButtonPress : public campz::test::UiFixture {};

TEST_F(ButtonPress, AnUncoveredButtonFiresOncePerPress) {
    auto& canvas = MakeCanvas("Lobby");
    Button& ok = MakeButton("Ok", canvas.gameObject());
    // Its own caption and picture sit on it without covering it.
    GameObject::Create("Caption", &ok.gameObject()).AddComponent<platform::Text>();
    MakeRect("Icon", ok.gameObject(), {}, {40.f, 40.f}).AddComponent<Image>();

    EXPECT_TRUE(ok.Press());
    // Compares names rather than a count, so a click from another object would show up too.
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});
    EXPECT_TRUE(ok.Press());
    EXPECT_EQ(clicks.size(), 2u);
}

// Each case builds a lobby canvas with the button "Target" and changes one thing; the press must not
// reach the button's listeners.
struct BlockedCase {
    // Ends up in the generated test name as well as in failure output, so it must be unique among
    // the cases and hold only letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // Runs after the lobby and target exist and before the press. The fixture is passed in so that
    // a case can add further canvases and covers.
    std::function<void(campz::test::UiFixture&, GameObject& lobby, Button& target)> arrange;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BlockedCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BlockedCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonPressBlocked : public campz::test::UiFixture,
                           public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(ButtonPressBlocked, DoesNotFire) {
    auto& lobby = MakeCanvas("Lobby", 0);
    Button& target = MakeButton("Target", lobby.gameObject());
    GetParam().arrange(*this, lobby.gameObject(), target);

    // Both halves matter: Press() must report that nothing was clicked, and no listener may have
    // run.
    EXPECT_FALSE(target.Press());
    // The streamed part is evaluated only when the check fails, which means clicks has an entry,
    // so front() is never called on an empty vector.
    EXPECT_TRUE(clicks.empty()) << clicks.front();
}

using F = campz::test::UiFixture;
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonPressBlocked,
    ::testing::Values(
        BlockedCase{"Inactive", [](F&, GameObject&, Button& b) { b.gameObject().SetActive(false); }},
        BlockedCase{"InactiveParent", [](F&, GameObject& lobby, Button&) { lobby.SetActive(false); }},
        BlockedCase{"ComponentDisabled", [](F&, GameObject&, Button& b) { b.enabled(false); }},
        BlockedCase{"NotInteractable", [](F&, GameObject&, Button& b) { b.interactable(false); }},
        BlockedCase{
            "GroupNotInteractable",
            [](F&, GameObject& lobby, Button&) { lobby.AddComponent<CanvasGroup>().interactable(false); }},
        BlockedCase{
            "GroupPassesTouches",
            [](F&, GameObject& lobby, Button&) { lobby.AddComponent<CanvasGroup>().blocksRaycasts(false); }},
        BlockedCase{
            "CanvasDisabled",
            [](F&, GameObject& lobby, Button&) { lobby.GetComponent<platform::Canvas>()->enabled(false); }},
        BlockedCase{"RaycasterOff",
                    [](F&, GameObject& lobby, Button&) {
                        lobby.AddComponent<platform::CanvasRaycaster>().enabled(false);
                    }},
        BlockedCase{"LaterSiblingCover", [](F& f, GameObject& lobby, Button&) { f.MakeCover("Dim", lobby); }},
        BlockedCase{"SmallCoverOverTheCentre",
                    [](F& f, GameObject& lobby, Button&) {
                        // Ten by ten pixels are enough to block, because what counts is what lies
                        // over the button's centre, not how much of the button is covered.
                        f.MakeRect("Badge", lobby, {0.f, 0.f}, {10.f, 10.f}).AddComponent<Image>();
                    }},
        BlockedCase{"CoverOnAHigherCanvas",
                    [](F& f, GameObject&, Button&) {
                        // Order 5 against the lobby's 0 decides which canvas is in front.
                        auto& popup = f.MakeCanvas("Popup", 5);
                        popup.gameObject().SetAsFirstSibling();  // only its order puts it in front
                        f.MakeCover("Dim", popup.gameObject());
                    }},
        BlockedCase{"InputBlockerCanvas",
                    [](F& f, GameObject&, Button&) {
                        auto& tutorial = f.MakeCanvas("Tutorial", 1);
                        tutorial.gameObject().SetAsFirstSibling();
                        // The canvas holds no picture or button at all; the flag alone stops
                        // touches meant for canvases below it.
                        tutorial.inputBlocker(true);
                    }},
        BlockedCase{"ButtonOfAHigherCanvasInFront",
                    [](F& f, GameObject&, Button&) {
                        auto& popup = f.MakeCanvas("Popup", 1);
                        popup.gameObject().SetAsFirstSibling();
                        // Here the thing in front is itself a button. It must not be clicked in
                        // the target's place either, which the empty clicks list checks.
                        f.MakeButton("Front", popup.gameObject());
                    }},
        BlockedCase{"ClosedBox",
                    [](F&, GameObject&, Button& b) { b.transform().localScale({1.f, 0.f, 1.f}); }}),
    [](const ::testing::TestParamInfo<BlockedCase>& info) { return std::string(info.param.name); });

// The opposite of the blocked cases, with all the harmless neighbours in one scene. If any one of
// them took the touch, the press would fail, so a new kind of non-cover can be added here as one
// more line.
TEST_F(ButtonPress, WhatDoesNotCoverLetsThePressThrough) {
    auto& lobby = MakeCanvas("Lobby", 3);
    Button& target = MakeButton("Target", lobby.gameObject());
    // Behind it: an earlier sibling, and a lower canvas made later.
    MakeCover("Background", lobby.gameObject()).gameObject().SetAsFirstSibling();
    // Order 0 is below the lobby's 3, so this cover stays behind even though its canvas is created
    // later.
    MakeCover("Far", MakeCanvas("Backdrop", 0).gameObject());
    // In front but not taking touches: a hidden dim, a disabled picture, a picture that is no target,
    // a cover elsewhere on the screen, a disabled input blocker.
    MakeCover("HiddenDim", lobby.gameObject()).gameObject().SetActive(false);
    MakeCover("DisabledDim", lobby.gameObject()).enabled(false);
    MakeCover("Glow", lobby.gameObject()).raycastTarget(false);
    // Centred 500 right and 300 up with a side of 100, it spans 450 to 550 by 250 to 350, well
    // away from the target in the middle.
    MakeRect("Corner", lobby.gameObject(), {500.f, 300.f}, {100.f, 100.f}).AddComponent<Image>();
    MakeCanvas("Tutorial", 9).inputBlocker(true);
    // With order 9 and the blocker flag set, this canvas would stop the press if it were enabled;
    // disabling it must cancel the flag as well.
    GameObject::Find("Tutorial")->GetComponent<platform::Canvas>()->enabled(false);

    EXPECT_TRUE(target.Press());
    EXPECT_EQ(clicks, std::vector<std::string>{"Target"});
}

TEST_F(ButtonPress, AButtonOnAnInputBlockerCanvasStillTakesTouches) {
    Button& below = MakeButton("Below", MakeCanvas("Lobby", 0).gameObject());
    auto& tutorial = MakeCanvas("Tutorial", 10);
    tutorial.inputBlocker(true);
    // Placed 300 to the side so that it does not lie over Below. What stops Below is then the
    // blocker canvas, not this button.
    Button& pointed = MakeButton("Pointed", tutorial.gameObject(), {300.f, 0.f});

    EXPECT_FALSE(below.Press());
    EXPECT_TRUE(pointed.Press());
    EXPECT_EQ(clicks, std::vector<std::string>{"Pointed"});
}

// Records the press and release that reach it.
class RecordingButton : public Button {
public:
    std::vector<std::string> seen;

protected:
    void OnPointerDown(const platform::PointerEventData& data) override {
        // The base handler runs first so that the button keeps its normal press handling; the
        // recording is only added to it.
        Button::OnPointerDown(data);
        seen.push_back("down");
    }
    void OnPointerUp(const platform::PointerEventData& data) override {
        Button::OnPointerUp(data);
        seen.push_back("up");
    }
};

TEST_F(ButtonPress, ANonInteractableButtonGetsPressAndReleaseButItsClickDoesNothing) {
    auto& button = MakeRect("Target", MakeCanvas("Lobby").gameObject(), {}, {200.f, 80.f})
                       .AddComponent<RecordingButton>();
    int fired = 0;
    button.onClick.AddListener([&fired] { ++fired; });
    button.interactable(false);

    // Press() answers whether a click was taken, not whether events arrived: the result is false
    // here although both down and up reach the button.
    EXPECT_FALSE(button.Press());
    EXPECT_EQ(button.seen, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(fired, 0);

    // A button that turns itself off in its own click has still taken that click.
    button.interactable(true);
    // Added after the counting listener, which stays in place, so this click both counts and
    // switches the button off. Press() still returns true because the button was interactable when
    // the click came; the next press finds it off.
    button.onClick.AddListener([&button] { button.interactable(false); });
    EXPECT_TRUE(button.Press());
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(button.Press());
}

}  // namespace
