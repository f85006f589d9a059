/*
 * Builds the splash and plays its timeline with tweens that are started but not awaited, so only
 * the three delays set its length. Awake puts the start look in place, and PlayAsync moves on from
 * it once SetAge has picked the rating group. Counted from the call, the logo's tweens run from
 * 0.2 to 0.45 s, those of the background and panel from 0.35 to 1.35 s, and the task ends at 2.6
 * s.
 */
#include "framework/ui/CI.h"

#include <cstdint>
#include <string>

#include "platform/math/Color.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Canvas.h"

namespace OrvaneLib {

namespace {

constexpr std::int32_t kSplashSortingOrder = 10000;

// An empty reference is passed over, so a group may lack some of its parts.
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* live = object.get()) {
        live->SetActive(active);
    }
}

// Rounds to the nearest millisecond instead of cutting off: 0.15 becomes 150.5 and then 150.
// Adding a half suits values from zero up.
std::int64_t Milliseconds(float seconds) {
    return static_cast<std::int64_t>(seconds * 1000.f + 0.5f);
}

// The four parts must be direct children of the group, because Show finds the group as the parent
// of DescPortrait.
CI::AgeInfo BuildAgeGroup(platform::GameObject& parent, const std::string& name) {
    platform::GameObject& group = platform::GameObject::Create(name, &parent);
    const auto child = [&group](const char* childName) {
        platform::GameObject& object = platform::GameObject::Create(childName, &group);
        object.AddComponent<platform::Image>();
        return platform::Ref<platform::GameObject>(object);
    };
    CI::AgeInfo info;
    info.iconPortrait = child("IconPortrait");
    info.iconLandscape = child("IconLandscape");
    info.descPortrait = child("DescPortrait");
    info.descLandscape = child("DescLandscape");
    return info;
}

}  // namespace

void CI::AgeInfo::Show(OrientationType orientationType) const {
    // SetAge has just turned the groups off, so this one must be turned on again; without
    // descPortrait it cannot be found and stays off.
    if (platform::GameObject* desc = descPortrait.get(); desc != nullptr && desc->parent() != nullptr) {
        desc->parent()->SetActive(true);
    }
    const bool portrait = orientationType == OrientationType::Portrait;
    const bool landscape = orientationType == OrientationType::Landscape;
    // An orientation that is neither of the two turns all four parts off.
    SetActive(iconPortrait, portrait);
    SetActive(descPortrait, portrait);
    SetActive(iconLandscape, landscape);
    SetActive(descLandscape, landscape);
}

void CI::BuildTemplate(platform::GameObject& root) {
    platform::Canvas& canvas = root.AddComponent<platform::Canvas>();
    canvas.renderMode(platform::RenderMode::ScreenSpaceOverlay);
    canvas.overrideSorting(true);
    canvas.sortingOrder(kSplashSortingOrder);
    CI& ci = root.AddComponent<CI>();
    ci.imageBackground = platform::GameObject::Create("Background", &root).AddComponent<platform::Image>();
    ci.imageCI = platform::GameObject::Create("Logo", &root).AddComponent<platform::Image>();
    platform::GameObject& panel = platform::GameObject::Create("Age", &root);
    ci.canvasGroupAge = panel.AddComponent<platform::CanvasGroup>();
    platform::GameObject& groups = platform::GameObject::Create("RootAge", &panel);
    // SetAge turns off each direct child of this object, so only rating groups belong under it.
    ci.rootAge = groups;
    ci.ageAll = BuildAgeGroup(groups, "AgeAll");
    ci.age12 = BuildAgeGroup(groups, "Age12");
    ci.age19 = BuildAgeGroup(groups, "Age19");
}

void CI::Awake() {
    if (platform::Image* background = imageBackground.get()) {
        background->color(platform::Color::black());
    }
    if (platform::CanvasGroup* panel = canvasGroupAge.get()) {
        panel->alpha(0.f);
    }
    if (platform::Image* logo = imageCI.get()) {
        logo->alpha(0.f);
        logo->transform().localScale(platform::Vector3::one() * kLogoStartScale);
    }
}

platform::Task<void> CI::PlayAsync(AgeType age, OrientationType orientationType) {
    SetAge(age, orientationType);
    const platform::CancellationToken token = destroyCancellationToken();
    platform::WaitAwaiter beforeLogo = platform::Delay(Milliseconds(kLogoDelay), token);
    co_await beforeLogo;
    // The references are read again after each wait, since a part may be gone by then; the rest of
    // the timeline goes on without it.
    if (platform::Image* logo = imageCI.get()) {
        platform::WidgetTween::Fade(*logo, 1.f, kLogoDuration).SetEase(platform::Ease::OutCubic);
        platform::TransformTween::Scale(logo->transform(), 1.f, kLogoDuration)
            .SetEase(platform::Ease::OutCubic);
    }
    platform::WaitAwaiter beforePanel = platform::Delay(Milliseconds(kPanelDelay), token);
    co_await beforePanel;
    if (platform::Image* background = imageBackground.get()) {
        platform::WidgetTween::Colour(*background, platform::Color::white(), kPanelDuration)
            .SetEase(platform::Ease::OutCubic);
    }
    if (platform::CanvasGroup* panel = canvasGroupAge.get()) {
        platform::WidgetTween::Fade(*panel, 1.f, kPanelDuration).SetEase(platform::Ease::OutCubic);
    }
    platform::WaitAwaiter hold = platform::Delay(Milliseconds(kHold), token);
    co_await hold;
}

void CI::SetAge(AgeType age, OrientationType orientationType) const {
    // The groups are turned off first so that a second call with another age leaves no earlier one
    // showing.
    if (platform::GameObject* groups = rootAge.get()) {
        for (std::size_t i = 0; i < groups->childCount(); ++i) {
            groups->GetChild(i).SetActive(false);
        }
    }
    if (const AgeInfo* info = InfoFor(age)) {
        info->Show(orientationType);
    }
}

const CI::AgeInfo* CI::InfoFor(AgeType age) const {
    switch (age) {
        case AgeType::Age_19:
            return &age19;
        case AgeType::Age_12:
            return &age12;
        case AgeType::All:
            return &ageAll;
        // None ends here: the panel still fades in, but with no group turned on.
        default:
            return nullptr;
    }
}

}  // namespace OrvaneLib
