#pragma once

#include <optional>
#include <vector>

#include "framework/network/NetworkModel.h"
#include "framework_services/mail/MailDto.h"

namespace OrvaneLib {

// The reply of GET "/api/received-mails": every mail of the player.
struct GetAllMailsResponseDto : NetworkModel::ResponseDtoOf<GetAllMailsResponseDto> {
    struct ResultDto {
        std::optional<std::vector<MailDto>> ReceivedMails;
    };

    std::optional<ResultDto> Result;
};

CAMPZ_JSON_RECORD(GetAllMailsResponseDto::ResultDto, ReceivedMails)
CAMPZ_JSON_RECORD(GetAllMailsResponseDto, Code, Message, Status, Action, Timestamp, Result)

}  // namespace OrvaneLib
