#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/Json.h"

// Where the game's own requests past the framework go, shipped with the app's resources as
// "GameServerSettings.json": the arcade host (play records and reward claims), the publisher's host
// (the service request), the publisher's service key and the pages the game opens in the browser. Hosts are
// written without a trailing "/". The key is a secret: it is never logged, nor is any address that carries
// it.
class GameServerSettings {
public:
    static constexpr std::string_view kResourceName = "GameServerSettings";

    std::string arcadeHost;
    std::string publisherHost;
    std::string serviceKey;
    // The app's page in the store (the update prompt, the review request), the publisher's privacy page
    // and its two social pages (the news popup's visit rewards); https only.
    std::string storePageUrl;
    std::string privacyPageUrl;
    std::string facebookPageUrl;
    std::string twitterPageUrl;

    // A fresh read of the asset; nothing when it is missing or unreadable.
    static std::optional<GameServerSettings> Load();

    // The host followed by the path; nothing when the host is empty, does not read as a URL, or is
    // plain http off the loopback address.
    static std::optional<std::string> UrlOn(std::string_view host, std::string_view path);
    // Whether the key is 32 hexadecimal digits.
    static bool IsServiceKey(std::string_view key);
};

CAMPZ_JSON_RECORD(GameServerSettings, arcadeHost, publisherHost, serviceKey, storePageUrl, privacyPageUrl,
                  facebookPageUrl, twitterPageUrl)
