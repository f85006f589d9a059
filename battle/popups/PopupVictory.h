#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The victory banner of a search battle, played once when the victory sequence first shows it: the
// title slides in, then the liner, the sound, the boom, the white flash and the echo of the title.
class PopupVictory : public platform::Behaviour {
public:
    static constexpr const char* kVictorySound = "play_common_sfx_victory";

    platform::Ref<platform::Text> textVictory;
    platform::Ref<platform::GameObject> stopEffectBoom;
    platform::Ref<platform::Image> whitePanel;
    platform::Ref<platform::Text> backText;
    platform::Ref<platform::GameObject> fxLiner;

protected:
    void Start() override;
    // What a banner shows before its title slides in, and after it has arrived.
    virtual void BeforeTitle() {}
    virtual void AfterTitle() {}

private:
    void PlayTitleArrived();
};
