#pragma once

#include <cstdint>
#include <optional>

#include "framework/network/NetworkModel.h"

namespace OrvaneLib {

// The reply of GET "/api/received-mail-count": how many mails hold rewards not yet claimed.
struct GetUnclaimedMailCountResponseDto : NetworkModel::ResponseDtoOf<GetUnclaimedMailCountResponseDto> {
    struct ResultDto {
        std::int32_t Count = 0;
    };

    std::optional<ResultDto> Result;
};

CAMPZ_JSON_RECORD(GetUnclaimedMailCountResponseDto::ResultDto, Count)
CAMPZ_JSON_RECORD(GetUnclaimedMailCountResponseDto, Code, Message, Status, Action, Timestamp, Result)

}  // namespace OrvaneLib
