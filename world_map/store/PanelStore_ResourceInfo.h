#pragma once

#include <cstdint>

#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// The store's header: the VIP points, bullets and bottle caps, following World's mirrors for the header's
// life. Any of the texts may be left out of a layout.
class PanelStore_ResourceInfo : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textCountVip;
    platform::Ref<platform::Text> textCountBullet;
    platform::Ref<platform::Text> textCountCap;

    void SetData() const;

protected:
    void Start() override;

private:
    platform::Subscription vip_;
    platform::Subscription bullet_;
    platform::Subscription cap_;
};
