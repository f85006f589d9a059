#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {
class Text;
}

// The store-update prompt of the title, shown only when the publisher's service information asks for an
// update: it shows the build number, and its update button opens the store page and quits the app.
class CtrUpdateCheck : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textVersion;

    void ClickUpadate();
    void ClickNo();

protected:
    void Awake() override;

private:
    platform::Ref<platform::GameObject> self_;
};
