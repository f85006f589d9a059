#pragma once

#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

// The slide of the map detail's look, shared by the detail panel and the panels that borrow its look:
// the background fades, the top bar drops 100 units into its place and the content slides in from
// x = 1500. Moves aim at the places taken when the parts were captured, so a move cut short by another
// never drifts.
class MapDetailMotion {
public:
    static constexpr float kSeconds = 0.15f;
    static constexpr float kTopBarRise = 100.f;
    static constexpr float kContentAwayX = 1500.f;

    // Takes the parts and the top bar's resting place (its place in the layout).
    void Capture(platform::Ref<platform::Image> background, platform::Ref<platform::GameObject> topBar,
                 platform::Ref<platform::GameObject> content);
    // At once: background transparent, top bar raised, content away to the right.
    void ToCreated() const;
    // Background in, top bar down after 0.05 s, content to x = 0 after 0.1 s; onContentIn at its end.
    void In(std::function<void()> onContentIn) const;
    // Content to x = -1500 and the top bar raised.
    void Out() const;

private:
    void Stop() const;

    platform::Ref<platform::Image> background_;
    platform::Ref<platform::GameObject> topBar_;
    platform::Ref<platform::GameObject> content_;
    float topRestY_ = 0.f;
};
