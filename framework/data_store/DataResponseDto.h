#pragma once

#include <optional>
#include <string>

#include "framework/network/NetworkModel.h"
#include "platform/time/DateTime.h"
#include "platform/time/DateTimeJson.h"

namespace OrvaneLib {

// The reply of the data endpoints (GET and POST of a key's server copy): the envelope and the document
// the server holds.
struct DataResponseDto : NetworkModel::ResponseDtoOf<DataResponseDto> {
    struct ResultDto {
        // The stored document's JSON text, as a post's "data" carries it; empty or "{}" when there is
        // none.
        std::string data;
        // When the server stored it; nothing here reads it.
        platform::DateTime updated_at;
        // The server itself changed the document; the load confirms such a document.
        bool updated_by_server = false;
    };

    std::optional<ResultDto> Result;
};

CAMPZ_JSON_RECORD(DataResponseDto::ResultDto, data, updated_at, updated_by_server)
CAMPZ_JSON_RECORD(DataResponseDto, Code, Message, Status, Action, Timestamp, Result)

}  // namespace OrvaneLib
