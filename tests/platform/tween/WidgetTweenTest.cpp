/*
 * Starts four half-second linear tweens, on an image's alpha, a canvas group's alpha, a sprite's
 * colour and a source's volume, then steps the engine and reads the values back at half time and
 * past the end.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::WidgetTween;

class WidgetTweens : public campz::test::EngineFixture {};

TEST_F(WidgetTweens, FadesTintsAndVolumesReachTheirEndsAndStopWithTheirComponent) {
    GameObject& screen = GameObject::Create("screen");
    auto& image = screen.AddComponent<platform::Image>();
    auto& group = screen.AddComponent<platform::CanvasGroup>();
    auto& sprite = GameObject::Create("sprite").AddComponent<platform::SpriteRenderer>();
    auto& sound = GameObject::Create("sound").AddComponent<platform::AudioSource>();
    WidgetTween::Fade(image, 0.f, 0.5f).SetEase(platform::Ease::Linear);
    WidgetTween::Fade(group, 0.f, 0.5f).SetEase(platform::Ease::Linear);
    WidgetTween::Colour(sprite, platform::Color::black(), 0.5f).SetEase(platform::Ease::Linear);
    WidgetTween::Volume(sound, 0.f, 0.5f).SetEase(platform::Ease::Linear);

    engine().RunFrames(15);  // a quarter second: half way
    // A half-second tween lasts 30 frames, so one frame moves a value by about 0.033. The 0.02
    // tolerance therefore fails a tween that is a whole frame early or late.
    EXPECT_NEAR(image.alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(group.alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(sprite.color().r, 0.5f, 0.02f);
    EXPECT_NEAR(sound.volume(), 0.5f, 0.02f);

    // Destroyed half way through its tween; the frames that follow must run without it, and the
    // sprite is not read again.
    platform::Object::Destroy(sprite.gameObject());
    engine().RunFrames(30);
    EXPECT_FLOAT_EQ(image.alpha(), 0.f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.f);
    EXPECT_FLOAT_EQ(sound.volume(), 0.f);
}

}  // namespace
