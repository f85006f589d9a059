/*
 * Counts the battle time down by frame deltas and reports the run-out to the game controller.
 * Starting the count also launches one coroutine for each opening skill that is found; it raises
 * the skill's flag, waits, then lowers it.
 */
#include "battle/game/CountDown.h"

#include <cmath>

#include "battle/game/CtrGame.h"
#include "game_state/skills/MgrSkill.h"
#include "platform/math/Mathf.h"
#include "platform/tasks/Wait.h"
#include "platform/text/NumberText.h"
#include "platform/time/Time.h"

namespace {

// The skills that act only during the first seconds of a battle, in the order their windows open.
constexpr const char* kOpeningSkills[] = {"1106", "1206", "1304", "1405", "1506"};

// The pointer leads into the skill map itself, so it must not be kept across a wait.
SkillData* FindSkill(const std::string& skillId) {
    MgrSkill* skills = MgrSkill::Instance();
    if (skills == nullptr) {
        return nullptr;
    }
    const auto found = skills->skillDatas.find(skillId);
    return found != skills->skillDatas.end() ? &found->second : nullptr;
}

}  // namespace

void CountDown::StartTime(float value) {
    bStart = true;
    totalTime = value;
    timeLeft = value;
    for (const char* skillId : kOpeningSkills) {
        if (FindSkill(skillId) != nullptr) {
            StartCoroutine(CoSkillEffect(skillId));
        }
    }
}

void CountDown::PauseTimer() {
    bStart = false;
}

void CountDown::ResumeTimer() {
    bStart = true;
}

void CountDown::StopTimer() {
    bStart = false;
}

// Both values grow alike, so the played time is unchanged: 60 total with 20 left is 40, and after
// adding 30 it is 90 - 50 = 40.
void CountDown::AddTime(float timeAdd) {
    totalTime += timeAdd;
    timeLeft += timeAdd;
    bStart = true;
}

void CountDown::Update() {
    if (!bStart) {
        return;
    }
    timeLeft -= platform::Time::deltaTime();
    // Rounded up to a tenth, 12.34 giving 12.4, so the label is rewritten only when this step
    // changes, not on every frame.
    const float shown = std::ceil(timeLeft * 10.f) * 0.1f;
    if (!platform::Mathf::Approximately(shown, lastDisplayedTime)) {
        lastDisplayedTime = shown;
        if (platform::Text* label = textTime.get()) {
            label->text(platform::NumberText::Format(timeLeft, platform::NumberText::Pattern::N1));
        }
    }
    if (timeLeft < 0.f) {
        timeLeft = 0.f;
        // Cleared before the call, so the next frame cannot report the run-out again.
        bStart = false;
        if (CtrGame* game = CtrGame::Instance()) {
            game->GameTimeOut();
        }
    }
}

platform::Routine CountDown::CoSkillEffect(std::string skillId) {
    SkillData* skill = FindSkill(skillId);
    if (skill == nullptr) {
        co_return;
    }
    skill->bApply = true;
    const float seconds = skill->value_01;
    co_await platform::WaitForSeconds(seconds);
    // The team's skills may have been rebuilt meanwhile: look the entry up again.
    if (SkillData* again = FindSkill(skillId)) {
        again->bApply = false;
    }
}
