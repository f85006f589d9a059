/*
 * Moves the base-camp panel's pieces in and out and refreshes its contents. Positions are
 * relative: OutPosition adds a shift to each piece, and OnEnable slides it back by the same
 * amount, so each showing must start from the shifted places. Awake shifts the pieces for the
 * first showing, and Leave does so for the next one.
 */
#include "camp/buildings/PanelBaseCamp.h"

#include "camp/manage/PanelRefresh.h"
#include "game_state/screens/IUICanvasView.h"
#include "game_state/sound/SoundManager.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "title_lobby/lobby/LobbyController.h"

namespace camp {
namespace {

// Kills a running slide first; otherwise the tween would go on writing positions and undo the
// shift.
void Shift(const platform::Ref<platform::GameObject>& piece, float dx, float dy) {
    if (platform::GameObject* live = piece.get()) {
        platform::Tween::Kill(live->transform());
        platform::Vector3 place = live->transform().localPosition();
        place.x += dx;
        place.y += dy;
        live->transform().localPosition(place);
    }
}

// A slide by the shift from where the piece is; an inert handle without the piece.
platform::Tween Slide(const platform::Ref<platform::GameObject>& piece, float dx, float dy, float seconds) {
    platform::GameObject* live = piece.get();
    if (live == nullptr) {
        return {};
    }
    const platform::Vector3 place = live->transform().localPosition();
    platform::Tween tween = platform::TransformTween::LocalMove(
        live->transform(), {place.x + dx, place.y + dy, place.z}, seconds);
    tween.SetEase(platform::Ease::InOutCubic);
    return tween;
}

}  // namespace

void PanelBaseCamp::Awake() {
    OutPosition();
}

void PanelBaseCamp::OnEnable() {
    // The data is written before the slides start, so the pieces come in with current values.
    SetData();
    if (platform::Image* back = background.get()) {
        platform::WidgetTween::Fade(*back, 1.f, kFadeSeconds).SetEase(platform::Ease::OutCubic);
    }
    Slide(topBar, 0.f, -kTopBarShift, kSlideSeconds);
    Slide(leftPanel, -kSideShift, 0.f, kSlideSeconds);
    // The right panel arrives last, after 0.05 + 0.15 = 0.2 seconds. Hiding the lobby's view at
    // that point keeps it visible behind the panel during the slide.
    Slide(rightPanel, -kSideShift, 0.f, kSlideSeconds).SetDelay(kRightDelay).OnComplete([] {
        if (LobbyController* lobby = LobbyController::Instance()) {
            if (IUICanvasView* view = lobby->CanvasViewLobby()) {
                view->SetView(false);
            }
        }
    });
}

void PanelBaseCamp::OutPosition() {
    if (platform::Image* back = background.get()) {
        platform::Tween::Kill(*back);
        back->alpha(0.f);
    }
    Shift(topBar, 0.f, kTopBarShift);
    Shift(leftPanel, kSideShift, 0.f);
    Shift(rightPanel, kSideShift, 0.f);
}

void PanelBaseCamp::SetData() {
    PanelRefresh::SetData(resourceInfo);
    PanelRefresh::SetData(resourceInfoMain);
    PanelBaseCamp_Rows::SetData(*this);
}

void PanelBaseCamp::ClosePanel() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    Leave();
}

void PanelBaseCamp::ClickStore() {
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->OpenStore(2, false);
    }
    Leave();
}

// Shared by both buttons. The pieces are moved out before the object is deactivated, which leaves
// them ready for the next OnEnable.
void PanelBaseCamp::Leave() {
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->ClosePanelUpdateData();
    }
    OutPosition();
    gameObject().SetActive(false);
}

}  // namespace camp
