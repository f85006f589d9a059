/*
 * Drives a simulated pointer and checks which events reach an object, in what order and at what
 * position. PointerSequence turns each event into a line of text, so a whole gesture is compared
 * as one list. The gestures are a drag, a tap with a small wobble, a release outside the area, and
 * a drag that starts on a button but belongs to the scroll view around it. The last test checks
 * how long the pressed and released flags hold as frames are stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/ui/PointerEvents.h"
#include "platform/ui/ScrollView.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::GameObject;
using platform::PointerEventData;
using platform::PointerEvents;
using platform::Vector2;

class PointerSequence : public campz::test::UiFixture {
protected:
    // Logs each event of the receiver as "<kind> x,y" (and the press point for drags).
    void Record(PointerEvents& events) {
        // Builds one listener per event kind. The listener keeps the bare kind pointer, which is
        // fine for the string literals passed below but would dangle for a temporary string.
        auto add = [this](const char* kind) {
            return [this, kind](const PointerEventData& d) {
                log.push_back(fmt::format("{} {},{}", kind, d.position.x, d.position.y));
            };
        };
        events.onPointerEnter.AddListener(add("enter"));
        events.onPointerExit.AddListener(add("exit"));
        events.onPointerDown.AddListener(add("down"));
        events.onPointerUp.AddListener(add("up"));
        events.onPointerClick.AddListener(add("click"));
        events.onBeginDrag.AddListener(add("begin-drag"));
        events.onDrag.AddListener([this](const PointerEventData& d) {
            log.push_back(fmt::format("drag {},{} from {},{} by {},{}", d.position.x, d.position.y,
                                      d.pressPosition.x, d.pressPosition.y, d.delta.x, d.delta.y));
        });
        events.onEndDrag.AddListener(add("end-drag"));
    }
    std::vector<std::string> log;
};

TEST_F(PointerSequence, ADragGivesPressBeginDragsEndAndNoClick) {
    // A 400×400 map area at the screen's centre (640,360).
    auto& map =
        MakeRect("Map", MakeCanvas("World").gameObject(), {}, {400.f, 400.f}).AddComponent<PointerEvents>();
    Record(map);

    // Two steps over 100 px make moves of 50. The first already passes the drag threshold, so
    // begin-drag and the first drag share the position 650. Up comes before end-drag, and exit
    // comes last.
    pointer().Drag({600.f, 360.f}, {700.f, 360.f}, 2);

    const std::vector<std::string> expected = {
        "enter 600,360",
        "down 600,360",
        "begin-drag 650,360",
        "drag 650,360 from 600,360 by 50,0",
        "drag 700,360 from 600,360 by 50,0",
        "up 700,360",
        "end-drag 700,360",
        "exit 700,360",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(PointerSequence, ATapOrAShortWobbleClicksButSlidingOffDoesNot) {
    auto& area =
        MakeRect("Area", MakeCanvas("World").gameObject(), {}, {100.f, 100.f}).AddComponent<PointerEvents>();
    Record(area);

    pointer().Down({640.f, 360.f});
    pointer().Move({645.f, 360.f});  // under the drag threshold
    pointer().Up({645.f, 360.f});
    EXPECT_EQ(log, (std::vector<std::string>{"enter 640,360", "down 640,360", "up 645,360", "click 645,360",
                                             "exit 645,360"}));

    // Released outside the area: it leaves the area while held, and the release clicks nothing.
    log.clear();
    // A move of 140 px is also far beyond the drag threshold. Without the drag listeners the log
    // holds just the enter, exit, press and click events that this part is about.
    area.onDrag.RemoveAllListeners();
    area.onBeginDrag.RemoveAllListeners();
    area.onEndDrag.RemoveAllListeners();
    pointer().Down({640.f, 360.f});
    // The area spans 310 to 410 in height, so 500 is outside it. Up still arrives, because the
    // release goes to the object that was pressed, but no click follows.
    pointer().Move({640.f, 500.f});
    pointer().Up({640.f, 500.f});
    EXPECT_EQ(log, (std::vector<std::string>{"enter 640,360", "down 640,360", "exit 640,500", "up 640,500"}));
}

TEST_F(PointerSequence, ADragStartedOnAButtonInAScrollViewScrollsAndReleasesTheButtonWithoutClick) {
    auto& canvas = MakeCanvas("Camp");
    auto& view =
        MakeRect("View", canvas.gameObject(), {}, {600.f, 400.f}).AddComponent<platform::ScrollView>();
    // The content is 1200 high in a view of 400, which leaves 800 px to scroll, so the 100 px drag
    // is not cut short.
    GameObject& content = MakeRect("Content", view.gameObject(), {}, {600.f, 1200.f});
    view.content(&content);
    view.horizontal(false);
    platform::Button& slot = MakeButton("Slot", content);
    std::vector<std::string> scrollLog;
    view.onBeginDrag.AddListener([&](const PointerEventData&) { scrollLog.push_back("begin"); });
    view.onEndDrag.AddListener([&](const PointerEventData&) { scrollLog.push_back("end"); });

    // The press lands on the slot, in the middle of the view. Once the movement counts as a drag,
    // the scroll view takes it over and the slot has to give up its pressed state.
    pointer().Drag({640.f, 360.f}, {660.f, 460.f}, 4);

    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(slot.isPointerDown());
    EXPECT_EQ(scrollLog, (std::vector<std::string>{"begin", "end"}));
    EXPECT_FALSE(view.isDragging());
    // Vertical only: the content follows the finger's 100 px up, not its 20 px sideways.
    EXPECT_EQ(view.contentPosition(), (Vector2{0.f, 100.f}));
    // The slot moved with its content; a tap at its new place clicks it.
    EXPECT_TRUE(slot.Press());
    // The centre was at 360 before the drag, and 360 + 100 = 460.
    EXPECT_EQ(pointer().RectOf(slot.gameObject()).center(), (Vector2{640.f, 460.f}));
}

TEST_F(PointerSequence, PressedAndReleasedThisFrameBelongToTheFrameBeingRun) {
    pointer().Down({10.f, 10.f});  // between frames: the next frame sees it
    EXPECT_TRUE(pointer().primaryPressedThisFrame());
    engine().Step();
    // The press flag lasts for one frame, while primaryHeld stays true until the release.
    EXPECT_FALSE(pointer().primaryPressedThisFrame());
    EXPECT_TRUE(pointer().primaryHeld());

    bool seenInUpdate = false;
    // Polls from inside a frame, since the release flag is meant for code that runs during the
    // step.
    struct Poll : platform::Behaviour {
        bool* seen = nullptr;
        void Update() override {
            *seen = *seen || platform::PointerInput::Current().primaryReleasedThisFrame();
        }
    };
    // The pointer is set before the next Step, because Update writes through it without a null
    // check.
    GameObject::Create("Poll").AddComponent<Poll>().seen = &seenInUpdate;
    pointer().Up({10.f, 10.f});
    engine().Step();
    EXPECT_TRUE(seenInUpdate);
    EXPECT_FALSE(pointer().primaryHeld());
    EXPECT_EQ(pointer().primaryPosition(), (Vector2{10.f, 10.f}));
}

}  // namespace
