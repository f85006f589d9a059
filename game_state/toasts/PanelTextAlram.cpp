/*
 * Shows two kinds of toast, a box in the middle and a strip at the bottom, each driven by one
 * coroutine that opens it, holds it and closes it. A toast that finds a routine handle set does
 * not write over the old one: it stops that routine, closes the box or strip, and has itself
 * called again with the same arguments once the closing tween completes. The public middle toasts
 * differ in style, lines of text and whether they close by themselves, then share MiddleRoutine.
 * Both kinds take their hold time from the same field, which goes back to the default after use.
 */
#include "game_state/toasts/PanelTextAlram.h"

#include <utility>

#include "platform/tasks/Wait.h"
#include "platform/tween/TransformTween.h"

namespace {

// Calls again on the panel when the tween completes (while the panel lives), or at once when there is no
// tween because the template lacks the box or strip.
void AfterTween(platform::Tween tween, PanelTextAlram& panel, std::function<void(PanelTextAlram&)> again) {
    if (!tween.IsActive()) {
        again(panel);
        return;
    }
    tween.OnComplete([self = platform::Ref<PanelTextAlram>(panel), again = std::move(again)] {
        if (PanelTextAlram* live = self.get()) {
            again(*live);
        }
    });
}

}  // namespace

// ---- the middle box -------------------------------------------------------------------------------------

void PanelTextAlram::MiddleToast(std::string text, bool isGray) {
    // The lambda copies its arguments because the repeat may come after this call has returned;
    // when nothing is interrupted, the originals are still whole and can be moved below.
    if (InterruptMiddle([text, isGray](PanelTextAlram& p) { p.MiddleToast(text, isGray); })) {
        return;
    }
    // A true isGray gives the yellow look; the gray background belongs to the mission style.
    SetMiddleStyle(isGray ? MiddleStyle::Yellow : MiddleStyle::Blue);
    StartMiddle(std::move(text), {}, false, Close::AfterHold);
}

void PanelTextAlram::MiddleToast(std::string text, std::string subtext, bool isGray) {
    if (InterruptMiddle(
            [text, subtext, isGray](PanelTextAlram& p) { p.MiddleToast(text, subtext, isGray); })) {
        return;
    }
    SetMiddleStyle(isGray ? MiddleStyle::Yellow : MiddleStyle::Blue);
    StartMiddle(std::move(text), std::move(subtext), true, Close::AfterHold);
}

void PanelTextAlram::MiddleMissionToast(std::string text) {
    if (InterruptMiddle([text](PanelTextAlram& p) { p.MiddleMissionToast(text); })) {
        return;
    }
    SetMiddleStyle(MiddleStyle::Mission);
    // Copied before the move, since the order in which a call's arguments are built is not fixed
    // and the second line could otherwise receive an emptied string.
    std::string again = text;
    StartMiddle(std::move(text), std::move(again), true, Close::AfterHold);
}

void PanelTextAlram::MiddleToast_Tutorial(std::string text, bool isGray) {
    if (InterruptMiddle([text, isGray](PanelTextAlram& p) { p.MiddleToast_Tutorial(text, isGray); })) {
        return;
    }
    SetMiddleStyle(isGray ? MiddleStyle::Yellow : MiddleStyle::Blue);
    // With Close::Never the box stays open after the hold until one of the closing methods or
    // another middle toast shuts it.
    StartMiddle(std::move(text), {}, false, Close::Never);
}

void PanelTextAlram::MiddleToastWithValue(std::string text, std::string value, bool isGray) {
    if (InterruptMiddle(
            [text, value, isGray](PanelTextAlram& p) { p.MiddleToastWithValue(text, value, isGray); })) {
        return;
    }
    SetMiddleStyle(isGray ? MiddleStyle::Yellow : MiddleStyle::Blue);
    if (platform::Text* second = middleSubText.get()) {
        second->gameObject().SetActive(false);
    }
    if (platform::LocalizedText* parameters = locParamMgr.get()) {
        // The value goes in before the term is set and rendered, so the text is drawn with the new
        // value and not the last toast's.
        parameters->SetParameterValue("value01", std::move(value), false);
    }
    if (platform::LocalizedText* binding = locText.get()) {
        // Here the text is a localization term for the binding to render, not the finished words
        // the other toasts pass.
        binding->term(std::move(text));
        binding->Render();
    }
    _middleRoutine = StartCoroutine(MiddleRoutine(Close::AfterHold));
}

void PanelTextAlram::StartMiddle(std::string text, std::string subtext, bool showSubtext, Close close) {
    // The plain toasts write the text themselves: a value toast's binding must not write over it later.
    if (platform::LocalizedText* binding = locText.get()) {
        binding->term("");
    }
    if (platform::Text* first = middleText.get()) {
        first->text(std::move(text));
    }
    if (platform::Text* second = middleSubText.get()) {
        second->text(std::move(subtext));
        second->gameObject().SetActive(showSubtext);
    }
    _middleRoutine = StartCoroutine(MiddleRoutine(close));
}

bool PanelTextAlram::InterruptMiddle(std::function<void(PanelTextAlram&)> again) {
    if (!_middleRoutine) {
        return false;
    }
    StopCoroutine(_middleRoutine);
    // Cleared before the repeat can run: without a box AfterTween calls it at once, and a handle
    // still set would make it interrupt itself over and over.
    _middleRoutine = {};
    AfterTween(MoveMiddle(0.f, 0.f), *this, std::move(again));
    // True tells the caller to leave at once, as the repeated call will do the whole job.
    return true;
}

void PanelTextAlram::SetMiddleStyle(MiddleStyle style) {
    // The mission style shares the blue style's text colour and differs only in its background.
    const platform::Color colour = style == MiddleStyle::Yellow ? yellowTextColor : blueTextColor;
    const platform::Sprite& background = style == MiddleStyle::Yellow    ? middleBgYellow
                                         : style == MiddleStyle::Mission ? middleBgGray
                                                                         : middleBgBlue;
    for (const platform::Ref<platform::Text>* line : {&middleText, &middleSubText}) {
        if (platform::Text* label = line->get()) {
            label->color(colour);
        }
    }
    if (platform::Image* image = middleBgImage.get()) {
        image->sprite(background.name);
    }
}

platform::Routine PanelTextAlram::MiddleRoutine(Close close) {
    MoveMiddle(1.f, kMoveSeconds);
    // The opening tween is not awaited, so the hold counts from the start of the opening and
    // includes it.
    co_await platform::WaitForSeconds(dealyTime);
    // A longer hold set for one toast thus does not carry over to the next. A routine stopped
    // during its wait never gets here, so the toast replacing it uses the hold as it stands.
    dealyTime = kDefaultHold;
    if (close == Close::AfterHold) {
        MoveMiddle(0.f, kMoveSeconds);
    }
}

void PanelTextAlram::DisableMiddleToastTutorial() {
    if (platform::GameObject* rect = middleRect.get()) {
        // Ends an opening still under way, so that two tweens do not pull the same scale in
        // opposite directions. The routine itself is left to run: a tutorial toast's moves nothing
        // after its wait.
        platform::Tween::Kill(rect->transform());
    }
    MoveMiddle(0.f, kMoveSeconds);
}

void PanelTextAlram::CloseMiddleToastPopup() {
    if (_middleRoutine) {
        // Stopped first, or the routine would wake after its hold and close the box a second time,
        // perhaps under a newer toast.
        StopCoroutine(_middleRoutine);
        _middleRoutine = {};
    }
    MoveMiddle(0.f, kMoveSeconds);
}

platform::Tween PanelTextAlram::MoveMiddle(float scaleY, float seconds) {
    platform::GameObject* rect = middleRect.get();
    if (rect == nullptr) {
        // An empty tween is not active, which AfterTween takes as leave to go on at once.
        return {};
    }
    return platform::TransformTween::ScaleY(rect->transform(), scaleY, seconds)
        .SetEase(platform::Ease::OutFlash);
}

// ---- the bottom strip -----------------------------------------------------------------------------------

void PanelTextAlram::BottomToast(std::string text, bool value) {
    if (_bottomRoutine) {
        StopCoroutine(_bottomRoutine);
        _bottomRoutine = {};
        // The old strip slides out over kBottomOutSeconds before the new text appears, whereas an
        // interrupted middle box is shut with a duration of zero.
        AfterTween(MoveBottom(kBottomHidden, kBottomOutSeconds), *this,
                   [text, value](PanelTextAlram& p) { p.BottomToast(text, value); });
        return;
    }
    _bottomRoutine = StartCoroutine(BottomRoutine(std::move(text)));
    if (platform::Text* label = bottomText.get()) {
        // A true value turns both the text and the strip red; false makes both blue.
        label->color(value ? redTextColor : blueTextColor);
    }
    if (platform::Image* image = bottomBgImage.get()) {
        image->sprite(value ? bottomBgRed.name : bottomBgBlue.name);
    }
}

platform::Routine PanelTextAlram::BottomRoutine(std::string text) {
    if (platform::Text* label = bottomText.get()) {
        label->text(text);
    }
    MoveBottom(kBottomShown, kMoveSeconds);
    // This is the same field the middle box waits on, so a special hold must be set just before
    // the toast it is meant for.
    co_await platform::WaitForSeconds(dealyTime);
    MoveBottom(kBottomHidden, kMoveSeconds);
    dealyTime = kDefaultHold;
}

void PanelTextAlram::CloseBottomToastPopup() {
    if (_bottomRoutine) {
        // Keeps the stopped toast's own closing move from running later against a strip that has
        // been shown again.
        StopCoroutine(_bottomRoutine);
        _bottomRoutine = {};
    }
    MoveBottom(kBottomHidden, kMoveSeconds);
}

platform::Tween PanelTextAlram::MoveBottom(float anchoredY, float seconds) {
    platform::GameObject* rect = bottomRect.get();
    if (rect == nullptr) {
        return {};
    }
    return platform::TransformTween::AnchorMoveY(rect->transform(), anchoredY, seconds)
        .SetEase(platform::Ease::OutFlash);
}
