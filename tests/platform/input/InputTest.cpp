/*
 * Tests scripted input: keys and joysticks are held, pressed or released at given frame numbers,
 * and game code reads the result through the usual input calls. The timeline is laid down first
 * and then frames are run, with a watcher noting what its Update sees in each. Ranges are given as
 * a first frame and a number of frames; without a number the hold lasts until a release.
 */
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::Input;
using platform::KeyCode;

// What game code sees of the W key in each frame's Update: "h" held, "d" down, "u" up.
struct KeyWatcher : platform::Behaviour {
    // Frames are numbered from 1, so entry 0 belongs to frame 1.
    std::vector<std::string> frames;

protected:
    void Update() override {
        std::string seen;
        seen += Input::GetKey(KeyCode::W) ? "h" : "";
        seen += Input::GetKeyDown(KeyCode::W) ? "d" : "";
        seen += Input::GetKeyUp(KeyCode::W) ? "u" : "";
        frames.push_back(seen.empty() ? "-" : seen);
    }
};

class InputTimeline : public campz::test::EngineFixture {
protected:
    platform::InputSystem& input() { return engine().System<platform::InputSystem>(); }
};

TEST_F(InputTimeline, HeldKeysGoDownInTheirFirstFrameAndUpInTheFirstFrameAfter) {
    auto& watcher = GameObject::Create("watcher").AddComponent<KeyWatcher>();
    input().HoldKey(KeyCode::W, 2, 3);  // frames 2, 3, 4
    input().PressKey(KeyCode::W, 7);
    input().HoldKey(KeyCode::W, 8, 1);  // back to back with the press: one hold of two frames
    input().HoldKey(KeyCode::W, 10);    // until released
    input().ReleaseKey(KeyCode::W, 12);
    engine().RunFrames(13);
    // Frames 2 to 4 are held, so 5 shows the release. The press in 7 joins the hold in 8 with no
    // up or down between them, and 9 shows the release. The open hold covers 10 and 11, as the
    // release at 12 makes 12 the first frame up.
    EXPECT_EQ(watcher.frames,
              (std::vector<std::string>{"-", "hd", "h", "h", "u", "-", "hd", "h", "u", "hd", "h", "u", "-"}));
    // Between frames the state is that of the last frame run.
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_EQ(input().nextFrame(), 14);
}

TEST_F(InputTimeline, TheBackKeyPressIsSeenForOneFrameFromItsStart) {
    input().PressKey(platform::kBackKey, input().nextFrame());
    input().HoldKey(KeyCode::D, input().nextFrame(), 2);
    engine().Step();
    // The back key reaches game code as Escape.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    engine().Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
}

TEST_F(InputTimeline, AJoystickReportsItsDragUnlessAScriptForItsNameCoversTheFrame) {
    auto& joystick = GameObject::Create("Joystick").AddComponent<platform::Joystick>();
    auto& other = GameObject::Create("OtherStick").AddComponent<platform::Joystick>();
    joystick.SetInput({0.3f, -0.4f});
    EXPECT_FLOAT_EQ(joystick.Horizontal(), 0.3f);
    EXPECT_FLOAT_EQ(joystick.Vertical(), -0.4f);
    // A vector longer than 1 is scaled to length 1 and keeps its direction: (3, 4) has length 5
    // and becomes (0.6, 0.8). The earlier (0.3, -0.4) has length 0.5 and passes unchanged.
    joystick.SetInput({3.f, 4.f});  // dragged past the rim
    EXPECT_FLOAT_EQ(joystick.Horizontal(), 0.6f);
    EXPECT_FLOAT_EQ(joystick.Vertical(), 0.8f);

    input().HoldJoystick("Joystick", {1.f, 0.f}, input().nextFrame(), 2);
    // Starts one frame into the two-frame script above, so both cover the second frame and the one
    // added later wins. It has no end, hence the release below.
    input().HoldJoystick("Joystick", {0.f, 5.f}, input().nextFrame() + 1);
    engine().Step();
    EXPECT_EQ(joystick.Direction(), platform::Vector2(1.f, 0.f));
    // Scripts are matched by object name, so the other stick stays at rest.
    EXPECT_EQ(other.Direction(), platform::Vector2());
    engine().Step();
    EXPECT_EQ(joystick.Direction(), platform::Vector2(0.f, 1.f));  // the later script, clamped
    input().ReleaseJoystick("Joystick", input().nextFrame());
    engine().Step();
    EXPECT_FLOAT_EQ(joystick.Horizontal(), 0.6f);  // the drag again
}

}  // namespace
