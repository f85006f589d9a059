#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework_services/mail/RewardDto.h"
#include "platform/text/Json.h"

namespace OrvaneLib {

// One received mail on the wire. Dates are texts ("2024-05-01T09:30:00.000Z" or "2024-05-01 09:30:00",
// UTC unless they say otherwise), null when the server has none.
struct MailDto {
    std::int32_t id = 0;
    std::string sent_mail_id;
    std::string title_en;
    std::string title_ko;
    std::string content_en;
    std::string content_ko;
    std::int32_t user_id = 0;
    bool is_read = false;
    bool is_reward_accepted = false;
    std::optional<std::string> reward_accepted_at;
    std::optional<std::string> read_at;
    std::optional<std::string> expired_at;
    std::optional<std::string> created_at;
    std::optional<std::string> updated_at;
    std::optional<std::vector<RewardDto>> rewards;
};

CAMPZ_JSON_RECORD(MailDto, id, sent_mail_id, title_en, title_ko, content_en, content_ko, user_id, is_read,
                  is_reward_accepted, reward_accepted_at, read_at, expired_at, created_at, updated_at,
                  rewards)

}  // namespace OrvaneLib
