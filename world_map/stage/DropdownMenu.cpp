/*
 * Runs a drop-down whose entries lie stacked at y 0 while closed and spread downwards while open.
 * SelectStage is the switch between the two: one tap opens, the next picks an entry, has
 * CtrStagePanel list it and closes. selectClass decides throughout which entry stays at the top,
 * visible and in front. Disabling the menu puts the entries and the arrow back in their closed
 * places.
 */
#include "world_map/stage/DropdownMenu.h"

#include <array>

#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "world_map/sortie/SortieUi.h"
#include "world_map/stage/CtrStagePanel.h"

namespace {

constexpr float kFlashSeconds = 0.5f;
constexpr std::string_view kAction = "common_btn_action";

// The group itself is the tween's target, which lets FadeChosen end a running fade with Kill. The
// caller chooses the ease.
platform::Tween Fade(platform::CanvasGroup& group, float to, float seconds) {
    return platform::Tween::To(
        group, [](platform::CanvasGroup& g) { return g.alpha(); },
        [](platform::CanvasGroup& g, float a) { g.alpha(a); }, to, seconds);
}

}  // namespace

void DropdownMenu::OnEnable() {
    SetIndex(selectClass);
}

void DropdownMenu::OnDisable() {
    for (const platform::Ref<platform::GameObject>& entry : dropdownMenus) {
        // The move is ended before the entry is placed, or it could go on and overwrite the reset
        // position.
        SortieUi::Stop(entry);
        SortieUi::PlaceY(entry, 0.f);
    }
    if (platform::GameObject* arrow = imageArrow.get()) {
        platform::Tween::Kill(arrow->transform());
        arrow->transform().localEulerZ(0.f);
    }
    SetIndex(selectClass);
    // Without this, a menu hidden while open would take the first tap after its return as a choice
    // instead of opening.
    isOpen = false;
}

void DropdownMenu::ToFront(int32_t index) {
    if (index >= 0 && static_cast<std::size_t>(index) < dropdownMenus.size()) {
        if (platform::GameObject* entry = dropdownMenus[static_cast<std::size_t>(index)].get()) {
            // The last sibling is drawn over the others, so the chosen entry covers those stacked
            // at the same place.
            entry->SetAsLastSibling();
        }
    }
}

void DropdownMenu::FadeChosen() {
    for (std::size_t k = 0; k < canvasGroups.size(); ++k) {
        platform::CanvasGroup* group = canvasGroups[k].get();
        if (group == nullptr) {
            continue;
        }
        // Ends a fade left from opening or closing, which would otherwise keep writing alpha over
        // the value set here.
        platform::Tween::Kill(*group);
        // The chosen entry eases in while the others vanish at once. An index that matches no
        // group hides them all.
        if (static_cast<int32_t>(k) == selectClass) {
            Fade(*group, 1.f, kSeconds).SetEase(platform::Ease::OutCubic);
        } else {
            group->alpha(0.f);
        }
    }
    ToFront(selectClass);
}

void DropdownMenu::SetIndex(int32_t index) {
    selectClass = index;
    FadeChosen();
}

void DropdownMenu::SelectStage(int32_t num) {
    // The opening tap ignores num, because the closed menu has only its current choice on show.
    if (!isOpen) {
        isOpen = true;
        OpenDropdownMenu();
        return;
    }
    isOpen = false;
    // Set before closing, since CloseDropdownMenu reads it to know which entry stays at the top.
    selectClass = num;
    if (CtrStagePanel* panel = panelStage.get()) {
        panel->DropdownStageLevel(num);
    }
    CloseDropdownMenu();
    SortieUi::Play(kAction);
}

void DropdownMenu::OpenDropdownMenu() {
    float y = 0.f;
    for (std::size_t k = 0; k < dropdownMenus.size(); ++k) {
        if (static_cast<int32_t>(k) == selectClass) {
            continue;
        }
        // Only the entries that are not chosen take a step. With three entries and selectClass 1,
        // entry 0 goes to -73 and entry 2 to -146, while entry 1 stays where it is.
        y -= kSpacing;
        SortieUi::MoveY(dropdownMenus[k], y, kSeconds);
        // Groups are matched to entries by index; an entry without a group still moves but does
        // not fade.
        if (k < canvasGroups.size() && canvasGroups[k]) {
            Fade(*canvasGroups[k], 1.f, kSeconds).SetEase(platform::Ease::OutCubic);
        }
    }
    ToFront(selectClass);
    if (platform::GameObject* arrow = imageArrow.get()) {
        platform::TransformTween::LocalRotate(arrow->transform(), 180.f, kSeconds)
            .SetEase(platform::Ease::OutCubic);
    }
    SortieUi::Play(SortieUi::kClose);
}

void DropdownMenu::CloseDropdownMenu() {
    for (std::size_t k = 0; k < dropdownMenus.size(); ++k) {
        if (static_cast<int32_t>(k) == selectClass) {
            // The new choice jumps to the top at once, for example from -146 to 0, and the others
            // slide back behind it.
            SortieUi::Stop(dropdownMenus[k]);
            SortieUi::PlaceY(dropdownMenus[k], 0.f);
            continue;
        }
        SortieUi::MoveY(dropdownMenus[k], 0.f, kSeconds);
        if (k < canvasGroups.size() && canvasGroups[k]) {
            Fade(*canvasGroups[k], 0.f, kSeconds).SetEase(platform::Ease::Linear);
        }
    }
    ToFront(selectClass);
    SortieUi::Play(SortieUi::kOpen);
    SelectEffect();
    if (platform::GameObject* arrow = imageArrow.get()) {
        // When the arrow's turn ends, the entry chosen at that moment is brought to the front
        // again. The callback holds a Ref because the menu may be gone by then.
        platform::TransformTween::LocalRotate(arrow->transform(), 0.f, kSeconds)
            .SetEase(platform::Ease::OutCubic)
            .OnComplete([self = platform::Ref<DropdownMenu>(*this)] {
                if (DropdownMenu* live = self.get()) {
                    live->ToFront(live->selectClass);
                }
            });
    }
}

void DropdownMenu::SelectEffect() {
    platform::Image* frame = effectFrameImage.get();
    if (frame == nullptr) {
        return;
    }
    const std::array<platform::Color, 3> colors = {colorA, colorB, colorC};
    // An index outside 0 to 2 falls back to colorA.
    const std::size_t index = selectClass >= 0 && selectClass < 3 ? static_cast<std::size_t>(selectClass) : 0;
    // A new choice during a flash ends the old fade and starts again from full alpha, so two
    // tweens never drive the frame together.
    platform::Tween::Kill(*frame);
    frame->color(colors[index].WithAlpha(1.f));
    frame->gameObject().SetActive(true);
    platform::Tween::To(
        *frame, [](platform::Image& i) { return i.alpha(); }, [](platform::Image& i, float a) { i.alpha(a); },
        0.f, kFlashSeconds)
        .SetEase(platform::Ease::OutQuad)
        .OnComplete([ref = platform::Ref<platform::Image>(*frame)] {
            if (platform::Image* live = ref.get()) {
                live->gameObject().SetActive(false);
            }
        });
}
