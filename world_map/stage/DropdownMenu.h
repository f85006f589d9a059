#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

class CtrStagePanel;

// The stage list's difficulty choice: closed it shows the chosen difficulty; a tap opens it, and a tap on
// an entry of the open menu lists that difficulty and closes it again.
class DropdownMenu : public platform::Behaviour {
public:
    static constexpr float kSpacing = 73.f;
    static constexpr float kSeconds = 0.15f;

    platform::Ref<CtrStagePanel> panelStage;
    std::vector<platform::Ref<platform::GameObject>> dropdownMenus;
    std::vector<platform::Ref<platform::CanvasGroup>> canvasGroups;
    platform::Ref<platform::GameObject> imageArrow;
    platform::Color colorA{0.4f, 0.9f, 0.4f};
    platform::Color colorB{0.9f, 0.8f, 0.3f};
    platform::Color colorC{0.9f, 0.3f, 0.3f};
    bool isOpen = false;
    int32_t selectClass = 0;
    platform::Ref<platform::Image> effectFrameImage;

    void SetIndex(int32_t index);
    // A tap on the entry of the difficulty.
    void SelectStage(int32_t num);
    void OpenDropdownMenu();
    void CloseDropdownMenu();
    void SelectEffect();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FadeChosen();
    void ToFront(int32_t index);
};
