#pragma once

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Text.h"

// The battle timer of search and stage battles, reached as CtrGame's timer. It counts down on game time,
// shows the time left to a tenth of a second and hands a run-out to CtrGame::GameTimeOut. Its start also
// opens the survivor's timed skill windows, which run on game time whatever the count does.
class CountDown : public platform::Behaviour {
public:
    // Starts the count from timeLeft and opens the skill windows.
    void StartTime(float timeLeft);
    // Holds the count; the time left stays.
    void PauseTimer();
    void ResumeTimer();
    void StopTimer();
    // More time, counted from now; the count runs again, also after a run-out.
    void AddTime(float timeAdd);
    // Seconds played: extra time never counts.
    float GetTotalTime() const { return totalTime - timeLeft; }

    // The start value plus every AddTime.
    float totalTime = 0.f;
    float timeLeft = 0.f;
    platform::Ref<platform::Text> textTime;
    bool bStart = false;
    // The last value shown, taken up to the next tenth.
    float lastDisplayedTime = -1.f;

protected:
    void Update() override;

private:
    // Sets the skill's flag for its value_01 seconds of game time.
    platform::Routine CoSkillEffect(std::string skillId);
};
