#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
}

class CtrTitle;

// The title's privacy panel: a consent box, a link to the publisher's privacy page, and an OK that
// stores the consent and starts the game, but only once the box is ticked. The consent is stored and
// read nowhere, and the start does not wait for it.
class PanelGDPRInfo : public platform::Behaviour {
public:
    static constexpr const char* kConsentKey = "CheckGDPR";

    bool bChecked = false;
    platform::Ref<platform::GameObject> objCheck;
    platform::Ref<platform::Button> btnOK;
    platform::Ref<CtrTitle> ctrTitle;

    void ClickCheck();
    void ClickLinkGDPR();
    void ClickClose();
    void ClickOK();

protected:
    void OnEnable() override;

private:
    void ShowTick();
};
