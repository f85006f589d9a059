/*
 * Declares a display that is driven from outside: each Update method takes a finished total, not
 * an increase, and replaces the text of one label.
 */
#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class CtrPlayer;

// The arcade HUD: score, combo and kills.
class ViewPlayer_Arcade : public platform::Behaviour {
public:
    void UpdateScore(int32_t _score);
    void UpdateCombo(int32_t combo);
    void UpdateKill(int32_t kill);

    platform::Ref<platform::Text> textScore;
    platform::Ref<platform::Text> textCombo;
    platform::Ref<platform::Text> textKill;
    // The last score shown.
    int32_t score = 0;
    // Looked up in Awake on this component's own object.
    platform::Ref<CtrPlayer> ctrPlayer;

protected:
    void Awake() override;
};
