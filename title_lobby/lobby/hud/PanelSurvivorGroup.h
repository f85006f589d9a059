#pragma once

#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "title_lobby/neighbours/PanelChangeGroupName.h"

// The survivor group's panel, which the lobby places from kTemplate: the group's view on a strip beside
// the rename view. Renaming slides the strip over to the rename view, the back button slides it back and,
// from the group's view, closes the panel. The camp's group panel builds on it; without the camp a
// stand-in of this bare strip shows.
class PanelSurvivorGroup : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Camp/PanelPlayerGroup";
    static constexpr float kRenameX = -1334.f;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kTitleFadeSeconds = 0.1f;
    static constexpr const char* kRenameTitle = "생존자 집단명 변경";
    static constexpr const char* kGroupTitle = "생존자 집단 정보";

    platform::Ref<platform::Text> barTitle;
    platform::Ref<platform::GameObject> panels;
    platform::Ref<PanelChangeGroupName> chageNamePopup;
    platform::Ref<platform::GameObject> groupPanel;
    bool isNameChangeOn = false;
    platform::Ref<platform::Button> btnChange;
    platform::Ref<platform::Button> btnBack;

    void ChangeGroupName();
    void ClosePanel();

    // The stand-in's layout under the root, built hidden.
    static void BuildStandIn(platform::GameObject& root);

protected:
    void Awake() override;
    // Each showing starts on the group's view.
    void OnEnable() override;

private:
    // Slides the strip to x, hiding the side that leaves when it arrives, and fades the title over to the
    // new one.
    void Slide(float x, platform::GameObject* leaving, const char* title);
};
