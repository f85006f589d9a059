#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// A head-hit or score number of three stacked labels; its movement is the template's own animation.
// It goes back to the pool 0.5 s after it was set.
class CtrTextDamageAni : public platform::Behaviour {
public:
    void SetDamage(double damage);
    // The score in plain digits.
    void SetScore(int32_t score);
    // An empty text with the same life.
    void Velkrast();

    bool bDummy = false;
    platform::Ref<platform::Text> textDmg;
    platform::Ref<platform::Text> textDmg01;
    platform::Ref<platform::Text> textDmg02;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Show(const std::string& text);
};
