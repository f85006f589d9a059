#pragma once

#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

// The hint that sends a player short of bullets to the store's bullet tab. It is the back key's single
// clone entry while it lives; both buttons destroy it.
class Popup_Move_BulletStore : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Panels/Popup_move_bullet";
    static constexpr std::string_view kNoBullets = "강화 총알이 부족합니다.";
    static constexpr int kBulletTab = 3;

    // A purchase short of bullets: the warning sound, then the hint under the lobby's panel canvas, or the
    // bottom warning toast where there is no lobby. The hint, or null.
    static platform::GameObject* ShowShortOfBullets();

    void ClickMove();
    void ClickClose();

protected:
    void Start() override;
};
