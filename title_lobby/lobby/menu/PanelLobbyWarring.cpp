/*
 * Announces the new day in the lobby and warns of short stocks or a weak wall. Start calls
 * SuvivorDay, which writes the day, evaluates the warnings and then starts up to two tween chains
 * side by side: the sliding banner and, if isWarring is set, the toasts with the pulsing dim. That
 * flag also decides which chain ends the panel through CloseDayInfo: the pulse chain with
 * warnings, the banner without.
 */
#include "title_lobby/lobby/menu/PanelLobbyWarring.h"

#include <optional>
#include <string>

#include "game_state/missions/MgrMission.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"

namespace {

using platform::Ease;

// The term for a stock lasting the given nights: none from 4 nights on or when the yield covers the use.
std::optional<std::string_view> StockTerm(int32_t days, std::string_view critical, std::string_view low) {
    // Zero nights gives the critical term and one night the low one. A negative count passes both
    // tests and yields no term.
    if (days == 0) {
        return critical;
    }
    if (days >= 1 && days <= PanelLobbyWarring::kLowDays) {
        return low;
    }
    return std::nullopt;
}

void SetTerm(const platform::Ref<platform::LocalizedText>& text, std::string_view term) {
    if (platform::LocalizedText* label = text.get()) {
        label->term(std::string(term));
    }
}

}  // namespace

void PanelLobbyWarring::Awake() {
    if (platform::GameObject* day = dayObject.get()) {
        platform::Vector3 position = day->transform().localPosition();
        // The banner waits at kOffX, slides to 0 and leaves towards -kOffX, so it crosses the
        // screen in one direction.
        position.x = kOffX;
        day->transform().localPosition(position);
    }
    if (platform::CanvasGroup* toasts = canvasGroupToast.get()) {
        toasts->alpha(0.f);
    }
    if (platform::Image* dim = bloodDim.get()) {
        dim->alpha(0.f);
    }
    for (const auto& toast : objectToast) {
        if (platform::GameObject* object = toast.get()) {
            object->SetActive(false);
        }
    }
}

void PanelLobbyWarring::Start() {
    SuvivorDay();
}

void PanelLobbyWarring::SuvivorDay() {
    if (platform::LocalizedText* day = textDay.get()) {
        day->SetParameterValue(kDayParameter, std::to_string(World::Instance()->CountDay()));
    }
    // Must come before the check of isWarring below, and before the banner's last callback reads
    // the same flag.
    EvaluateWarnings();
    SlideBanner();
    if (isWarring) {
        PlayWarnings();
    }
}

void PanelLobbyWarring::EvaluateWarnings() {
    // Cleared first, so a repeated call does not keep warnings from the day before.
    isWarring = isWarring_Food = isWarring_Water = isWarring_Wall = false;
    const World& world = *World::Instance();
    if (const auto term = StockTerm(world.LeftDayFood(), kFoodCritical, kFoodLow)) {
        isWarring = isWarring_Food = true;
        SetTerm(textWarning_Food, *term);
    }
    if (const auto term = StockTerm(world.LeftDayWater(), kWaterCritical, kWaterLow)) {
        isWarring = isWarring_Water = true;
        SetTerm(textWarning_Water, *term);
    }
    // Tomorrow's rate is tested first, so a wall that falls to 0 by the next day is reported as
    // critical even if today's rate is merely low, or still above kLowWall.
    if (world.DefenceWallRate(world.CountDay() + 1) <= 0.f) {
        isWarring = isWarring_Wall = true;
        SetTerm(textWarning_Defence, kWallCritical);
    } else if (world.DefenceWallRate(world.CountDay()) <= kLowWall) {
        isWarring = isWarring_Wall = true;
        SetTerm(textWarning_Defence, kWallLow);
    }
}

void PanelLobbyWarring::SlideBanner() {
    platform::GameObject* day = dayObject.get();
    if (day == nullptr) {
        return;
    }
    // The callbacks run after this method has returned, when the panel may be gone. They hold a
    // reference and resolve it again at each stage instead of using this.
    const auto self = platform::Ref<PanelLobbyWarring>(*this);
    platform::TransformTween::LocalMoveX(day->transform(), 0.f, kSlideSeconds)
        .SetEase(Ease::InOutCirc)
        .OnComplete([self] {
            PanelLobbyWarring* live = self.get();
            platform::GameObject* banner = live != nullptr ? live->dayObject.get() : nullptr;
            if (banner == nullptr) {
                return;
            }
            // Played when the banner reaches the middle, not when it sets off.
            SoundManager::Instance()->PlayEffect("lobby_sfx_play_day");
            // The delay is what keeps the day readable: the banner rests for kHoldSeconds before
            // it slides out.
            platform::TransformTween::LocalMoveX(banner->transform(), -kOffX, kSlideSeconds)
                .SetEase(Ease::InOutCirc)
                .SetDelay(kHoldSeconds)
                .OnComplete([self] {
                    PanelLobbyWarring* still = self.get();
                    if (still == nullptr) {
                        return;
                    }
                    if (platform::GameObject* gone = still->dayObject.get()) {
                        gone->SetActive(false);
                    }
                    // Without warnings nothing else would close the panel or report the day.
                    if (!still->isWarring) {
                        still->CloseDayInfo();
                    }
                });
        });
}

void PanelLobbyWarring::PlayWarnings() {
    SoundManager& sound = *SoundManager::Instance();
    sound.PlayEffect("lobby_sfx_warning");
    if (isWarring_Water) {
        WarringWater();
    }
    if (isWarring_Food) {
        WarringFood();
    }
    if (isWarring_Wall) {
        WarringShield();
    }
    sound.PlayEffect("common_sfx_warning");
    // The toasts switched on above are still invisible, since their group is at alpha 0. They
    // reach full alpha after 0.2 + 1 = 1.2 seconds, all together.
    if (platform::CanvasGroup* toasts = canvasGroupToast.get()) {
        platform::WidgetTween::Fade(*toasts, 1.f, 1.f).SetDelay(0.2f);
    }
    const auto self = platform::Ref<PanelLobbyWarring>(*this);
    // Shared by both branches below, so the panel closes with or without a dim. If the panel has
    // no canvas group to fade, it closes at once.
    const auto fadeOut = [self] {
        PanelLobbyWarring* live = self.get();
        if (live == nullptr) {
            return;
        }
        platform::CanvasGroup* panel = live->myCanvasGroup.get();
        if (panel == nullptr) {
            live->CloseDayInfo();
            return;
        }
        platform::WidgetTween::Fade(*panel, 0.f, 1.f).SetEase(Ease::OutCubic).OnComplete([self] {
            if (PanelLobbyWarring* still = self.get()) {
                still->CloseDayInfo();
            }
        });
    };
    // With Yoyo each loop is one half-second pass, up or down. Four loops would take 2 seconds and
    // end with the dim clear, whereas an odd number would leave it red when the final fade begins.
    if (platform::Image* dim = bloodDim.get()) {
        platform::WidgetTween::Fade(*dim, 1.f, 0.5f)
            .SetEase(Ease::OutCubic)
            .SetLoops(kPulses, platform::LoopType::Yoyo)
            .OnComplete(fadeOut);
    } else {
        fadeOut();
    }
}

void PanelLobbyWarring::ShowToast(std::size_t index) {
    // The index is not range-checked; it has to follow the toast order set in BuildDayBanner.
    if (platform::GameObject* toast = objectToast[index].get()) {
        toast->SetActive(true);
    }
}

void PanelLobbyWarring::WarringWater() {
    ShowToast(0);
}

void PanelLobbyWarring::WarringFood() {
    ShowToast(1);
}

void PanelLobbyWarring::WarringShield() {
    ShowToast(2);
}

// Reports the total day count to the missions before the panel goes inactive. Both chains end
// here, so a way of closing that bypasses this method would leave the missions without the update.
void PanelLobbyWarring::CloseDayInfo() {
    MgrMission::Instance()->UpdateMissionData(0, World::Instance()->groupInfo.totalCount_Day);
    gameObject().SetActive(false);
}
