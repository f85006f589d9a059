/*
 * Builds fade, tint and volume tweens by handing Tween::To a component, a getter, a setter, an end
 * value and a duration. The overloads for different components share two templates, which work on
 * whatever type has the matching accessors. The lambdas capture nothing and get the component as
 * an argument.
 */
#include "platform/tween/WidgetTween.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

// The alpha and colour tweens of every component that has alpha()/color() accessors.
template <class T>
Tween FadeOf(T& target, float endAlpha, float duration) {
    return Tween::To(
        target, [](T& t) { return t.alpha(); }, [](T& t, float a) { t.alpha(a); }, endAlpha, duration);
}

// The setter replaces the whole colour, alpha included, so on a Graphic a colour tween and a fade
// running together both write the alpha.
template <class T>
Tween ColourOf(T& target, Color end, float duration) {
    return Tween::To(
        target, [](T& t) { return t.color(); }, [](T& t, Color c) { t.color(c); }, end, duration);
}

}  // namespace

Tween WidgetTween::Fade(Graphic& graphic, float endAlpha, float duration) {
    return FadeOf(graphic, endAlpha, duration);
}

Tween WidgetTween::Fade(CanvasGroup& group, float endAlpha, float duration) {
    return FadeOf(group, endAlpha, duration);
}

Tween WidgetTween::Fade(SpriteRenderer& sprite, float endAlpha, float duration) {
    return FadeOf(sprite, endAlpha, duration);
}

Tween WidgetTween::Colour(Graphic& graphic, Color end, float duration) {
    return ColourOf(graphic, end, duration);
}

Tween WidgetTween::Colour(SpriteRenderer& sprite, Color end, float duration) {
    return ColourOf(sprite, end, duration);
}

Tween WidgetTween::Volume(AudioSource& source, float endVolume, float duration) {
    return Tween::To(
        source, [](AudioSource& s) { return s.volume(); }, [](AudioSource& s, float v) { s.volume(v); },
        endVolume, duration);
}

}  // namespace platform
