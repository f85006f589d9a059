/*
 * Checks the two toast boxes that GameManager drives: the middle one, which opens by growing in
 * height, and the bottom strip, which slides. Each test shows a toast through manager(), advances
 * the engine and reads text, colour, scale, position or sound count back. Times are counted in
 * frames, 60 to the second: 6 frames are the 0.1 s of opening or closing and 120 are the default
 * hold of 2 s. A box already used is collapsed first, so a replacing toast's text appears only
 * after the engine has stepped.
 */
#include "game_state/toasts/PanelTextAlram.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "tests/game_state/GameManagerFixture.h"

namespace {

using platform::Color;

class Toasts : public campz::test::GameManagerFixture {
protected:
    Toasts() { world(); }

    float MiddleScale() { return toasts().middleRect->transform().localScale().y; }
    float BottomY() { return toasts().bottomRect->transform().anchoredPosition().y; }
    std::string Middle() { return toasts().middleText->text(); }
    std::size_t TooltipSounds() {
        // The count adds up over the whole test, so checks compare it with the total so far, not
        // with the plays since the last check.
        return engine().System<platform::AudioSystem>().PlayCount("common_sfx_tooltip");
    }
    // Frames until the middle box is closed after having been open (it may be open already); -1 when it
    // does not close.
    int FramesUntilMiddleCloses(int limit = 1000) {
        // A replacing toast starts from a closed box, so scale 0 means the end only once the box
        // has been seen open. Without this flag the first frame could already be taken for the
        // close.
        bool opened = MiddleScale() > 0.f;
        for (int frame = 1; frame <= limit; ++frame) {
            engine().Step();
            opened = opened || MiddleScale() > 0.f;
            // Compared with exactly 0: a box that is nearly shut still counts as open, so the
            // result is the frame on which closing ends.
            if (opened && MiddleScale() == 0.f) {
                return frame;
            }
        }
        return -1;
    }
};

TEST_F(Toasts, EachToastHasTheStyleOfItsKind) {
    struct Case {
        const char* name;
        std::function<void(GameManager&)> show;
        bool bottom;
        Color colour;  // of the text (both lines of a middle toast)
        std::string background;
        const char* subtext;  // the second line when it shows
    };
    const PanelTextAlram& t = toasts();
    // The mission toast repeats its one text in both lines, so its subtext is "notice" as well. A
    // null subtext means that the second line is switched off.
    const Case cases[] = {
        {"middle", [](GameManager& m) { m.MiddleToast("notice", false); }, false, t.blueTextColor,
         t.middleBgBlue.name, nullptr},
        {"middle grey", [](GameManager& m) { m.MiddleToast("notice", true); }, false, t.yellowTextColor,
         t.middleBgYellow.name, nullptr},
        {"two lines grey", [](GameManager& m) { m.MiddleToast("notice", "more", true); }, false,
         t.yellowTextColor, t.middleBgYellow.name, "more"},
        {"mission", [](GameManager& m) { m.MiddleMissionToast("notice"); }, false, t.blueTextColor,
         t.middleBgGray.name, "notice"},
        {"tutorial", [](GameManager& m) { m.MiddleToast_Tutorial("notice", false); }, false, t.blueTextColor,
         t.middleBgBlue.name, nullptr},
        {"bottom", [](GameManager& m) { m.BottomToast("notice"); }, true, t.blueTextColor,
         t.bottomBgBlue.name, nullptr},
        {"bottom warning", [](GameManager& m) { m.BottomWarringToast("notice"); }, true, t.redTextColor,
         t.bottomBgRed.name, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show(manager());
        // A bottom toast needs 3 frames to slide the old strip out and 6 to slide in, 9 in all, so
        // after 10 its text, colour and background are in place.
        engine().RunFrames(10);  // past the collapse of the toast before
        const PanelTextAlram& now = toasts();
        if (c.bottom) {
            EXPECT_EQ(now.bottomText->text(), "notice");
            EXPECT_EQ(now.bottomText->color(), c.colour);
            EXPECT_EQ(now.bottomBgImage->sprite(), c.background);
        } else {
            EXPECT_EQ(now.middleText->text(), "notice");
            EXPECT_EQ(now.middleText->color(), c.colour);
            // The second line takes the colour even while it is hidden, so this holds for the
            // one-line toasts too.
            EXPECT_EQ(now.middleSubText->color(), c.colour);
            EXPECT_EQ(now.middleSubText->gameObject().activeSelf(), c.subtext != nullptr);
            if (c.subtext != nullptr) {
                EXPECT_EQ(now.middleSubText->text(), c.subtext);
            }
            EXPECT_EQ(now.middleBgImage->sprite(), c.background);
        }
    }
}

TEST_F(Toasts, ASecondMiddleToastCollapsesTheFirstAndHasItsOwnFullHold) {
    manager().MiddleToast("first", false);
    engine().RunFrames(6);
    EXPECT_FLOAT_EQ(MiddleScale(), 1.f);  // open in 0.1 s
    // 30 frames in, the first toast has 90 of its 120 hold frames left; if they ran on, they would
    // close the second toast early.
    engine().RunFrames(24);
    manager().MiddleToast("second", false);
    EXPECT_EQ(Middle(), "first");
    engine().Step();  // the collapse, then the second toast from a closed box
    EXPECT_EQ(Middle(), "second");
    EXPECT_LT(MiddleScale(), 1.f);
    // Open for its 2 s hold, then closed in 0.1 s: nothing of the first toast's hold is left.
    EXPECT_EQ(FramesUntilMiddleCloses(), 120 + 6);
    EXPECT_FLOAT_EQ(toasts().dealyTime, 2.f);

    // A toast after one that ended by itself still collapses the box first.
    manager().MiddleToast("third", false);
    EXPECT_EQ(Middle(), "second");
    engine().Step();
    EXPECT_EQ(Middle(), "third");
}

TEST_F(Toasts, AHoldSetBeforeAToastLastsThatToastAndAnInterruptedToastPassesItOn) {
    toasts().dealyTime = 4.f;
    manager().MiddleToast("long", false);
    // The hold runs from the start of the opening, not from its end: 240 frames for 4 s include
    // the 6 of opening, and 6 more close the box.
    EXPECT_EQ(FramesUntilMiddleCloses(), 240 + 6);
    EXPECT_FLOAT_EQ(toasts().dealyTime, 2.f);
    manager().MiddleToast("normal", false);
    // The extra frame is the collapse of the box used before. The first toast of the test had
    // none, hence no 1 in its count.
    EXPECT_EQ(FramesUntilMiddleCloses(), 1 + 120 + 6);

    toasts().dealyTime = 4.f;
    manager().MiddleToast("interrupted", false);
    // Replaced after 1 s, the toast never reaches the end of its hold, where dealyTime goes back
    // to 2. The replacement reads 4 again and gets all 240 frames, not the 180 that were left.
    engine().RunFrames(60);
    manager().MiddleToast("replacement", false);
    engine().Step();  // the collapse; the replacement opens from a closed box
    EXPECT_EQ(Middle(), "replacement");
    EXPECT_EQ(FramesUntilMiddleCloses(), 240 + 6);
    EXPECT_FLOAT_EQ(toasts().dealyTime, 2.f);
}

TEST_F(Toasts, TheTutorialToastStaysOpenUntilDisabledOrReplaced) {
    toasts().dealyTime = 4.f;
    manager().MiddleToast_Tutorial("tap the well", false);
    // 600 frames are 10 s, well past the 4 s hold, so an open box here shows that the end of the
    // hold does not close it.
    engine().RunFrames(600);
    EXPECT_FLOAT_EQ(MiddleScale(), 1.f);
    EXPECT_FLOAT_EQ(toasts().dealyTime, 2.f);  // its hold ended all the same
    manager().DisableToastTutorial();
    // Closing takes 6 frames: after 5 some height is left, and the next step brings the scale to
    // exactly 0.
    engine().RunFrames(5);
    EXPECT_GT(MiddleScale(), 0.f);
    engine().Step();
    EXPECT_EQ(MiddleScale(), 0.f);

    manager().MiddleToast_Tutorial("tap the farm", true);
    engine().RunFrames(300);
    manager().MiddleToast("reward", false);
    engine().Step();
    EXPECT_EQ(Middle(), "reward");
    // Staying open is not handed on to the replacement, which closes after its usual 126 frames.
    EXPECT_EQ(FramesUntilMiddleCloses(), 120 + 6);
}

TEST_F(Toasts, TheBottomStripSlidesInAndOutAndANewOneFirstSlidesTheOldOneOut) {
    // The strip rests at -39 and stands at 39 while a toast shows.
    EXPECT_EQ(BottomY(), -39.f);
    manager().BottomToast("water is low");
    engine().RunFrames(6);
    EXPECT_FLOAT_EQ(BottomY(), 39.f);
    engine().RunFrames(120);
    EXPECT_FLOAT_EQ(BottomY(), -39.f);  // 2 s, then 0.1 s out
    EXPECT_FLOAT_EQ(toasts().dealyTime, 2.f);

    manager().BottomToast("again");
    engine().RunFrames(3);  // the old strip out in 0.05 s (already out), then the new one comes in
    engine().RunFrames(6);
    EXPECT_FLOAT_EQ(BottomY(), 39.f);
    manager().BottomWarringToast("the fence is broken");
    // The old text leaves with the strip; the new one is on it by the time it is back at -39, 3
    // frames later.
    EXPECT_EQ(toasts().bottomText->text(), "again");
    engine().RunFrames(3);
    EXPECT_FLOAT_EQ(BottomY(), -39.f);
    EXPECT_EQ(toasts().bottomText->text(), "the fence is broken");
    engine().RunFrames(6);
    EXPECT_FLOAT_EQ(BottomY(), 39.f);
    EXPECT_EQ(toasts().bottomText->color(), toasts().redTextColor);
}

TEST_F(Toasts, TheValueToastRendersItsTermWithTheValueAtOnce) {
    auto& localization = engine().System<platform::Localization>();
    localization.AddText("English", "Mission_3_Success", "Kill {[value01]} zombies: done!");
    ASSERT_TRUE(localization.currentLanguage("English"));
    manager().MiddleToastWithVaule("Mission_3_Success", "50", false);
    EXPECT_EQ(Middle(), "Kill 50 zombies: done!");
    EXPECT_FALSE(toasts().middleSubText->gameObject().activeSelf());

    // A plain toast afterwards keeps its own text when the language changes.
    engine().RunFrames(130);
    manager().MiddleToast("plain", false);
    engine().Step();
    // If the text were still bound to the value toast's term, the switch would bring that sentence
    // back over "plain".
    ASSERT_TRUE(localization.currentLanguage("Korean"));
    EXPECT_EQ(Middle(), "plain");
}

TEST_F(Toasts, TheMiddleToastsSoundThroughTheEffectsSwitchAndTheOthersAreSilent) {
    const std::function<void(GameManager&)> middle[] = {
        [](GameManager& m) { m.MiddleToast("a", false); },
        [](GameManager& m) { m.MiddleToast("a", "b", false); },
        [](GameManager& m) { m.MiddleToastWithVaule("a", "1", false); },
        [](GameManager& m) { m.MiddleMissionToast("a"); },
    };
    // No frame runs between these calls, so a count of 4 shows that the sound starts in the call
    // itself, even for a toast that is replaced at once.
    for (const auto& show : middle) {
        show(manager());
    }
    EXPECT_EQ(TooltipSounds(), 4u);
    manager().BottomToast("b");
    manager().BottomWarringToast("b");
    manager().MiddleToast_Tutorial("b", false);
    manager().DisableToastTutorial();
    EXPECT_EQ(TooltipSounds(), 4u);

    world().isSOUNDmute = true;
    for (const auto& show : middle) {
        show(manager());
    }
    EXPECT_EQ(TooltipSounds(), 4u);
}

TEST_F(Toasts, NoHoldElapsesWhileTheGameStandsStill) {
    manager().MiddleToast("paused", false);
    manager().BottomToast("paused");
    engine().RunFrames(10);
    platform::Time::timeScale(0.f);
    // At normal speed these 600 frames would be five default holds.
    engine().RunFrames(600);
    EXPECT_FLOAT_EQ(MiddleScale(), 1.f);
    EXPECT_FLOAT_EQ(BottomY(), 39.f);
    platform::Time::timeScale(1.f);
    // 10 of the 120 hold frames ran before the stop, so 110 remain, plus 6 to close. The bottom
    // strip started on the same frame and is out by then too.
    EXPECT_EQ(FramesUntilMiddleCloses(), 110 + 6);
    EXPECT_FLOAT_EQ(BottomY(), -39.f);
}

}  // namespace
