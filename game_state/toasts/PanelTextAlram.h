#pragma once

#include <functional>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

// The toasts on the toast canvas: one box in the middle of the screen, which opens and closes by its
// height (scale Y 1 and 0), and one strip at the bottom, which slides in and out by its anchored height
// (39 and -39). A new toast replaces the one showing; there is no queue. Each toast stays dealyTime
// seconds of game time and then sets it back to 2, so a hold a caller sets lasts one toast — and passes
// to the next when its toast is interrupted. The tutorial toast stays open until it is closed or the next
// middle toast comes.
//
// A routine that ends by itself keeps its handle, so every toast after the first collapses the box (or
// slides the strip out) before it opens. Movements are out-flash tweens on the tween engine's time.
class PanelTextAlram : public platform::Behaviour {
public:
    static constexpr float kDefaultHold = 2.f;
    static constexpr float kMoveSeconds = 0.1f;
    static constexpr float kBottomOutSeconds = 0.05f;
    static constexpr float kBottomShown = 39.f;
    static constexpr float kBottomHidden = -39.f;

    // Set on the canvas template.
    platform::Ref<platform::Text> middleText;
    platform::Ref<platform::Text> middleSubText;
    platform::Ref<platform::GameObject> middleRect;
    platform::RoutineHandle _middleRoutine;
    platform::Ref<platform::Image> middleBgImage;
    platform::Sprite middleBgYellow;
    platform::Sprite middleBgBlue;
    platform::Sprite middleBgGray;
    platform::Ref<platform::Text> bottomText;
    platform::Ref<platform::GameObject> bottomRect;
    platform::RoutineHandle _bottomRoutine;
    platform::Ref<platform::Image> bottomBgImage;
    platform::Sprite bottomBgRed;
    platform::Sprite bottomBgBlue;
    platform::Color redTextColor;
    platform::Color blueTextColor;
    platform::Color yellowTextColor;
    // The middle text's localisation binding (its term) and its parameter set: the same component here,
    // which carries both. Used only by the toast with a value.
    platform::Ref<platform::LocalizedText> locText;
    platform::Ref<platform::LocalizedText> locParamMgr;
    // Seconds the next toast stays open.
    float dealyTime = kDefaultHold;

    void MiddleToast(std::string text, bool isGray);
    void MiddleToast(std::string text, std::string subtext, bool isGray);
    // text is a localisation term; value fills its parameter "value01".
    void MiddleToastWithValue(std::string text, std::string value, bool isGray);
    void MiddleToast_Tutorial(std::string text, bool isGray);
    void MiddleMissionToast(std::string text);
    // value: the warning style.
    void BottomToast(std::string text, bool value);
    // Closes the tutorial toast (any middle box) over 0.1 s; the routine's handle stays.
    void DisableMiddleToastTutorial();
    void CloseMiddleToastPopup();
    void CloseBottomToastPopup();

private:
    enum class MiddleStyle { Blue, Yellow, Mission };
    enum class Close { AfterHold, Never };

    // The interruption rule: with a middle routine set, stops it, collapses the box at once and calls
    // again when that is done (true); false when there was none.
    bool InterruptMiddle(std::function<void(PanelTextAlram&)> again);
    void SetMiddleStyle(MiddleStyle style);
    // Shows the lines (no second line when subtext is empty and not shown), then opens, holds and closes.
    void StartMiddle(std::string text, std::string subtext, bool showSubtext, Close close);
    platform::Routine MiddleRoutine(Close close);
    platform::Routine BottomRoutine(std::string text);
    platform::Tween MoveMiddle(float scaleY, float seconds);
    platform::Tween MoveBottom(float anchoredY, float seconds);
};
