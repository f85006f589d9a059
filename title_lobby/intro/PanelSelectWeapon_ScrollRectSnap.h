#pragma once

#include <cstdint>
#include <vector>

#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {
class ScrollView;
}

class PanelSelectWeapon;

// The weapon list's snap: once a drag has ended, the list jumps so that the item nearest the centre
// marker sits there, and the panel selects it. While a drag runs every item shows its disabled look.
class PanelSelectWeapon_ScrollRectSnap : public platform::Behaviour {
public:
    platform::Ref<platform::ScrollView> scroll;
    // The list's content, its items in order and the centre marker.
    platform::Ref<platform::GameObject> panel;
    std::vector<platform::Ref<platform::GameObject>> bttn;
    platform::Ref<platform::GameObject> center;
    platform::Ref<PanelSelectWeapon> panelSelectWeapon;

    std::vector<float> distance;
    int32_t bttnDistance = 0;
    int32_t offsetSize = 0;
    int32_t minButtonNum = 0;
    bool dragging = false;
    bool targetNearestButton = false;  // the snap since the last drag is made

    void SelectItem(int32_t index);
    // The list's anchored x becomes the position.
    void LerpToBttn(float position);
    void StartDrag();
    void EndDrag();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    platform::Subscription beginLink_;
    platform::Subscription endLink_;
};
