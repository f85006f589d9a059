#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

// The coupon entry: a field and a Done button usable only while the field holds text. No coupon is
// redeemed and nothing is sent: Done only empties the field.
class Panel_InputCoupon : public platform::Behaviour {
public:
    static constexpr float kOpenSeconds = 0.15f;

    platform::Ref<platform::GameObject> popup;
    platform::Ref<platform::Image> imageDim;
    platform::Ref<platform::InputField> inputField;
    platform::Ref<platform::Button> buttonDone;

    void ClickDone();
    void OnValueChanged();
    void ClickClose();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Closed();
};
