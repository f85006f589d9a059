/*
 * Drives a slider, a toggle and an input field from code and through simulated input, and compares
 * the exact sequence of events they send. Listeners record into local vectors and are attached
 * before the widget is touched, so an extra, missing or repeated event shows up as a wrong list.
 * Notifying setters, silent setters and user input all write the same value, which is why the
 * tests mix them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::GameObject;

class WidgetValues : public campz::test::UiFixture {};

TEST_F(WidgetValues, SliderClampsNotifiesOnlyOnChangeAndFollowsThePointer) {
    // 400 px wide at the screen's centre: x 440..840.
    auto& bar = MakeRect("Bar", MakeCanvas("Loading").gameObject(), {}, {400.f, 20.f})
                    .AddComponent<platform::Slider>();
    std::vector<float> seen;
    bar.onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });

    bar.value(0.03f);
    bar.value(0.03f);  // unchanged: no event
    // Listeners get the clamped value: 1.7 arrives as 1 and -2 as 0. The silent 0.5 in between
    // leaves no entry.
    bar.value(1.7f);
    bar.SetValueWithoutNotify(0.5f);
    bar.value(-2.f);
    EXPECT_EQ(seen, (std::vector<float>{0.03f, 1.f, 0.f}));

    seen.clear();
    // Neither of these two setters adds an event here: the value is 0, which is whole and fits the
    // new range.
    bar.maxValue(10.f);
    bar.wholeNumbers(true);
    bar.value(2.6f);
    EXPECT_FLOAT_EQ(bar.value(), 3.f);
    EXPECT_FLOAT_EQ(bar.normalizedValue(), 0.3f);

    // The press and three moves of 100 px visit x 440, 540, 640 and 740, which give 0, 2.5, 5 and
    // 7.5 of 10, rounded to 0, 3, 5 and 8. The first 3 in the list comes from the 2.6 set above.
    pointer().Drag({440.f, 360.f}, {740.f, 360.f}, 3);  // press at the left end, drag to 3/4
    EXPECT_FLOAT_EQ(bar.value(), 8.f);                  // 7.5 rounded
    EXPECT_EQ(seen, (std::vector<float>{3.f, 0.f, 3.f, 5.f, 8.f}));

    bar.interactable(false);
    // The right end would mean 10, but the slider no longer reacts.
    pointer().Tap({840.f, 360.f});
    EXPECT_FLOAT_EQ(bar.value(), 8.f);
}

TEST_F(WidgetValues, ToggleFlipsOnPressWhileInteractable) {
    auto& canvas = MakeCanvas("Settings");
    auto& sound = MakeRect("Sound", canvas.gameObject(), {}, {80.f, 40.f}).AddComponent<platform::Toggle>();
    std::vector<bool> seen;
    sound.onValueChanged.AddListener([&seen](bool on) { seen.push_back(on); });

    EXPECT_TRUE(sound.Press());
    EXPECT_TRUE(sound.isOn());
    sound.isOn(true);  // unchanged
    sound.SetIsOnWithoutNotify(false);
    // The group sits on the canvas, so it blocks the press from a parent while the toggle's own
    // setting stays as it was.
    canvas.gameObject().AddComponent<platform::CanvasGroup>().interactable(false);
    EXPECT_FALSE(sound.Press());
    EXPECT_FALSE(sound.isOn());
    EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST_F(WidgetValues, InputFieldTypesOnlyWhenFocusedAndReportsTheEndOfTheEdit) {
    auto& name = MakeRect("Name", MakeCanvas("Popup").gameObject(), {}, {300.f, 60.f})
                     .AddComponent<platform::InputField>();
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    name.onValueChanged.AddListener([&changes](const std::string& t) { changes.push_back(t); });
    name.onEndEdit.AddListener([&ends](const std::string& t) { ends.push_back(t); });

    EXPECT_FALSE(name.Type("x"));  // no focus yet
    EXPECT_FALSE(name.EndEdit());
    EXPECT_TRUE(name.Press());
    EXPECT_TRUE(name.Type("생존"));
    EXPECT_TRUE(name.Type("자"));
    EXPECT_TRUE(name.EndEdit());
    EXPECT_FALSE(name.isFocused());
    name.text("Camp");  // code changes count as changes too
    name.SetTextWithoutNotify("quiet");

    // Each entry is the whole text after the change, not the piece typed.
    EXPECT_EQ(changes, (std::vector<std::string>{"생존", "생존자", "Camp"}));
    EXPECT_EQ(ends, std::vector<std::string>{"생존자"});

    // Hiding the field drops its focus without an end-edit.
    EXPECT_TRUE(name.Press());
    name.gameObject().SetActive(false);
    EXPECT_FALSE(name.isFocused());
    // The one entry is the edit ended earlier in the test.
    EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
