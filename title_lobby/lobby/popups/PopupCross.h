#pragma once

#include "game_state/loading/LoadingProgress.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/RawImage.h"

// The cross-promotion: one banner picture of another game of the publisher, linking to it. The picture
// is asked once per lobby scene, the first time the popup shows; the popup goes on the back-key list each
// time. Closing it hands over to the news request and runs the lobby's once-per-scene data step, so that
// the lobby visit is set up even when no news follows.
class PopupCross : public platform::Behaviour {
public:
    static constexpr float kSpinnerSeconds = 10.f;

    platform::Ref<platform::RawImage> rawImagebanner;
    platform::Ref<LoadingProgress> loadingP;
    // The picture request has been started.
    bool isBannerload = false;

    void ClickBanner01();
    void ClickClose();

protected:
    void OnEnable() override;

private:
    platform::Routine GetBannerImage();
};
