/*
 * Runs the quit once and finds the device identifier. The identifier comes from the override, else
 * from memory, else from the file; a new one is made only when the file is absent or holds some
 * other text.
 */
#include "platform/device/Application.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"
#include "platform/random/Guid.h"
#include "platform/storage/FileSystem.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kIdLength = 32;

bool IsDeviceId(const std::string& text) {
    return text.size() == kIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

Application::Application(fs::path persistentFolder) : persistentFolder_(std::move(persistentFolder)) {}

void Application::RaiseQuit() {
    if (quitRaised_) {
        return;
    }
    // Set before any handler runs, so a handler that raises the quit again returns at once instead
    // of recursing.
    quitRaised_ = true;
    quitting.InvokeGuarded([] { return std::string("[Application] A quit handler"); });
    if (quitHooks_) {
        quitHooks_();
    }
}

std::string Application::deviceUniqueIdentifier() {
    if (idOverride_) {
        return *idOverride_;
    }
    if (!deviceId_) {
        // A failure is kept too: after kNoDeviceId the file is not tried again while this object
        // lives.
        deviceId_ = LoadOrCreateDeviceId();
    }
    return *deviceId_;
}

std::string Application::LoadOrCreateDeviceId() const {
    const fs::path file = persistentFolder_ / kDeviceIdFileName;
    if (FileSystem::Exists(file)) {
        const auto stored = FileSystem::ReadText(file);
        if (stored && IsDeviceId(*stored)) {
            return *stored;
        }
        // An unreadable file is left alone, since it may hold a good identifier that a new one
        // would overwrite.
        if (!stored) {
            Log::Warning("[Application] cannot read " + file.string() + "; the device has no identifier");
            return kNoDeviceId;
        }
        Log::Warning("[Application] " + file.string() + " does not hold an identifier; making a new one");
    }
    const auto created = Guid::NewText();
    // The new identifier is reported only once it is stored; otherwise the next run would report a
    // different one.
    if (!created || !FileSystem::WriteAtomic(file, *created, FileAccess::OwnerOnly)) {
        Log::Warning("[Application] cannot make " + file.string() + "; the device has no identifier");
        return kNoDeviceId;
    }
    return *created;
}

}  // namespace platform
