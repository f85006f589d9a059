#pragma once

#include "game_state/records/PlayerGroupInfo.h"
#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// The lobby's group widget: the group's name, level and days lived follow World's mirrors for the
// widget's life; the exp gauge and the current survivor's figure are refreshed on demand.
class LobbyMain_GroupInfo : public platform::Behaviour {
public:
    static constexpr const char* kDayParameter = "leftday";

    // The object holding the survivor figure (ICtrPlayerUI on it).
    platform::Ref<platform::GameObject> ctrplayerUI;
    platform::Ref<platform::Text> textLevel;
    platform::Ref<platform::Text> textCountDay;
    platform::Ref<platform::Text> textGroupName;
    platform::Ref<platform::Slider> sliderExp;
    platform::Ref<platform::LocalizedText> _countDayParamsManager;

    // Makes the survivor at World.indexPlayer current, shows its figure and fills the exp gauge (full
    // when the next level needs no days).
    void SetData();
    // The exp gauge's fill: the nights towards the next level over those it needs, full when it needs none.
    static float ExpRate(const PlayerGroupInfo& group);

protected:
    void Start() override;

private:
    platform::Subscription name_;
    platform::Subscription level_;
    platform::Subscription day_;
};
