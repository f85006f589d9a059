/*
 * Runs the safe screen from opening to payout. OnEnable asks MgrTime whether a safe is running,
 * resets the wheels and pops the parts in; OnDisable puts back the closed look for the next
 * opening. CheckingPassword joins the wheels' digits, compares them with MgrTime's code and goes
 * on to the success or the failure steps. The wheels read isEmpty and isBlock from here: the first
 * makes them spring back, the second makes them ignore the pointer. Update only times the wheels'
 * step sound.
 */
#include "title_lobby/lobby/safe/CtrStrongBox.h"

#include <fmt/format.h>

#include "game_state/loading/GameManager.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/time/MgrTime.h"
#include "game_state/util/Prefs2.h"
#include "game_state/world/World.h"
#include "platform/time/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/hud/LobbyMain_ResourceInfo.h"
#include "title_lobby/lobby/safe/PopupStrongBox.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

constexpr float kPopInSeconds = 0.2f;
constexpr float kCloseButtonDelay = 0.1f;
constexpr float kBoxDelay = 0.05f;
constexpr float kEffectVolume = 0.5f;
constexpr const char* kFirstSafeKey = "bFirstSafeBox";
constexpr const char* kLocalSafeKey = "bLocalSafeBox";
// The bullets of each prize; an index past them pays the last, as its name reads.
constexpr int32_t kPrizeBullets[] = {30, 50, 100};

void Play(std::string_view effect) {
    SoundManager::Instance()->PlayEffect(effect);
}

std::string Term(const char* term) {
    return platform::Localization::Current().Translate(term);
}

GameManager& Toasts() {
    return *GameManager::Instance();
}

// Index 0 pays 30 and 1 pays 50; everything else, negative values included, pays 100.
int32_t PrizeBullets(int32_t index) {
    return index >= 0 && index < 2 ? kPrizeBullets[index] : kPrizeBullets[2];
}

void ShiftY(const platform::Ref<platform::GameObject>& object, float by) {
    if (platform::GameObject* live = object.get()) {
        platform::Vector3 at = live->transform().localPosition();
        at.y += by;
        live->transform().localPosition(at);
    }
}

void SetScale(const platform::Ref<platform::GameObject>& object, float scale) {
    if (platform::GameObject* live = object.get()) {
        live->transform().localScale({scale, scale, scale});
    }
}

}  // namespace

int32_t CtrStrongBox::GroupLevel() {
    return World::Instance()->groupInfo.Level();
}

// ---- opening and hiding ----------------------------------------------------------------------------------

void CtrStrongBox::Awake() {
    SetClosedLook();
}

// Moves the title up by kTitleShift and shrinks the close button and the box to nothing. OnEnable
// takes the same shift off again, so the two must alternate: a title resting at 400 goes to 500
// here and back to 400 on opening. A second call without an opening between would leave it 100 too
// high.
void CtrStrongBox::SetClosedLook() {
    for (const auto* object : {&titleObject, &btnCloseObject, &strongBox}) {
        if (platform::GameObject* live = object->get()) {
            // A pop-in cut short lands first, so the shifts stay paired.
            platform::Tween::Kill(live->transform(), true);
        }
    }
    ShiftY(titleObject, kTitleShift);
    SetScale(btnCloseObject, 0.f);
    SetScale(strongBox, 0.f);
}

void CtrStrongBox::Show() {
    gameObject().SetActive(true);
}

void CtrStrongBox::OnEnable() {
    MgrTime& time = *MgrTime::Instance();
    // Has to be known before the wheels reset, because ResetScrollPanel reads it to decide whether
    // to select a digit.
    isEmpty = !time.CheckSafeBox();
    for (const platform::Ref<PopupStrongBox>& wheel : numScrollPanels) {
        if (PopupStrongBox* live = wheel.get()) {
            live->ResetScrollPanel();
        }
    }
    if (platform::GameObject* title = titleObject.get()) {
        platform::TransformTween::LocalMoveY(
            title->transform(), title->transform().localPosition().y - kTitleShift, kPopInSeconds)
            .SetEase(platform::Ease::OutBack);
    }
    if (platform::GameObject* close = btnCloseObject.get()) {
        platform::TransformTween::Scale(close->transform(), 1.f, kPopInSeconds)
            .SetEase(platform::Ease::OutBack)
            .SetDelay(kCloseButtonDelay);
    }
    if (platform::GameObject* box = strongBox.get()) {
        platform::TransformTween::Scale(box->transform(), 1.f, kPopInSeconds)
            .SetEase(platform::Ease::OutCubic)
            .SetDelay(kBoxDelay)
            .OnComplete([self = platform::Ref<CtrStrongBox>(*this)] {
                // The end of the box's pop-in, 0.25 s after opening (0.05 delay plus 0.2), is what
                // lets ClosePopup work. The Ref covers a screen destroyed before then.
                if (CtrStrongBox* live = self.get()) {
                    live->isPopupOpen = true;
                }
            });
    }
    const bool belowLevel = GroupLevel() < kMinGroupLevel;
    if (platform::LocalizedText* info = textInfo.get()) {
        info->term(belowLevel ? kLevelTerm : kAlarmInfoTerm);
    }
    // Too low a group level hides a running safe as if there were none.
    if (belowLevel) {
        isEmpty = true;
    }
    if (!isEmpty) {
        ItemSetting(time.safeBox_itemName, std::to_string(time.GetLeftTime() / 60) + " min");
    }
    ShowPrize(!isEmpty);
}

void CtrStrongBox::ShowPrize(bool locked) {
    if (platform::Text* minutes = textItemDadayCout.get()) {
        minutes->gameObject().SetActive(locked);
    }
    if (platform::Image* lock = imageIocnLock.get()) {
        lock->gameObject().SetActive(locked);
    }
    ScreenLayout::Show(panelItemLock, locked);
    ScreenLayout::Show(panelItemEmpty, !locked);
    ScreenLayout::Show(buttonOpen, locked);
    ScreenLayout::Show(buttonPassword, locked);
}

void CtrStrongBox::OnDisable() {
    SetClosedLook();
    // Landing the pop-in above must not leave the close button working for the next opening.
    isPopupOpen = false;
    // Lifts the block of an opened safe, so the next one can be dialled; the wheels turn their
    // scrolling back on in ResetScrollPanel.
    isBlock = false;
    ShowSuccessEffects(false);
    SetFrames(0);
}

void CtrStrongBox::ItemSetting(const std::string& name, const std::string& daday) {
    if (platform::Text* item = textItemName.get()) {
        item->text(name);
    }
    if (platform::Text* minutes = textItemDadayCout.get()) {
        minutes->text(daday);
    }
}

void CtrStrongBox::ShowSuccessEffects(bool shown) {
    for (const auto* fx : {&fxSuccessFront, &fxSuccessBack, &fxSiccessChaBack}) {
        ScreenLayout::Show(*fx, shown);
    }
}

// The entry must be 0 or 1, as it indexes two-element arrays unchecked.
void CtrStrongBox::SetFrames(std::size_t entry) {
    if (platform::Image* front = imageFrontFrame.get()) {
        front->sprite(spriteFrontFrame[entry]);
    }
    if (platform::Image* back = imageSlotBackBg.get()) {
        back->sprite(spriteSlotBackBg[entry]);
    }
}

// ---- dialling --------------------------------------------------------------------------------------------

std::string CtrStrongBox::GetLastNumCheck() const {
    // A wheel that is gone adds no digit, so the result comes out shorter and cannot equal a code
    // of four digits.
    std::string code;
    for (const platform::Ref<PopupStrongBox>& wheel : numScrollPanels) {
        if (const PopupStrongBox* live = wheel.get()) {
            code += std::to_string(live->selectNum);
        }
    }
    return code;
}

void CtrStrongBox::CheckingPassword() {
    Play("strongbox_select");
    // Padding to four digits keeps leading zeros: a code of 427 becomes "0427", which wheels
    // showing 0, 4, 2 and 7 match.
    hint = fmt::format("{:04d}", MgrTime::Instance()->safeBox_Passward);
    if (GetLastNumCheck() == hint) {
        OpenSuccessStrongBox();
    } else {
        Toasts().BottomToast(Term(kWrongCodeTerm));
        OpenFaileStrongBox();
    }
}

void CtrStrongBox::OpenSuccessStrongBox() {
    MgrTime& time = *MgrTime::Instance();
    // Read before SetSafeBoxPassward below, which draws the next safe and would replace the index.
    const int32_t prize = time.safeBox_itemIndex;
    Toasts().MiddleToast(Term(kOpenedTerm), time.safeBox_itemName, false);
    if (platform::Text* minutes = textItemDadayCout.get()) {
        minutes->gameObject().SetActive(false);
    }
    ScreenLayout::Show(buttonOpen, false);
    ScreenLayout::Show(buttonPassword, false);
    ShowSuccessEffects(true);
    SetFrames(1);
    if (platform::Image* lock = imageIocnLock.get()) {
        lock->gameObject().SetActive(false);
    }
    SoundManager::Instance()->PlayEffect("sfx_care", kEffectVolume);

    // isBlock stops the wheels' pointer handlers until OnDisable clears it; turning off the scroll
    // views stops the scrolling itself.
    isBlock = true;
    for (const platform::Ref<PopupStrongBox>& wheel : numScrollPanels) {
        if (PopupStrongBox* live = wheel.get()) {
            live->SetScrollEnabled(false);
        }
    }
    // The first opened safe sets kFirstSafeKey, and later ones set kLocalSafeKey.
    Prefs2::SetBool(Prefs2::GetBool(kFirstSafeKey) ? kLocalSafeKey : kFirstSafeKey, true);
    time.SetSafeBoxPassward();

    World& world = *World::Instance();
    // The bullets are added in World before SaveData, so the save holds them, and the resource bar
    // is refreshed last to show the new count.
    world.CountBullet(world.CountBullet() + PrizeBullets(prize));
    world.SaveData();
    if (const LobbyController* lobby = LobbyController::Instance()) {
        if (LobbyMain_ResourceInfo* resources = lobby->lobbyResourceInfo.get()) {
            resources->SetData();
        }
    }
}

void CtrStrongBox::OpenFaileStrongBox() {
    Play("strong_box_fail_sound");
    for (const platform::Ref<PopupStrongBox>& wheel : numScrollPanels) {
        if (PopupStrongBox* live = wheel.get()) {
            live->TextFailEffect();
        }
    }
}

// ---- the other buttons -----------------------------------------------------------------------------------

void CtrStrongBox::CallPasswordMessage() {
    Play("common_btn_action");
    if (GroupLevel() < kMinGroupLevel) {
        Toasts().BottomWarringToast(Term(kLevelTerm));
        return;
    }
    // Only raises a flag in MgrTime; the message itself is not sent from this method.
    MgrTime::Instance()->bShowLocalPushNow = true;
    Toasts().MiddleToast(Term(kCodeSentTerm), false);
}

void CtrStrongBox::AlramActive() {
    Play("common_btn_action");
    Toasts().BottomToast(Term(kAlarmOnTerm));
}

void CtrStrongBox::ClosePopup() {
    if (!isPopupOpen) {
        return;
    }
    if (GroupLevel() < kMinGroupLevel) {
        Play("common_btn_action");
        Toasts().MiddleToast(Term(kLevelTerm), false);
    }
    if (const LobbyController* lobby = LobbyController::Instance()) {
        if (UI::UISystem::UICanvasView* view = lobby->canvasViewLobby_.get()) {
            view->SetView(true);
        }
    }
    // Runs OnDisable, which restores the closed look for the next opening.
    gameObject().SetActive(false);
    isPopupOpen = false;
}

// ---- the wheel sound's throttle
// ----------------------------------------------------------------------------

void CtrStrongBox::PlayerScrollUpDownSound() {
    // Despite its name, soundReady is true while the sound is held back. The wheels share this
    // flag, so a step of one wheel also silences the others for the window.
    if (soundReady) {
        return;
    }
    Play("strongbox_drag_up_down");
    soundReady = true;
}

void CtrStrongBox::Update() {
    if (!soundReady) {
        return;
    }
    if (soundTime <= 0.f) {
        soundReady = false;
        soundTime = kSoundWindow;
    } else {
        // Draining at twice the frame time makes the 0.1 window last about 0.05 s; the next frame
        // after it runs out frees the sound and refills the window.
        soundTime -= 2.f * platform::Time::deltaTime();
    }
}
