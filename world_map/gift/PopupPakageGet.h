#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"

class PopupPakageGetItem;

// The items-received popup: one row per item kind over a dim. Made with its rows off screen to the right
// and the dim clear; once started the dim fades in, then the rows slide in one after the other. Nothing
// in the game opens it yet. Each GetItem shows only the rows of its kind.
class PopupPakageGet : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Panels/Popup_pakage_get";
    static constexpr float kOffScreenX = 1334.f;
    static constexpr float kDimSeconds = 0.15f;
    static constexpr float kRowSeconds = 0.15f;
    static constexpr float kRowGapSeconds = 0.1f;

    std::vector<platform::Ref<platform::GameObject>> popupObjects;
    std::vector<platform::Ref<PopupPakageGetItem>> items;
    platform::Ref<platform::Image> blackDim;

    void GetItem(int32_t id, int32_t count);
    void ClickDone();

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Routine ShowCo();
};
