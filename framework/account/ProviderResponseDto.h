#pragma once

#include <optional>
#include <string>

#include "framework/network/NetworkModel.h"

namespace OrvaneLib::Account {

// The reply of account linking, POST "/api/update-provider" and "/api/switch-to-provider".
struct ProviderResponseDto : NetworkModel::ResponseDtoOf<ProviderResponseDto> {
    // The account as it is after the change.
    struct ResultDto {
        std::string uid;
        std::string server_alias;
        std::string account_key;
        std::string token;
    };

    std::optional<ResultDto> Result;
};

CAMPZ_JSON_RECORD(ProviderResponseDto::ResultDto, uid, server_alias, account_key, token)
CAMPZ_JSON_RECORD(ProviderResponseDto, Code, Message, Status, Action, Timestamp, Result)

}  // namespace OrvaneLib::Account
