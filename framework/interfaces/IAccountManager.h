#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "framework/interfaces/IAccountSession.h"
#include "framework/interfaces/LoginType.h"
#include "platform/events/Event.h"
#include "platform/tasks/Task.h"
#include "platform/time/DateTime.h"

namespace OrvaneLib {

// The player's credentials for the game API server, the login through a provider, the nickname and
// account linking. The HTTP layer sees it as the account session.
class IAccountManager : public IAccountSession {
public:
    // The outcome of a nickname change.
    struct NickNameResponse {
        NickNameResponse(std::string name, bool isSuccess, std::string code, std::int32_t updatedCount)
            : Name(std::move(name)),
              IsSuccess(isSuccess),
              Code(std::move(code)),
              UpdatedCount(updatedCount) {}

        std::string Name;  // the name now stored on the server
        bool IsSuccess;
        std::string Code;           // the server's code
        std::int32_t UpdatedCount;  // how often the name has been changed
    };

    // The outcome of linking the account to a provider.
    struct AddMappingResult {
        AddMappingResult(bool isSuccess, std::optional<std::string> providerSerializedUserData)
            : IsSuccess(isSuccess), ProviderSerializedUserData(std::move(providerSerializedUserData)) {}

        bool IsSuccess;
        // The server's save of the linked account, when the player chose to use it.
        std::optional<std::string> ProviderSerializedUserData;
    };

    // Asked when the linked account already has data (its text and when it was stored): true uses the
    // server's data, false keeps the local data, nothing cancels.
    using ExistingDataHandler = std::function<platform::Task<std::optional<bool>>(
        std::string serverData, platform::DateTime updatedAt)>;

    virtual ~IAccountManager() = default;

    virtual std::string UID() const = 0;
    std::string BearerToken() const override = 0;
    virtual std::string UserKey() const = 0;
    bool HasBearerToken() const override = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::int32_t ChannelId() = 0;
    virtual std::string ChannelName() = 0;
    virtual LoginType LinkedLoginType() const = 0;
    virtual void LinkedLoginType(LoginType value) = 0;
    virtual platform::Event<bool>& OnLoginResolved() = 0;

    virtual platform::Task<bool> LoginAsync(LoginType loginType) = 0;
    void Logout() override = 0;
    // Stores each value given; an empty text clears that value, nothing leaves it.
    virtual void UpdateCredentials(std::optional<std::string> uid, std::optional<std::string> bearerToken,
                                   std::optional<std::string> userKey) = 0;
    virtual platform::Task<std::optional<NickNameResponse>> ChangeNickNameAsync(std::string newNickName) = 0;
    virtual platform::Task<AddMappingResult> AddMappingAsync(LoginType loginType,
                                                             ExistingDataHandler onExistingDataFound) = 0;
};

}  // namespace OrvaneLib
