#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class CtrPlayer;

// The survivor's HUD in search and stage battles: the lives, the magazine text and gauge, the special
// bullets in stock and the damage flash.
class ViewPlayer : public platform::Behaviour {
public:
    static constexpr float kFlashIn = 0.5f;
    static constexpr float kFlashHold = 0.5f;
    static constexpr float kFlashOut = 0.3f;

    // Lays the lives out from the survivor's total; a survivor with one life shows none.
    void InitHealth();
    // The lives left, and the damage flash.
    void UpdateHealth();
    void UpdateMagazine(int32_t count, int32_t totalcount);
    void UpdateBullet(int32_t count);

    platform::Ref<platform::Text> textMagazine;
    platform::Ref<platform::Text> textBullet01;
    std::vector<platform::Ref<platform::GameObject>> objLifes;
    platform::Ref<platform::GameObject> objPlayerLife;
    // Updated on damage only.
    std::vector<platform::Ref<platform::GameObject>> objLifes_Player;
    // Set once at set-up.
    std::vector<platform::Ref<platform::GameObject>> objLifes_PlayerTotal;
    // Element 0 the lowest.
    std::vector<platform::Ref<platform::GameObject>> objMagazineGauges;
    platform::Ref<platform::Image> imgDmg;
    bool bShowPlayerLife = true;
    platform::Ref<CtrPlayer> ctrPlayer;

protected:
    void Awake() override;

private:
    void Flash();
};
