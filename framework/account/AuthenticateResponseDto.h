#pragma once

#include <optional>
#include <string>

#include "framework/account/AccountChannel.h"
#include "framework/network/NetworkModel.h"

namespace OrvaneLib::Account {

// The reply of the login requests "/api/authenticate" and "/api/authentications?platform=".
struct AuthenticateResponseDto : NetworkModel::ResponseDtoOf<AuthenticateResponseDto> {
    struct ResultDto {
        std::string uid;           // the game server's user id
        std::string server_alias;  // the game server the account lives on
        std::string account_key;   // the account key the server matched
        std::string token;         // the bearer token for later requests
        std::optional<AccountChannel> channel;
    };

    std::optional<ResultDto> Result;
};

CAMPZ_JSON_RECORD(AuthenticateResponseDto::ResultDto, uid, server_alias, account_key, token, channel)
CAMPZ_JSON_RECORD(AuthenticateResponseDto, Code, Message, Status, Action, Timestamp, Result)

}  // namespace OrvaneLib::Account
