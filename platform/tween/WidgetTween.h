#pragma once

#include "platform/math/Color.h"
#include "platform/tween/Tween.h"

namespace platform {

class AudioSource;
class CanvasGroup;
class Graphic;
class SpriteRenderer;

// Tweens of what screens fade and tint: a UI graphic (image or text), a canvas group, a world sprite,
// and a sound's volume. Each is aimed at its component, so it ends silently with it.
class WidgetTween {
public:
    static Tween Fade(Graphic& graphic, float endAlpha, float duration);
    static Tween Fade(CanvasGroup& group, float endAlpha, float duration);
    static Tween Fade(SpriteRenderer& sprite, float endAlpha, float duration);
    static Tween Colour(Graphic& graphic, Color end, float duration);
    static Tween Colour(SpriteRenderer& sprite, Color end, float duration);
    static Tween Volume(AudioSource& source, float endVolume, float duration);
};

}  // namespace platform
