/*
 * Brings the world up in two steps and reports currency changes. Awake reads the settings; Start
 * then sets up the display, opens the bStart gate of each manager that exists and runs the
 * one-time id renewal. LogCurrency is separate from both: the currency setters call it before they
 * store a value.
 */
#include "game_state/world/World.h"

#include "game_state/data/MgrData.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/time/MgrTime.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"

namespace {

// Set once the survivors' unique ids were renewed on this installation.
constexpr std::string_view kResetUniqueIdKey = "ResetUniqueID";

bool SettingOn(const platform::Preferences& preferences, std::string_view key) {
    // A missing key reads as 0, so a setting is off until 1 has been stored.
    return preferences.GetInt(key, 0) == 1;
}

}  // namespace

void World::Awake() {
    platform::Engine& engine = platform::Engine::Current();
    const platform::Preferences& preferences = engine.preferences();
    isBGMmute = SettingOn(preferences, "SettingBGM");
    isSOUNDmute = SettingOn(preferences, "SettingSound");
    isPush = SettingOn(preferences, "SettingPush");
    engine.System<platform::AudioSystem>().volume(1.f);
}

void World::Start() {
    platform::Application& application = platform::Engine::Current().application();
    application.neverSleep(true);
    application.targetFrameRate(60);
    const platform::Task<void> subscribing = SubscribeSystemEventsAsync(platform::Ref<World>(this));
    if (MgrData* data = MgrData::Instance()) {
        data->bStart = true;
    }
    if (MgrMission* missions = MgrMission::Instance()) {
        missions->bStart = true;
    }
    if (MgrTutorial* tutorial = MgrTutorial::Instance()) {
        tutorial->bStart = true;
    }
    if (MgrTime* time = MgrTime::Instance()) {
        time->bStart = true;
    }
    platform::Preferences& preferences = platform::Engine::Current().preferences();
    // A missing key counts as 0, so the renewal starts on the first run; the 1 written after it
    // keeps later runs from repeating it.
    if (preferences.GetInt(kResetUniqueIdKey, 0) == 0) {
        ResetPlayerInfoUniqueID();
        preferences.SetInt(kResetUniqueIdKey, 1);
    }
}

void World::LogCurrency(std::string_view type, int32_t before, int32_t after) {
    if (before == after || SuppressCurrencyLog) {
        return;
    }
    // The event log is a report on the side: whatever goes wrong there, the change itself goes ahead.
    try {
        // The setters log first, so an exception escaping from here would leave both the mirror
        // and the field at the old value.
        if (ServerEventLogger* logger = ServerEventLogger::Instance()) {
            logger->LogCurrencyChange(type, before, after);
        }
    } catch (...) {
    }
}
