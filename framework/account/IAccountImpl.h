#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/account/AuthenticateResponseDto.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// A login provider: signs the player in to the game API server for one kind of account and gives the
// key that account linking sends for it.
class IAccountImpl {
public:
    // Handed each successful login reply and the user key it was authenticated with (empty when the
    // login sent none); it stores the credentials.
    using AuthenticatedHandler = std::function<void(
        const std::optional<Account::AuthenticateResponseDto>& reply, const std::string& userKey)>;

    virtual ~IAccountImpl() = default;

    // Keeps the server's base address and the handler.
    virtual platform::Task<void> InitAsync(std::string orvaneServerUrl,
                                           AuthenticatedHandler onAuthenticated) = 0;
    // Signs in and authenticates: true only after a successful reply, which the handler has had by then.
    // False for every failure; it never fails its caller. A call while one runs joins it.
    virtual platform::Task<bool> LoginAsync() = 0;
    // The key account linking sends for this provider; empty when there is none.
    virtual platform::Task<std::string> GetUserKeyAsync() = 0;
};

}  // namespace OrvaneLib
