/*
 * Slides three captured parts in and out by tweens. Capture has to come first, with the top bar in
 * its layout place, because the height read there is the target of later moves. ToCreated, In and
 * Out each call Stop before setting or moving a part, so two tweens never pull at the same one.
 */
#include "world_map/sortie/MapDetailMotion.h"

#include <optional>
#include <utility>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "world_map/sortie/SortieUi.h"

namespace {

constexpr float kTopBarDelay = 0.05f;
constexpr float kContentDelay = 0.1f;

}  // namespace

void MapDetailMotion::Capture(platform::Ref<platform::Image> background,
                              platform::Ref<platform::GameObject> topBar,
                              platform::Ref<platform::GameObject> content) {
    background_ = std::move(background);
    topBar_ = std::move(topBar);
    content_ = std::move(content);
    topRestY_ = SortieUi::Y(topBar_);
}

void MapDetailMotion::Stop() const {
    if (platform::Image* image = background_.get()) {
        platform::Tween::Kill(*image);
    }
    SortieUi::Stop(topBar_);
    SortieUi::Stop(content_);
}

void MapDetailMotion::ToCreated() const {
    Stop();
    if (platform::Image* image = background_.get()) {
        image->alpha(0.f);
    }
    SortieUi::PlaceY(topBar_, topRestY_ + kTopBarRise);
    SortieUi::PlaceX(content_, kContentAwayX);
}

void MapDetailMotion::In(std::function<void()> onContentIn) const {
    Stop();
    if (platform::Image* image = background_.get()) {
        platform::WidgetTween::Fade(*image, 1.f, kSeconds).SetEase(platform::Ease::OutCubic);
    }
    SortieUi::MoveY(topBar_, topRestY_, kSeconds, kTopBarDelay);
    // This slide ends last, at 0.1 + 0.15 = 0.25 s against 0.2 s for the top bar, so it carries
    // the callback.
    std::optional<platform::Tween> slide = SortieUi::MoveX(content_, 0.f, kSeconds, kContentDelay);
    if (!onContentIn) {
        return;
    }
    if (slide) {
        slide->OnComplete(std::move(onContentIn));
    } else {
        // With no slide to wait for, the callback runs at once, so the caller is still told.
        onContentIn();
    }
}

void MapDetailMotion::Out() const {
    Stop();
    // Content leaves to the left but enters from the right; ToCreated puts it back at 1500.
    SortieUi::MoveX(content_, -kContentAwayX, kSeconds);
    SortieUi::MoveY(topBar_, topRestY_ + kTopBarRise, kSeconds);
}
