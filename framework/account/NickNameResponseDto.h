#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/account/AccountChannel.h"
#include "framework/network/NetworkModel.h"

namespace OrvaneLib::Account {

// The reply of the nickname change, PUT "/api/users". It declares its own Code, Message and Status,
// which hide the envelope's: the nickname change reads these.
struct NickNameResponseDto : NetworkModel::ResponseDtoOf<NickNameResponseDto> {
    struct Server {
        std::string server_alias;
    };
    struct ResultDto {
        std::string uid;
        std::string account_key;
        std::int32_t name_updated_count = 0;  // how often the name has been changed
        std::string name;                     // the name now stored
        std::optional<Server> server;
        std::optional<AccountChannel> channel;
        std::string message;  // a message from the server
    };

    std::string Code;
    std::string Message;
    std::string Status;
    std::optional<ResultDto> Result;
};

CAMPZ_JSON_RECORD(NickNameResponseDto::Server, server_alias)
CAMPZ_JSON_RECORD(NickNameResponseDto::ResultDto, uid, account_key, name_updated_count, name, server, channel,
                  message)
CAMPZ_JSON_RECORD(NickNameResponseDto, Code, Message, Status, Action, Timestamp, Result)

}  // namespace OrvaneLib::Account
