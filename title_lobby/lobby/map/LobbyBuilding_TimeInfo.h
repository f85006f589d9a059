#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// One building's construction countdown on the lobby map: a gauge and the time left, in the player's
// language, ticking more often as the end nears. A construction whose end has passed is completed here,
// through the game's timers, the first time the countdown looks at it.
class LobbyBuilding_TimeInfo : public platform::Behaviour {
public:
    // By the building index shared with the game's timers.
    enum class BuildingType : int32_t {
        water_inven = 0,
        food_inven = 1,
        well = 2,
        farm = 3,
        defence_wall = 4,
        fence = 5,
        none = 6
    };

    BuildingType type = BuildingType::none;
    platform::Ref<platform::GameObject> objTimer;
    platform::Ref<platform::Slider> sliderTimer;
    platform::Ref<platform::Text> textTime;
    // The construction's end.
    std::optional<platform::DateTime> startTime;
    // The construction's full length in seconds.
    double totalSec = 0.0;
    // Seconds left at the last tick.
    double leftTime = 0.0;
    // Seconds to the next tick.
    float delayTime = 0.f;
    std::string strValue01;
    std::string strValue02;

    // Hidden without a construction; a running one counts down from now; one over is completed.
    void SetData();
    // Completes the building's construction.
    void LevelUp_Building();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine CountDown();
    void StopCountDown();
    void StartCountDown();
    // The text of the time left and the wait to the next tick.
    void ShowLeft();
    void OnLanguageChanged();

    platform::RoutineHandle countDown_;
    platform::Subscription languageLink_;
};
