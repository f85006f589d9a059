#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerReceiver.h"

// The HUD's fire control: a tap fires once as a tap (PlayerAttack), a touch held past kHoldSeconds
// presses fire in every frame while held (OnPressFire) and lets go on release (OnUpFire).
class FireControl : public platform::PointerReceiver {
public:
    static constexpr float kHoldSeconds = 0.2f;

protected:
    platform::PointerEventMask handledEvents() const override;
    void OnPointerDown(const platform::PointerEventData& data) override;
    void OnPointerUp(const platform::PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;

private:
    void Release();

    bool touched_ = false;
    bool holding_ = false;
    float touchedFor_ = 0.f;
};
