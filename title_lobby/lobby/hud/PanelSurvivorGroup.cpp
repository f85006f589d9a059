#include "title_lobby/lobby/hud/PanelSurvivorGroup.h"

#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/ui/ScreenLayout.h"

void PanelSurvivorGroup::Awake() {
    if (platform::Button* back = btnBack.get()) {
        ScreenLayout::Bind(*back, *this, &PanelSurvivorGroup::ClosePanel);
    }
    if (platform::Button* change = btnChange.get()) {
        ScreenLayout::Bind(*change, *this, &PanelSurvivorGroup::ChangeGroupName);
    }
}

void PanelSurvivorGroup::ChangeGroupName() {
    PanelChangeGroupName* popup = chageNamePopup.get();
    if (popup == nullptr || popup->gameObject().activeSelf()) {
        return;
    }
    isNameChangeOn = true;
    popup->gameObject().SetActive(true);
    Slide(kRenameX, groupPanel.get(), kRenameTitle);
}

void PanelSurvivorGroup::ClosePanel() {
    PanelChangeGroupName* popup = chageNamePopup.get();
    if (popup == nullptr || !popup->gameObject().activeSelf()) {
        if (LobbyController* lobby = LobbyController::Instance()) {
            lobby->ClosePanel(&gameObject());
        }
        return;
    }
    isNameChangeOn = false;
    if (platform::GameObject* group = groupPanel.get()) {
        group->SetActive(true);
    }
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
    platform::Tween::Kill(strip->transform());
    platform::Tween::Kill(*text);
    const platform::Ref<platform::GameObject> hide(leaving);
    platform::TransformTween::LocalMoveX(strip->transform(), x, kSlideSeconds)
        .SetEase(platform::Ease::InOutCubic)
        .OnComplete([hide] {
            if (platform::GameObject* live = hide.get()) {
                live->SetActive(false);
            }
        });
    platform::WidgetTween::Fade(*text, 0.f, kTitleFadeSeconds)
        .OnComplete([ref = platform::Ref<platform::Text>(*text), title] {
            if (platform::Text* live = ref.get()) {
                live->text(title);
                platform::WidgetTween::Fade(*live, 1.f, kTitleFadeSeconds);
            }
        });
}
