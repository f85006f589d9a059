/*
 * The public methods load the settings anew on each call, pick one address and pass it to Open,
 * which does the checking and logging for all of them. Settings that fail to load end in the same
 * warning as an address that is not https.
 */
#include "title_lobby/title/TitlePages.h"

#include <optional>

#include "framework/Managers.h"
#include "framework/interfaces/IUtilManager.h"
#include "game_state/network/GameServerSettings.h"
#include "platform/Log.h"

void TitlePages::OpenStorePage() {
    const std::optional<GameServerSettings> settings = GameServerSettings::Load();
    Open(settings ? settings->storePageUrl : std::string(), "store page");
}

void TitlePages::OpenPrivacyPage() {
    const std::optional<GameServerSettings> settings = GameServerSettings::Load();
    Open(settings ? settings->privacyPageUrl : std::string(), "privacy page");
}

void TitlePages::OpenFacebookPage() {
    const std::optional<GameServerSettings> settings = GameServerSettings::Load();
    Open(settings ? settings->facebookPageUrl : std::string(), "Facebook page");
}

void TitlePages::OpenTwitterPage() {
    const std::optional<GameServerSettings> settings = GameServerSettings::Load();
    Open(settings ? settings->twitterPageUrl : std::string(), "Twitter page");
}

void TitlePages::Open(const std::string& url, const char* what) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. It is case-sensitive: an address that begins with "HTTPS" in capitals is refused.
    if (url.rfind("https://", 0) != 0) {
        platform::Log::Warning(std::string("[Title] The ") + what +
                               " is not an https address in the settings");
        return;
    }
    OrvaneLib::IUtilManager* util = OrvaneLib::Managers::Util();
    if (util == nullptr) {
        platform::Log::Warning(std::string("[Title] No utilities to open the ") + what + " with");
        return;
    }
    util->OpenURL(url);
}
