/*
 * Reads the settings asset afresh on each Load and offers two checks on its values. Load applies
 * neither of them: a record with an empty host or a malformed key still comes back, and the caller
 * has to test it.
 */
#include "game_state/network/GameServerSettings.h"

#include <algorithm>
#include <cctype>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/http/HttpUrl.h"

std::optional<GameServerSettings> GameServerSettings::Load() {
    const std::optional<std::string> text = platform::Engine::Current().resources().LoadText(kResourceName);
    std::optional<GameServerSettings> settings =
        text ? platform::JsonDecodeText<GameServerSettings>(*text) : std::nullopt;
    if (!settings) {
        platform::Log::Warning("[MgrNetwork] the game server settings are missing or unreadable");
    }
    return settings;
}

std::optional<std::string> GameServerSettings::UrlOn(std::string_view host, std::string_view path) {
    if (host.empty()) {
        return std::nullopt;
    }
    std::string url = std::string(host) + std::string(path);
    if (platform::HttpUrl::RefusalFor(url)) {
        return std::nullopt;
    }
    return url;
}

bool GameServerSettings::IsServiceKey(std::string_view key) {
    // Upper and lower case digits both pass. The unsigned char parameter matters: isxdigit is
    // undefined for the negative values a signed char can hold.
    return key.size() == 32 &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}
