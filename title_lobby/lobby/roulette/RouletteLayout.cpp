/*
 * Builds both roulettes in code and wires them together. Build registers the wheel's clips first,
 * then BuildPanel makes a hidden panel for each mode and fills the PanelSpin references from the
 * wheel, effects, buttons and prize list. Events of the clip reach PanelSpin through the
 * PanelSpinAnim on the wheel. The mode has to be set on PanelSpin before the parts are built,
 * since they read it for pictures, amounts and the extra effect.
 */
#include "title_lobby/lobby/roulette/RouletteLayout.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/Engine.h"
#include "platform/animation/AnimationContent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/roulette/GiftSpinStarter.h"
#include "title_lobby/lobby/roulette/PanelSpin.h"
#include "title_lobby/lobby/roulette/PanelSpinAnim.h"
#include "title_lobby/lobby/roulette/PanelSpinSlot.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;

constexpr float kWheelRadius = 250.f;

// A looping effect is already playing when built but emits nothing, so turning its emission on is
// enough to show it. A one-shot effect is not started here.
platform::ParticleSystem& Effect(std::string name, platform::GameObject& parent, platform::Vector3 at,
                                 bool loop) {
    platform::GameObject& object = L::Group(std::move(name), parent, {100.f, 100.f});
    object.transform().localPosition(at);
    platform::ParticleSystem& fx = object.AddComponent<platform::ParticleSystem>();
    fx.loop = loop;
    fx.emissionEnabled(false);
    if (loop) {
        fx.Play();
    }
    return fx;
}

// The nine places on the wheel, clockwise from the top, and a prize picture with its amount on each.
void BuildWheel(PanelSpin& spin, platform::GameObject& wheel) {
    for (int32_t n = 0; n < PanelSpin::kPrizeCount; ++n) {
        // Nine places share 360 degrees, 40 apart, and the minus sign makes them run clockwise.
        // For n = 1 the angle is -40 degrees, which gives x of about 161 and y of about 192, up
        // and to the right of the centre.
        const float degrees = -40.f * static_cast<float>(n);
        const float radians = degrees * std::numbers::pi_v<float> / 180.f;
        platform::GameObject& place = L::Group("slotTransform" + std::to_string(n), wheel, {10.f, 10.f});
        place.transform().localPosition(
            {-kWheelRadius * std::sin(radians), kWheelRadius * std::cos(radians), 0.f});
        // Turning the place by the same angle points its top outwards; PanelSpinSlot copies this
        // turn onto the picture.
        place.transform().localEulerZ(degrees);
        spin.slotTransform.emplace_back(place);
    }
    const std::string kind = spin.bSpecialMode ? "special" : "free";
    for (int32_t n = 0; n < PanelSpin::kPrizeCount; ++n) {
        // Pictures start at the wheel's centre; it takes ImageTextChange to put one onto a place.
        // The order here makes the index in spinSlots the prize id.
        platform::Image& picture = L::Image("spinSlot" + std::to_string(n), wheel, {120.f, 120.f}, {},
                                            "roulette_" + kind + "_" + PanelSpin::GetRewardType(n));
        L::Text("Text", picture.gameObject(), {120.f, 40.f}, {0.f, -40.f},
                PanelSpin::GetRewardAmount(n, spin.bSpecialMode));
        PanelSpinSlot& slot = picture.gameObject().AddComponent<PanelSpinSlot>();
        slot._PanelSpin = spin;
        spin.spinSlots.emplace_back(slot);
    }
}

void BuildEffects(PanelSpin& spin, platform::GameObject& root) {
    spin.fxSparkleft = Effect("fxSparkleft", root, {-400.f, 0.f, 0.f}, true);
    spin.fxSparkright = Effect("fxSparkright", root, {400.f, 0.f, 0.f}, true);
    spin.fxSpin = Effect("fxSpin", root, {}, true);
    // fxSpin1 stays unset on the free roulette, so code shared by both modes has to allow for an
    // empty Ref.
    if (spin.bSpecialMode) {
        spin.fxSpin1 = Effect("fxSpin1", root, {}, true);
    }
    platform::ParticleSystem& result = Effect("fxResult", root, {0.f, 300.f, 0.f}, false);
    // Emission is on from the start here because the inactive object holds the effect back;
    // activating it is what lets it show.
    result.emissionEnabled(true);
    result.gameObject().SetActive(false);
    spin.fxResult = result;
    platform::GameObject& glow = L::Group("resultFx", root, {400.f, 400.f});
    glow.SetActive(false);
    spin.resultFx = glow;
}

void BuildButtons(PanelSpin& spin, platform::GameObject& root) {
    platform::Button& button = L::Button("buttonSpin", root, {200.f, 200.f}, {}, "SPIN");
    L::Bind(button, spin, &PanelSpin::ClickSpin);
    // PanelSpin keeps the button's Image rather than the Button. The dereference relies on
    // L::Button having put an Image on the same object.
    spin.buttonSpin = *button.gameObject().GetComponent<platform::Image>();
    platform::Button& close = L::Button("buttonClose", root, {100.f, 100.f}, {600.f, 450.f});
    L::Bind(close, spin, &PanelSpin::ClickClose);
    spin.buttonClose = close.gameObject();
    platform::Button& info = L::Button("buttonInfo", root, {100.f, 100.f}, {600.f, -450.f});
    L::Bind(info, spin, &PanelSpin::ClickInfo);
    spin.buttonInfo = info.gameObject();
}

// The prize list: each prize with its amount on this roulette.
void BuildRewardInfo(PanelSpin& spin, platform::GameObject& root) {
    platform::GameObject& list = L::Group("objRewardInfo", root, {500.f, 600.f}, {400.f, 0.f});
    for (int32_t n = 0; n < PanelSpin::kPrizeCount; ++n) {
        // Rows are 60 apart and centred on the list: prize 0 at 240, prize 4 at 0, prize 8 at
        // -240.
        L::Text("reward" + std::to_string(n), list, {400.f, 50.f},
                {0.f, 240.f - 60.f * static_cast<float>(n)},
                PanelSpin::GetRewardType(n) + " " + PanelSpin::GetRewardAmount(n, spin.bSpecialMode));
    }
    list.SetActive(false);
    spin.objRewardInfo = list;
}

PanelSpin& BuildPanel(std::string name, platform::GameObject& panels, bool special) {
    platform::GameObject& root = L::Group(std::move(name), panels, L::kCover);
    // Goes off before PanelSpin is added, so its OnEnable steps wait for the first showing instead
    // of running on references that are still empty.
    root.SetActive(false);
    PanelSpin& spin = root.AddComponent<PanelSpin>();
    spin.bSpecialMode = special;

    platform::GameObject& wheel = L::Group("rouletteAnim", root, {600.f, 600.f});
    platform::Animator& animator = wheel.AddComponent<platform::Animator>();
    animator.controllerName = std::string(RouletteLayout::kController);
    animator.BindTrigger("Spin", RouletteLayout::kSpinClip);
    animator.BindTrigger("SpinEnd", RouletteLayout::kIdleClip);
    wheel.AddComponent<PanelSpinAnim>()._PanelSpin = spin;
    spin.rouletteAnim = animator;
    BuildWheel(spin, wheel);

    platform::GameObject& look = L::Group("spinAnim", root, {700.f, 700.f});
    spin.spinAnim = look.AddComponent<platform::Animator>();
    BuildEffects(spin, root);
    BuildButtons(spin, root);
    BuildRewardInfo(spin, root);
    if (special) {
        spin.textLeftTime = L::Text("textLeftTime", root, {300.f, 50.f}, {0.f, 400.f});
    }
    return spin;
}

}  // namespace

void RouletteLayout::RegisterClips(platform::AnimationContent& content) {
    const std::string controller(kController);
    const std::string spin(kSpinClip);
    content.Register(spin, kSpinSeconds, controller);
    // These event names have to equal the strings that PanelSpinAnim::OnAnimationEvent compares. A
    // name changed on one side only would be dropped silently, and a lost EndPanelSpin would leave
    // the spin without its end and its payout.
    content.AddEvent(spin, "ChangeSlot", kChangeSlotAt, controller);
    content.AddEvent(spin, "FxSparkStop", kSparkStopAt, controller);
    content.AddEvent(spin, "EndPanelSpin", kSpinSeconds, controller);
    content.Register(kIdleClip, 1.f, controller);
}

void RouletteLayout::Build(LobbyController& lobby, platform::GameObject& panels) {
    RegisterClips(platform::Engine::Current().System<platform::AnimationContent>());
    lobby.objSpinFree.Set(BuildPanel("PanelSpinFree", panels, false));
    lobby.objSpinSpecial.Set(BuildPanel("PanelSpinSpecial", panels, true));
    panels.AddComponent<GiftSpinStarter>();
}
