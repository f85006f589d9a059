#pragma once

#include <vector>

#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Text.h"

class LobbyMain_SurvivalInfo;

// The lobby's resource counters. 0.1 s after it starts it fills itself and then follows World's six
// currency mirrors until it is destroyed. Its store buttons work once the tutorial has unlocked the
// store.
class LobbyMain_ResourceInfo : public platform::Behaviour {
public:
    static constexpr float kFillSeconds = 0.1f;

    platform::Ref<LobbyMain_SurvivalInfo> survivalInfo;
    platform::Ref<platform::Text> textCountBullet;
    platform::Ref<platform::Text> textCountFood;
    platform::Ref<platform::Text> textCountWater;
    platform::Ref<platform::Text> textCountCap;
    platform::Ref<platform::Text> textCountWood;
    platform::Ref<platform::Text> textCountFence;
    std::vector<platform::Subscription> disposables;

    // The counts into the texts that exist, then the survival panel's refresh.
    void SetData();
    void ClickBulletStore();
    void ClickFoodStore();
    void ClickWaterStore();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine FillCo();
    static void OpenStoreTab(int tab);
};
