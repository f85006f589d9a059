/*
 * Runs a countdown coroutine that sets its own next wait each time it draws. SetData finds the
 * building's row in a table of MgrTime and World members, copies the end and the full length, and
 * restarts the coroutine. Each tick works out the time left from the clock instead of counting
 * down, so a late tick adds no error. A tick past the end calls the level-up instead of drawing.
 */
#include "title_lobby/lobby/map/LobbyBuilding_TimeInfo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "game_state/time/MgrTime.h"
#include "game_state/util/TimeFormatUtil.h"
#include "game_state/world/World.h"
#include "platform/tasks/Wait.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

// The game timers' members of one building.
struct Construction {
    // False hides the timer before the other members are looked at.
    bool MgrTime::*running;
    std::optional<platform::DateTime> MgrTime::*end;
    bool (MgrTime::*ahead)() const;
    // A plain function pointer, unlike its neighbours: it needs no MgrTime object, only the level
    // that World gives.
    double (*totalTime)(int32_t);
    void (MgrTime::*levelUp)();
    int32_t (World::*level)() const;
};

// Indexed by BuildingType, so the rows must stay in the enum's order: row 2 is the well and reads
// World::LevelWell.
const std::array<Construction, MgrTime::kBuildingCount> kConstructions = {{
    {&MgrTime::bBuilding01, &MgrTime::startTime_Building01, &MgrTime::CheckEnableTimer_Building01,
     &MgrTime::GetTotalTime_Building01, &MgrTime::LevelUp_Building01, &World::LevelWaterInven},
    {&MgrTime::bBuilding02, &MgrTime::startTime_Building02, &MgrTime::CheckEnableTimer_Building02,
     &MgrTime::GetTotalTime_Building02, &MgrTime::LevelUp_Building02, &World::LevelFoodInven},
    {&MgrTime::bBuilding03, &MgrTime::startTime_Building03, &MgrTime::CheckEnableTimer_Building03,
     &MgrTime::GetTotalTime_Building03, &MgrTime::LevelUp_Building03, &World::LevelWell},
    {&MgrTime::bBuilding04, &MgrTime::startTime_Building04, &MgrTime::CheckEnableTimer_Building04,
     &MgrTime::GetTotalTime_Building04, &MgrTime::LevelUp_Building04, &World::LevelFarm},
    {&MgrTime::bBuilding05, &MgrTime::startTime_Building05, &MgrTime::CheckEnableTimer_Building05,
     &MgrTime::GetTotalTime_Building05, &MgrTime::LevelUp_Building05, &World::LevelDefenceWall},
    {&MgrTime::bBuilding06, &MgrTime::startTime_Building06, &MgrTime::CheckEnableTimer_Building06,
     &MgrTime::GetTotalTime_Building06, &MgrTime::LevelUp_Building06, &World::LevelFence},
}};

const Construction* ConstructionOf(LobbyBuilding_TimeInfo::BuildingType type) {
    // A negative value turns into a huge index here, so the one comparison below covers both ends
    // of the table.
    const auto index = static_cast<std::size_t>(type);
    return index < kConstructions.size() ? &kConstructions[index] : nullptr;
}

}  // namespace

void LobbyBuilding_TimeInfo::OnEnable() {
    SetData();
    // The handler holds a bare this, so OnDisable has to reset the link.
    languageLink_ = platform::Localization::Current().languageChanged.Subscribe(
        [this](const std::string&) { OnLanguageChanged(); });
}

void LobbyBuilding_TimeInfo::OnDisable() {
    languageLink_.Reset();
}

void LobbyBuilding_TimeInfo::SetData() {
    const Construction* construction = ConstructionOf(type);
    if (construction == nullptr) {
        return;
    }
    MgrTime& time = *MgrTime::Instance();
    if (!(time.*construction->running)) {
        StopCountDown();
        ScreenLayout::Show(objTimer, false);
        return;
    }
    if ((time.*construction->ahead)()) {
        ScreenLayout::Show(objTimer, true);
        startTime = time.*construction->end;
        totalSec = construction->totalTime((World::Instance()->*construction->level)());
        // Clears the wait left by an earlier run, which can be as long as an hour, so the first
        // drawing is not held back.
        delayTime = 0.f;
        // StartCountDown overwrites the handle, so the earlier routine has to be stopped first or
        // two would tick side by side.
        StopCountDown();
        StartCountDown();
        return;
    }
    ScreenLayout::Show(objTimer, false);
    (time.*construction->levelUp)();
}

void LobbyBuilding_TimeInfo::LevelUp_Building() {
    if (const Construction* construction = ConstructionOf(type)) {
        (MgrTime::Instance()->*construction->levelUp)();
    }
}

void LobbyBuilding_TimeInfo::StopCountDown() {
    if (countDown_) {
        StopCoroutine(countDown_);
        countDown_ = {};
    }
}

// Does nothing on an inactive object. OnEnable goes through SetData, which starts the countdown
// once the object is active.
void LobbyBuilding_TimeInfo::StartCountDown() {
    if (isActiveAndEnabled()) {
        countDown_ = StartCoroutine(CountDown());
    }
}

platform::Routine LobbyBuilding_TimeInfo::CountDown() {
    while (true) {
        co_await platform::WaitForSeconds(delayTime);
        // A missing end counts as -1, that is, already over, so the loop cannot tick forever
        // without one.
        leftTime = startTime ? (*startTime - platform::Time::Now()).TotalSeconds() : -1.0;
        if (leftTime < 0.0) {
            ScreenLayout::Show(objTimer, false);
            delayTime = 0.f;
            // The completion refreshes this countdown, which must not stop the routine that is running.
            countDown_ = {};
            LevelUp_Building();
            co_return;
        }
        ShowLeft();
    }
}

// Fills the gauge by the share already elapsed: 50 seconds left of 200 gives 0.75. The range of
// the time left picks both the text's units and the next wait.
void LobbyBuilding_TimeInfo::ShowLeft() {
    // A construction of no length is as good as done.
    const double fill = totalSec > 0.0 ? 1.0 - leftTime / totalSec : 1.0;
    if (platform::Slider* slider = sliderTimer.get()) {
        slider->value(static_cast<float>(fill));
    }
    // The cap keeps the cast defined for a time beyond the int32_t range. The fraction is dropped,
    // so 59.9 seconds show as 59.
    const auto left =
        static_cast<int32_t>(std::min(leftTime, static_cast<double>(std::numeric_limits<int32_t>::max())));
    std::string text;
    if (leftTime < 60.0) {
        text = TimeFormatUtil::FormatSec(left);
        delayTime = 0.1f;
    } else if (leftTime < 3600.0) {
        text = TimeFormatUtil::FormatMinSec(left / 60, left % 60);
        delayTime = 0.5f;
    } else if (leftTime < 86400.0) {
        // With 7500 seconds left this passes 2 hours and 5 minutes: 300 seconds remain after the
        // hours.
        text = TimeFormatUtil::FormatHourMin(left / 3600, left % 3600 / 60);
        delayTime = 30.f;
    } else {
        text = TimeFormatUtil::FormatDayHour(left / 86400, left % 86400 / 3600);
        delayTime = 3600.f;
    }
    if (platform::Text* label = textTime.get()) {
        label->text(std::move(text));
    }
}

void LobbyBuilding_TimeInfo::OnLanguageChanged() {
    // A hidden timer has no text to redraw. A visible one is restarted with no wait, since its
    // next tick could be an hour away.
    if (objTimer.alive() && objTimer->activeSelf()) {
        delayTime = 0.f;
        StopCountDown();
        StartCountDown();
    }
}
