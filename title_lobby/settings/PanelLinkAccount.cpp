/*
 * Asks one question at a time through three stored callbacks. Show fills them and reopens the
 * _selected latch, and the three button handlers all lead to Answer, which runs the chosen one and
 * discards the rest.
 */
#include "title_lobby/settings/PanelLinkAccount.h"

#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

void PanelLinkAccount::Show(platform::DateTime updatedAt, const std::string& serverSummary,
                            const std::string& localSummary, std::function<void()> onServer,
                            std::function<void()> onLocal, std::function<void()> onClose) {
    _serverDataSelectCallback = std::move(onServer);
    _localDataSelectCallback = std::move(onLocal);
    _closeCallback = std::move(onClose);
    _selected = false;
    if (platform::Text* time = textStoreTimeServer.get()) {
        // A local time of 14:05 in a zone at UTC+9 reads "05:05 UTC".
        time->text(updatedAt.ToUniversalTime(platform::Time::LocalZone()).Format("yyyy-MM-dd HH:mm") +
                   " UTC");
    }
    if (platform::Text* server = textDescServer.get(); server != nullptr && !serverSummary.empty()) {
        server->text(serverSummary);
    }
    if (platform::Text* local = textDescLocal.get(); local != nullptr && !localSummary.empty()) {
        local->text(localSummary);
    }
    gameObject().SetActive(true);
}

void PanelLinkAccount::OnClick_ServerData() {
    Answer(&PanelLinkAccount::_serverDataSelectCallback);
}

void PanelLinkAccount::OnClick_LocalData() {
    Answer(&PanelLinkAccount::_localDataSelectCallback);
}

void PanelLinkAccount::OnClick_Close() {
    Answer(&PanelLinkAccount::_closeCallback);
}

void PanelLinkAccount::Answer(std::function<void()> PanelLinkAccount::*callback) {
    if (_selected) {
        return;
    }
    // Moved out before _ClearCallbacks, which would otherwise empty the chosen callback too.
    // Running it last, from a local copy, lets it call Show again without its new callbacks being
    // wiped or the panel being hidden.
    std::function<void()> taken = std::move(this->*callback);
    _ClearCallbacks();
    _selected = true;
    gameObject().SetActive(false);
    if (taken) {
        taken();
    }
}

void PanelLinkAccount::_ClearCallbacks() {
    _serverDataSelectCallback = nullptr;
    _localDataSelectCallback = nullptr;
    _closeCallback = nullptr;
}
