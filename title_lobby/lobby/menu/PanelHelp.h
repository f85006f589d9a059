#pragma once

#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

// A help popup: it pops in over a dim and is the back key's clone entry, so the back key destroys it
// (without a sound); its close button fades the dim and destroys it with the close sound.
class PanelHelp : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Panels/Popup_help";
    static constexpr float kInSeconds = 0.2f;
    static constexpr float kDimAlpha = 0.8f;

    platform::Ref<platform::GameObject> popup;
    platform::Ref<platform::Image> backDim;

    void ClickClose();

protected:
    void Awake() override;
    void Start() override;
};
