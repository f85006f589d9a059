/*
 * Moves a strip holding two views sideways, so that either the group's view or the rename view
 * fills the panel. isNameChangeOn records which side is current and decides what the back button
 * does. ChangeGroupName and ClosePanel set the flag, show the side that is coming in and then call
 * Slide, which hides the other side on arrival. OnEnable returns all of this to the group's view.
 */
#include "title_lobby/lobby/hud/PanelSurvivorGroup.h"

#include "game_state/screens/IUICanvasView.h"
#include "game_state/sound/SoundManager.h"
#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

std::string Translated(const char* term) {
    return platform::Localization::Current().Translate(term);
}

}  // namespace

void PanelSurvivorGroup::BuildStandIn(platform::GameObject& root) {
    using L = ScreenLayout;
    // Switched off before the component is added, so the references below are filled before the
    // panel is first shown.
    root.SetActive(false);
    root.transform().sizeDelta(L::kCover);
    PanelSurvivorGroup& panel = root.AddComponent<PanelSurvivorGroup>();
    panel.barTitle = L::Text("barTitle", root, {600.f, 60.f}, {0.f, 480.f}, kGroupTitle);
    // Two views of 1334 side by side make the strip's width of 2668.
    platform::GameObject& strip = L::Group("panels", root, {2668.f, 900.f});
    panel.panels = strip;
    panel.groupPanel = L::Group("groupPanel", strip, {1334.f, 900.f});
    platform::GameObject* copy = platform::Object::Instantiate(PanelChangeGroupName::kTemplate, &strip);
    // If the template can't be created or lacks the component, chageNamePopup stays empty:
    // renaming then does nothing and the back button closes the panel at once.
    if (PanelChangeGroupName* rename =
            copy != nullptr ? copy->GetComponent<PanelChangeGroupName>() : nullptr) {
        copy->SetActive(false);
        // One view's width to the right, so moving the strip to kRenameX brings it to 1334 - 1334
        // = 0.
        copy->transform().localPosition({1334.f, 0.f, 0.f});
        panel.chageNamePopup = *rename;
    }
    panel.btnChange = L::Button("btnChange", root, {200.f, 80.f}, {400.f, -450.f}, "집단명 변경");
    panel.btnBack = L::Button("btnBack", root, {100.f, 100.f}, {-600.f, 480.f});
}

void PanelSurvivorGroup::Awake() {
    if (platform::Button* back = btnBack.get()) {
        ScreenLayout::Bind(*back, *this, &PanelSurvivorGroup::ClosePanel);
    }
    if (platform::Button* change = btnChange.get()) {
        ScreenLayout::Bind(*change, *this, &PanelSurvivorGroup::ChangeGroupName);
    }
}

void PanelSurvivorGroup::OnEnable() {
    isNameChangeOn = false;
    if (platform::GameObject* strip = panels.get()) {
        // A slide still running from the last showing would compete with this one for the strip's
        // position.
        platform::Tween::Kill(strip->transform());
        platform::TransformTween::LocalMoveX(strip->transform(), 0.f, kSlideSeconds)
            .SetEase(platform::Ease::InOutCubic);
    }
    if (platform::Text* title = barTitle.get()) {
        platform::Tween::Kill(*title);
        // The last showing may have ended in the middle of a fade, so the title is made opaque
        // again.
        title->alpha(1.f);
        title->text(Translated(kGroupTitle));
    }
    // A finished slide to the rename view has left the group's view hidden.
    ScreenLayout::Show(groupPanel, true);
    if (chageNamePopup.alive()) {
        chageNamePopup->gameObject().SetActive(false);
    }
}

void PanelSurvivorGroup::ChangeGroupName() {
    PanelChangeGroupName* popup = chageNamePopup.get();
    // The flag also makes further clicks harmless while the rename view is open or sliding in.
    if (popup == nullptr || isNameChangeOn) {
        return;
    }
    isNameChangeOn = true;
    SoundManager::Instance()->PlayEffect("common_btn_option");
    // Shown before the slide starts so that it is visible on its way in.
    popup->gameObject().SetActive(true);
    Slide(kRenameX, groupPanel.get(), kRenameTitle);
}

void PanelSurvivorGroup::ClosePanel() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    PanelChangeGroupName* popup = chageNamePopup.get();
    // On the group's view, back restores the lobby's own view and hides this panel. On the rename
    // view it only slides back, and a further press is needed to close.
    if (popup == nullptr || !isNameChangeOn) {
        if (LobbyController* lobby = LobbyController::Instance()) {
            if (IUICanvasView* view = lobby->CanvasViewLobby()) {
                view->SetView(true);
            }
        }
        gameObject().SetActive(false);
        return;
    }
    isNameChangeOn = false;
    ScreenLayout::Show(groupPanel, true);
    Slide(0.f, &popup->gameObject(), kGroupTitle);
}

void PanelSurvivorGroup::Slide(float x, platform::GameObject* leaving, const char* title) {
    platform::GameObject* strip = panels.get();
    platform::Text* text = barTitle.get();
    if (strip == nullptr || text == nullptr) {
        return;
    }
    if (chageNamePopup.alive()) {
        platform::Tween::Kill(chageNamePopup->gameObject().transform());
    }
    // Turning back in mid-slide must stop the earlier slide, whose completion would hide the side
    // now returning.
    platform::Tween::Kill(strip->transform());
    platform::Tween::Kill(*text);
    // Held as a reference rather than a pointer, because the object may be destroyed before the
    // slide arrives.
    const platform::Ref<platform::GameObject> hide(leaving);
    platform::TransformTween::LocalMoveX(strip->transform(), x, kSlideSeconds)
        .SetEase(platform::Ease::InOutCubic)
        .OnComplete([hide] {
            if (platform::GameObject* live = hide.get()) {
                live->SetActive(false);
            }
        });
    // The text is swapped while fully transparent. Fading out and in takes 0.1 s each, together
    // the 0.2 s of the slide.
    platform::WidgetTween::Fade(*text, 0.f, kTitleFadeSeconds)
        .OnComplete([ref = platform::Ref<platform::Text>(*text), title] {
            if (platform::Text* live = ref.get()) {
                live->text(Translated(title));
                platform::WidgetTween::Fade(*live, 1.f, kTitleFadeSeconds);
            }
        });
}
