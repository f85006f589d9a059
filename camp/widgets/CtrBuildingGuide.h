#pragma once

#include "camp/widgets/InfoButtonType.h"
#include "platform/scene/Behaviour.h"

// The help button beside a building of the lobby map. It handles the clicks of the button it sits on and
// opens its type's help popup at the world origin, without a parent; the popup's layout places it.
class CtrBuildingGuide : public platform::Behaviour {
public:
    InfoButtonType buttonType = InfoButtonType::none;

    // `none` plays nothing and opens nothing.
    void ClickInfo();

protected:
    void Awake() override;
};
