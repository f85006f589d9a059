/*
 * Switches the lobby between its main view and a list view by sliding the side panels, fading an
 * overlay image and changing the title. OpenList and ClickBack are the two directions, and both go
 * through SetPanelIn, which swaps the home and back buttons and then runs MainView or ListView.
 * Objects are switched off in tween completions, so they stay visible until their animation ends.
 * These callbacks hold references instead of raw pointers, because the scene may be gone when they
 * run. Update maps the back key to ClickBack under a short lock.
 */
#include "world_map/arcade/CtrArcadeLobbyUI.h"

#include <string>

#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Text.h"
#include "title_lobby/lobby/MgrPopupObject.h"

namespace {

constexpr float kMainSeconds = 0.25f;
constexpr float kListSeconds = 0.15f;
constexpr float kFlashInSeconds = 0.15f;
constexpr float kFlashOutSeconds = 0.25f;
constexpr float kFlashOutDelay = 0.1f;
constexpr float kTitleOutSeconds = 0.15f;
constexpr float kTitleInSeconds = 0.2f;

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* live = object.get()) {
        live->SetActive(shown);
    }
}

void PlayEffect(std::string_view effect) {
    SoundManager::Instance()->PlayEffect(effect);
}

}  // namespace

void CtrArcadeLobbyUI::Update() {
    // The Android back key arrives as escape.
    if (bClickButton || !platform::Input::GetKey(platform::KeyCode::Escape)) {
        return;
    }
    bClickButton = true;
    StartCoroutine(UnlockBackCo());
    ClickBack();
}

platform::Routine CtrArcadeLobbyUI::UnlockBackCo() {
    // Counts real time, so a paused or slowed game clock does not stretch the lock.
    co_await platform::WaitForSecondsRealtime(kBackLockSeconds);
    bClickButton = false;
}

void CtrArcadeLobbyUI::ClickAllRanking() {
    OpenList(kSeasonTitle, rankingList);
}

void CtrArcadeLobbyUI::ClickWorldScore() {
    OpenList(kWorldTitle, worldrankingList);
}

void CtrArcadeLobbyUI::OpenList(std::string_view title, const platform::Ref<platform::GameObject>& list) {
    PlayEffect("common_btn_in");
    ChangeTitleText(title);
    SetPanelIn(false);
    Show(list, true);
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        // The scene's back key then spends the same press on forgetting it rather than leaving.
        popups->objPopupArcade = gameObject();
    }
    // Opening a list lifts the lock at once, so the back key can close it without waiting out the
    // rest of the 0.5 s.
    bClickButton = false;
}

void CtrArcadeLobbyUI::ClickBack() {
    PlayEffect("common_btn_close");
    SetPanelIn(true);
    ChangeTitleText(kMainTitle);
}

void CtrArcadeLobbyUI::GoHome() {
    PlayEffect("common_btn_close");
    World& world = *World::Instance();
    // The survivor's index is put back before the scene loads; it is 0 when nothing was saved.
    world.SetPlayerInfo(platform::Engine::Current().preferences().GetInt(kIndexPlayerSaveKey, 0));
    world.LoadScene(std::string(kLobbyScene), true);
}

void CtrArcadeLobbyUI::SetPanelIn(bool value) {
    Show(buttonHome, value);
    Show(buttonBack, !value);
    if (value) {
        MainView();
    } else {
        ListView();
    }
}

void CtrArcadeLobbyUI::MainView() {
    // ListView switches both panels off after their slide, so they must be active again before
    // they move in.
    Show(leftpanelRect, true);
    Show(rightpanelRect, true);
    if (platform::GameObject* left = leftpanelRect.get()) {
        platform::TransformTween::AnchorMoveX(left->transform(), kLeftIn, kMainSeconds)
            .SetEase(platform::Ease::OutFlash);
    }
    if (platform::GameObject* right = rightpanelRect.get()) {
        platform::TransformTween::AnchorMoveX(right->transform(), kRightIn, kMainSeconds)
            .SetEase(platform::Ease::OutFlash);
    }
    platform::Image* fade = fadeImage.get();
    // With no image to cover the change, the lists are hidden at once.
    if (fade == nullptr) {
        Show(rankingList, false);
        Show(worldrankingList, false);
        return;
    }
    // Drops a fade-out left over from ListView, whose completion would switch the image off in the
    // middle of this fade.
    platform::Tween::Kill(*fade);
    fade->gameObject().SetActive(true);
    platform::WidgetTween::Fade(*fade, 1.f, kFlashInSeconds)
        .SetEase(platform::Ease::OutFlash)
        .OnComplete([ref = platform::Ref<CtrArcadeLobbyUI>(*this)] {
            if (CtrArcadeLobbyUI* live = ref.get()) {
                // The lists go only now, after 0.15 s, when the image is fully opaque and hides
                // the change.
                Show(live->rankingList, false);
                Show(live->worldrankingList, false);
            }
        });
}

void CtrArcadeLobbyUI::ListView() {
    if (platform::GameObject* left = leftpanelRect.get()) {
        platform::TransformTween::AnchorMoveX(left->transform(), kLeftOut, kListSeconds)
            .SetEase(platform::Ease::InOutFlash);
    }
    if (platform::GameObject* right = rightpanelRect.get()) {
        platform::TransformTween::AnchorMoveX(right->transform(), kRightOut, kListSeconds)
            .SetEase(platform::Ease::InOutFlash)
            .OnComplete([ref = platform::Ref<CtrArcadeLobbyUI>(*this)] {
                if (CtrArcadeLobbyUI* live = ref.get()) {
                    Show(live->leftpanelRect, false);
                    Show(live->rightpanelRect, false);
                }
            });
    }
    if (platform::Image* fade = fadeImage.get()) {
        // Also cancels MainView's pending completion, which would otherwise hide the list that has
        // just been opened.
        platform::Tween::Kill(*fade);
        platform::WidgetTween::Fade(*fade, 0.f, kFlashOutSeconds)
            .SetEase(platform::Ease::OutFlash)
            .SetDelay(kFlashOutDelay)
            .OnComplete([ref = fadeImage] {
                if (platform::Image* live = ref.get()) {
                    live->gameObject().SetActive(false);
                }
            });
    }
}

void CtrArcadeLobbyUI::ChangeTitleText(std::string_view title) {
    platform::LocalizedText* localized = textTitle.get();
    if (localized == nullptr) {
        return;
    }
    platform::Text* text = localized->gameObject().GetComponent<platform::Text>();
    if (text == nullptr) {
        // With no text to fade, the term changes immediately.
        localized->term(std::string(title));
        return;
    }
    // Drops a title change still in progress together with its completion, so the last title asked
    // for wins.
    platform::Tween::Kill(*text);
    // The term is changed while the text is invisible. The callback owns a string copy, because
    // the view passed in need not live until the fade ends.
    platform::WidgetTween::Fade(*text, 0.f, kTitleOutSeconds)
        .SetEase(platform::Ease::OutCubic)
        .OnComplete([ref = textTitle, term = std::string(title)] {
            platform::LocalizedText* live = ref.get();
            platform::Text* shown =
                live != nullptr ? live->gameObject().GetComponent<platform::Text>() : nullptr;
            if (shown == nullptr) {
                return;
            }
            live->term(term);
            platform::WidgetTween::Fade(*shown, 1.f, kTitleInSeconds).SetEase(platform::Ease::OutCubic);
        });
}
