#pragma once

#include <memory>
#include <string>

#include "framework/Managers.h"
#include "framework/account/AccountManager.h"
#include "framework/network/NetworkManager.h"
#include "game_state/network/MgrNetwork.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "tests/game_state/GameManagerFixture.h"

namespace campz::test {

// The game's network object on a counting game state with its toasts, its settings pointing both hosts
// at the address given, and the account manager holding a bearer token.
class MgrNetworkFixture : public GameManagerFixture {
protected:
    static constexpr const char* kToken = "token-1";
    static constexpr const char* kServiceKey = "0123456789abcdef0123456789ABCDEF";

    // The settings asset, then the object (which reads it when it is made). Unless told otherwise the
    // group gets a name, so the object's first frame saves nothing.
    MgrNetwork& StartNetwork(const std::string& host, bool nameGroup = true) {
        if (nameGroup && world().groupInfo.GroupName() == "None") {
            world().groupInfo.GroupName("Camp");
        }
        engine().resources().AddText("GameServerSettings.json",
                                     R"({"arcadeHost":")" + host + R"(","publisherHost":")" + host +
                                         R"(","serviceKey":")" + kServiceKey + R"("})");
        OrvaneLib::AccountManager& accounts = *OrvaneLib::AccountManager::Instance();
        OrvaneLib::Managers::Instance()->_account.Set(accounts);
        accounts.UpdateCredentials(std::nullopt, kToken, std::nullopt);
        return *MgrNetwork::Instance();
    }
    MgrNetwork& network() { return *MgrNetwork::Instance(); }
    void SignOut() { OrvaneLib::Managers::Account()->UpdateCredentials(std::nullopt, "", std::nullopt); }

    // Middle toasts shown so far (each sounds once), and the last one's term and value.
    std::size_t Toasts() { return engine().System<platform::AudioSystem>().PlayCount("common_sfx_tooltip"); }
    std::string ToastTerm() { return toasts().locText->term(); }
    std::optional<std::string> ToastValue() { return toasts().locText->parameter("value01"); }
    std::string MiddleText() { return toasts().middleText->text(); }
};

}  // namespace campz::test
