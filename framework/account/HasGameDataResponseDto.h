#pragma once

#include <optional>
#include <string>

#include "framework/network/NetworkModel.h"
#include "platform/time/DateTime.h"
#include "platform/time/DateTimeJson.h"

namespace OrvaneLib::Account {

// The reply of GET "/api/has-gamedata?account_key=".
struct HasGameDataResponseDto : NetworkModel::ResponseDtoOf<HasGameDataResponseDto> {
    struct ResultDto {
        // The save the server holds for the account key, as JSON text; empty or "{}" when there is none.
        std::string data;
        // When that save was last stored.
        platform::DateTime updated_at;
    };

    std::optional<ResultDto> Result;
};

CAMPZ_JSON_RECORD(HasGameDataResponseDto::ResultDto, data, updated_at)
CAMPZ_JSON_RECORD(HasGameDataResponseDto, Code, Message, Status, Action, Timestamp, Result)

}  // namespace OrvaneLib::Account
