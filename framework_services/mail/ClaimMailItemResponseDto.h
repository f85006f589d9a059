#pragma once

#include <optional>

#include "framework/network/NetworkModel.h"
#include "framework_services/mail/MailDto.h"

namespace OrvaneLib {

// The reply of GET (read) and PUT (claim) "/api/received-mails/<id>": the mail as the server now holds it.
struct ClaimMailItemResponseDto : NetworkModel::ResponseDtoOf<ClaimMailItemResponseDto> {
    struct ResultDto {
        std::optional<MailDto> ReceivedMail;
    };

    std::optional<ResultDto> Result;
};

CAMPZ_JSON_RECORD(ClaimMailItemResponseDto::ResultDto, ReceivedMail)
CAMPZ_JSON_RECORD(ClaimMailItemResponseDto, Code, Message, Status, Action, Timestamp, Result)

}  // namespace OrvaneLib
