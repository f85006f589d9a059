#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "world_map/sortie/MapDetailMotion.h"

// The map detail's slide for another panel with its look: the created place when made and again when
// hidden, the slide in when shown, the slide out on request.
class PanelMapDetailAnimation : public platform::Behaviour {
public:
    platform::Ref<platform::Image> background;
    platform::Ref<platform::GameObject> topBar;
    platform::Ref<platform::GameObject> content;

    void OutAnimation();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    MapDetailMotion motion_;
};
