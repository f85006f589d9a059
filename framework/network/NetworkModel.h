#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/Json.h"

namespace OrvaneLib {

// The shapes of the game API server's replies.
class NetworkModel {
public:
    // The envelope's Status of a reply that reports success.
    static constexpr std::string_view kSuccessStatus = "SUCCESS";

    // What the server asks the client to do.
    enum class ResultAction : std::int32_t { EXIT = 0, STAY = 1, MAINTENANCE = 2 };

    // The envelope every framework reply shares. Replies are matched to members by key without regard
    // to case; an operation's reply derives from it (through ResponseDtoOf) and adds its `Result`.
    struct BaseResponseDto {
        BaseResponseDto() = default;
        BaseResponseDto(const BaseResponseDto&) = default;
        BaseResponseDto(BaseResponseDto&&) = default;
        BaseResponseDto& operator=(const BaseResponseDto&) = default;
        BaseResponseDto& operator=(BaseResponseDto&&) = default;
        virtual ~BaseResponseDto() = default;

        // The whole record as JSON text, keys as the member names, a derived record's `Result`
        // included. It holds whatever the server sent (a login reply's token too): never log it.
        virtual std::string ToString() const;

        std::string Code;     // the server's result code, e.g. "3001"
        std::string Message;  // a message for the code
        std::string Status;   // the outcome word, e.g. "SUCCESS"
        ResultAction Action = ResultAction::EXIT;
        // The server's time stamp, in the unit the server clock fixes.
        std::int64_t Timestamp = 0;
    };

    // The base of a reply record `Self`: ToString writes the whole of Self.
    template <class Self>
    struct ResponseDtoOf : BaseResponseDto {
        std::string ToString() const override {
            return platform::JsonEncodeText(static_cast<const Self&>(*this));
        }
    };
};

CAMPZ_JSON_RECORD(NetworkModel::BaseResponseDto, Code, Message, Status, Action, Timestamp)

// Written as its number; read from a number or from its name in any letter case ("MAINTENANCE",
// "maintenance"). A number the enumeration does not name is kept as it is, for the caller to compare.
platform::Json CampzJsonWrite(NetworkModel::ResultAction value);
bool CampzJsonRead(const platform::Json& json, NetworkModel::ResultAction& out);

}  // namespace OrvaneLib
