#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerReceiver.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

class FirstGun;
class PanelFindPlayer;
class PanelFindPlayerAnim;

// The first-weapon screen ("GunSelect"), on the object that takes its touches: a swipe moves the strip
// of weapon cards by one card, a card's select button picks that weapon (the first survivor joins the
// group) and the survivor card's OK opens the lobby. After the pick the screen takes no more swipes.
class FirstGunControl : public platform::PointerReceiver {
public:
    static constexpr float kMoveSeconds = 0.4f;
    static constexpr float kCoverSeconds = 1.f;
    static constexpr std::string_view kLobbyScene = "Lobby Main";

    bool isDown = false;
    platform::Vector3 firstPos;
    float panelDistance = 0.f;
    float panelMoveValue = 650.f;
    int32_t contentNum = 0;
    platform::Ref<platform::GameObject> content;
    std::vector<platform::Ref<FirstGun>> guns;
    platform::Ref<platform::Button> buttonSelect;
    platform::Ref<platform::Image> backLight;
    platform::Ref<platform::Button> buttonPlayerOk;
    // The survivor card panel: the battle's survivor-found panel with its rescue draw off.
    platform::Ref<PanelFindPlayer> panelFindPlayer;
    platform::Ref<platform::Image> blackDim;
    platform::Ref<platform::GameObject> particle;
    platform::Ref<PanelFindPlayerAnim> _PanelFindPlayerAnim;

    void SelectGun(int32_t selectItem);
    void ClickPlayerOK();

protected:
    void Awake() override;
    void Start() override;
    platform::PointerEventMask handledEvents() const override;
    void OnPointerDown(const platform::PointerEventData& data) override;
    void OnBeginDrag(const platform::PointerEventData& data) override;

private:
    // Centres the card `step` places on (+1: the next one), moving the strip the other way.
    void MoveBy(int32_t step, float distance);

    bool picked_ = false;
};
