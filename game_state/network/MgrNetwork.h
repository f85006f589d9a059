#pragma once

#include <any>
#include <string>
#include <string_view>

#include "framework/base/Singleton.h"

// The game's own side of the save service on the game API server. So far it holds the gate of the
// upload: whether the start-up load of all game state has run, and whether section saves may go to the
// server at all (switched on by the login sync). A section save hands its section here; the whole save
// is then rebuilt from the live state, written on the device and marked for the next upload, which
// UserGameDataStore sends. Game-wide singleton.
class MgrNetwork : public OrvaneLib::Singleton<MgrNetwork> {
public:
    static constexpr std::string_view kTypeName = "MgrNetwork";
    // Least real time, in seconds, between two pushes of the server event log by section saves.
    static constexpr float EVENT_FLUSH_INTERVAL = 2.f;

    bool IsDataInitialized() const { return _isDataInitialized; }
    void IsDataInitialized(bool value) { _isDataInitialized = value; }
    bool IsAutoSaveReady() const { return _isAutoSaveReady; }
    void IsAutoSaveReady(bool value) { _isAutoSaveReady = value; }

    // The start-up load has run (the end of World::InitializeData).
    void NotifyDataInitialized() { _isDataInitialized = true; }
    void ResetDataInitialized() { _isDataInitialized = false; }

    // After a section save's local write: nothing without auto-save, without a bearer token, without a
    // section (an empty cursorData), or while a call is running (a nested call returns at once).
    // Otherwise the whole save is rebuilt and written locally, the save is marked dirty under the
    // section's key, and the event log is pushed when EVENT_FLUSH_INTERVAL of real time has passed
    // since the last push (counted from the app's start). A failure of the local write passes to the
    // caller, and then nothing is marked.
    void SaveToServerAuto(std::string cursorKey, std::any cursorData);

    // Rebuilds the whole save from the live state and writes it locally; nothing while the live state
    // cannot be converted.
    void _SaveToLocal();

private:
    static bool HasBearerToken();

    bool _isDataInitialized = false;
    bool _isAutoSaveReady = false;
    bool _isSavingToLocal = false;
    // Real time since the app's start, in seconds, of the last event-log push.
    float _lastEventFlushTime = 0.f;
};
