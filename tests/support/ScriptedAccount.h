#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/interfaces/IAccountManager.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace campz::test {

// An account manager whose login the test scripts: its answer, a fault it throws, whether it is held
// until released, and the bearer token it leaves. Each login is told as "account login <type>" when it
// begins and "account login done" when it returns.
class ScriptedAccount : public platform::Behaviour, public OrvaneLib::IAccountManager {
public:
    bool loginAnswer = true;
    std::optional<std::string> loginFault;
    bool holdLogin = false;
    std::string bearerToken;
    OrvaneLib::LoginType linkedLoginType = OrvaneLib::LoginType::Guest;
    std::int32_t logins = 0;
    std::function<void(std::string)> onCall;

    // The account link: when the provider account holds data (mappingServerData), the player is asked
    // with it and mappingUpdatedAt; the server's data is the answer true, the device's false, and no answer
    // fails the link. Without data the link ends as mappingSuccess says. Each link is told as
    // "account link <type>" when it begins and "account link done" when it returns.
    std::optional<std::string> mappingServerData;
    platform::DateTime mappingUpdatedAt;
    bool mappingSuccess = true;
    std::int32_t mappings = 0;

    std::string UID() const override { return "scripted-uid"; }
    std::string BearerToken() const override { return bearerToken; }
    std::string UserKey() const override { return {}; }
    bool HasBearerToken() const override { return !bearerToken.empty(); }
    bool IsLoggedIn() const override { return loggedIn_; }
    std::int32_t ChannelId() override { return 0; }
    std::string ChannelName() override { return "scripted"; }
    OrvaneLib::LoginType LinkedLoginType() const override { return linkedLoginType; }
    void LinkedLoginType(OrvaneLib::LoginType value) override { linkedLoginType = value; }
    platform::Event<bool>& OnLoginResolved() override { return loginResolved_; }

    platform::Task<bool> LoginAsync(OrvaneLib::LoginType loginType) override;
    void Logout() override;
    void UpdateCredentials(std::optional<std::string> uid, std::optional<std::string> token,
                           std::optional<std::string> userKey) override;
    platform::Task<std::optional<NickNameResponse>> ChangeNickNameAsync(std::string newNickName) override;
    platform::Task<AddMappingResult> AddMappingAsync(OrvaneLib::LoginType loginType,
                                                     ExistingDataHandler onExistingDataFound) override;

private:
    static platform::Task<AddMappingResult> MappingScriptAsync(platform::Ref<ScriptedAccount> self,
                                                               OrvaneLib::LoginType loginType,
                                                               ExistingDataHandler onExistingDataFound);
    static platform::Task<bool> LoginScriptAsync(platform::Ref<ScriptedAccount> self, std::string type);
    void Tell(const std::string& line) const;

    bool loggedIn_ = false;
    platform::Event<bool> loginResolved_;
};

}  // namespace campz::test
