/*
 * Swaps the loading panel in and out behind a black image. LoadingOn and LoadingOff each fade
 * blackdim in, change the panel in the completion callback while the black covers it, and fade the
 * black out again. Both share _isAnim, which is cleared in that callback.
 */
#include "game_state/loading/PanelLoading.h"

#include <string>

#include "game_state/loading/LocalizedLoadingText.h"
#include "platform/Engine.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Localization.h"

void PanelLoading::LoadingOn() {
    if (_isAnim) {
        return;
    }
    LoadingImageChange();
    platform::Image* dim = blackdim.get();
    if (dim == nullptr) {
        return;
    }
    // Set only after the null check: the callback is what clears it, so without a fade it would
    // stay set and block both methods.
    _isAnim = true;
    // The callback holds a Ref because the panel may be destroyed during the fade.
    platform::WidgetTween::Fade(*dim, 1.f, kFadeSeconds)
        .OnComplete([self = platform::Ref<PanelLoading>(this)] {
            if (!self) {
                return;
            }
            if (platform::GameObject* panel = self->loadingPanel.get()) {
                panel->SetActive(true);
            }
            self->SetBar(kLeastBar);
            if (platform::Text* text = self->textLoading.get()) {
                // Ends the endless pulse of LoadingDone, which would otherwise work against this
                // fade.
                platform::Tween::Kill(*text);
                platform::WidgetTween::Fade(*text, 1.f, kTextFadeSeconds);
            }
            if (platform::Image* fading = self->blackdim.get()) {
                platform::WidgetTween::Fade(*fading, 0.f, kFadeSeconds);
            }
            self->_isAnim = false;
        });
}

void PanelLoading::LoadingImageChange() {
    // One number picks both parts: 7 gives spriteLoadings[7] and the tip "Loading_7".
    const int32_t n = platform::Engine::Current().random().RangeInt(0, kPictureCount);
    if (platform::Image* image = loadingImage.get()) {
        // A template with fewer pictures shows none rather than reading past its list.
        const bool known = n >= 0 && static_cast<std::size_t>(n) < spriteLoadings.size();
        image->sprite(known ? spriteLoadings[static_cast<std::size_t>(n)].name : std::string());
    }
    if (platform::Text* info = textInfo.get()) {
        info->text(platform::Localization::Current().Translate("Loading_" + std::to_string(n)));
    }
}

void PanelLoading::LoadingOff() {
    if (_isAnim) {
        return;
    }
    platform::Image* dim = blackdim.get();
    if (dim == nullptr) {
        return;
    }
    _isAnim = true;
    // The fade-out begun by LoadingOn may still run, as _isAnim no longer covers it.
    platform::Tween::Kill(*dim);
    platform::WidgetTween::Fade(*dim, 1.f, kFadeSeconds)
        .OnComplete([self = platform::Ref<PanelLoading>(this)] {
            if (!self) {
                return;
            }
            self->_isAnim = false;
            self->SetBar(kLeastBar);
            if (platform::Text* text = self->textLoading.get()) {
                text->alpha(0.f);
            }
            if (platform::GameObject* panel = self->loadingPanel.get()) {
                panel->SetActive(false);
            }
            if (platform::Image* fading = self->blackdim.get()) {
                platform::WidgetTween::Fade(*fading, 0.f, kFadeSeconds);
            }
            // Back to 0 % so that the next showing does not open with the old percent.
            if (platform::Text* text = self->textLoading.get()) {
                text->text(LocalizedLoadingText::FormatPercent(0));
            }
        });
}

void PanelLoading::LoadingDone() {
    if (platform::Text* text = textLoading.get()) {
        platform::WidgetTween::Fade(*text, 1.f, kDonePulseSeconds).SetLoops(-1, platform::LoopType::Yoyo);
    }
}

void PanelLoading::SetBar(float value) {
    if (platform::Slider* bar = loadingBar.get()) {
        bar->value(value);
    }
}
