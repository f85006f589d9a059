/*
 * Supplies a device identifier that stays the same across runs by keeping it in a file in the
 * persistent folder. An override wins over the file, and otherwise the first request loads or
 * creates the identifier and later ones reuse it.
 */
#include "platform/Application.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/Entropy.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Two hex digits per byte, so 32 characters come from 16 random bytes.
constexpr std::size_t kIdLength = 32;

bool IsDeviceId(const std::string& text) {
    return text.size() == kIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::optional<std::string> NewDeviceId() {
    std::array<std::uint8_t, kIdLength / 2> bytes{};
    if (!Entropy::Fill(bytes)) {
        return std::nullopt;
    }
    constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    for (const std::uint8_t byte : bytes) {
        // High half first: 0xA7 becomes "a7".
        id += kDigits[byte >> 4];
        id += kDigits[byte & 0x0F];
    }
    return id;
}

}  // namespace

Application::Application(fs::path persistentFolder) : persistentFolder_(std::move(persistentFolder)) {}

std::string Application::deviceUniqueIdentifier() {
    if (idOverride_) {
        return *idOverride_;
    }
    if (!deviceId_) {
        // A failure is kept as well, so kNoDeviceId lasts for the rest of the run.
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
        // A file that exists but cannot be read may still hold a good identifier, so it is not
        // overwritten.
        if (!stored) {
            Log::Warning("[Application] cannot read " + file.string() + "; the device has no identifier");
            return kNoDeviceId;
        }
        Log::Warning("[Application] " + file.string() + " does not hold an identifier; making a new one");
    }
    const auto created = NewDeviceId();
    // An identifier that could not be stored is not handed out, since the next run would make a
    // different one.
    if (!created || !FileSystem::WriteAtomic(file, *created, FileAccess::OwnerOnly)) {
        Log::Warning("[Application] cannot make " + file.string() + "; the device has no identifier");
        return kNoDeviceId;
    }
    return *created;
}

}  // namespace platform
