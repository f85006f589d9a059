#pragma once

#include <optional>
#include <string>

#include "framework/network/NetworkModel.h"

namespace OrvaneLib::Account {

// The reply of account linking, POST "/api/update-provider" and "/api/switch-to-provider".
struct ProviderResponseDto : NetworkModel::ResponseDtoOf<ProviderResponseDto> {
    // The account as it is after the change. A credential the server leaves out (or sends as null) is
    // none, and linking keeps the one stored; an empty text clears it.
    struct ResultDto {
        std::optional<std::string> uid;
        std::string server_alias;
        std::optional<std::string> account_key;
        std::optional<std::string> token;
    };

    std::optional<ResultDto> Result;
};

CAMPZ_JSON_RECORD(ProviderResponseDto::ResultDto, uid, server_alias, account_key, token)
CAMPZ_JSON_RECORD(ProviderResponseDto, Code, Message, Status, Action, Timestamp, Result)

}  // namespace OrvaneLib::Account
