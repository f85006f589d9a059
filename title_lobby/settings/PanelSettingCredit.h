#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

class PanelSetting;

// The credits over the settings screen: the background fades in, then the settings and the lobby behind
// it go out of view while the title bar drops in and the entries slide in one after another. However the
// credits are hidden (their close button or the back key), the settings come back as they were.
class PanelSettingCredit : public platform::Behaviour {
public:
    static constexpr float kEntryOutX = 1334.f;
    static constexpr float kTopBarInY = -52.6f;
    static constexpr float kTopBarOutY = 52.6f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kGroupDelaySeconds = 0.2f;
    static constexpr float kEntriesDelaySeconds = 0.1f;
    static constexpr float kEntrySeconds = 0.2f;
    static constexpr float kEntryGapSeconds = 0.05f;

    platform::Ref<platform::GameObject> topBar;
    std::vector<platform::Ref<platform::GameObject>> buttonlists;
    platform::Ref<platform::Image> background;
    platform::Ref<PanelSetting> _panelSetting;
    std::vector<platform::Ref<platform::CanvasGroup>> groupAlpha;

    void ClickClose();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine OpenAnim();
    // The background is in: the settings and the lobby go out of view.
    void Covered();
    // Undoes Covered.
    void Uncover();

    platform::RoutineHandle _openAnimCo;
    bool covered_ = false;
};
