#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace campz::fake {

// One received mail as the fake game API server keeps it. Dates are Unix seconds; the server writes them
// as ISO texts in UTC ("2024-05-01T09:30:00.000Z"), and a missing one as null. Kept apart from the
// client's own wire record on purpose: the fake writes what the server writes, so a slip in the client's
// record cannot hide behind a shared definition.
struct FakeMail {
    struct Reward {
        std::int32_t id = 0;
        std::int32_t game_item_id = 0;
        // The server's item index (1001-1008, 2001-2008, 3001, 4001-4003; 131… for packages).
        std::int32_t game_item_idx = 0;
        std::int32_t amount = 0;
    };

    std::int32_t id = 0;
    std::string sent_mail_id;
    std::string title_en;
    std::string title_ko;
    std::string content_en;
    std::string content_ko;
    std::int32_t user_id = 0;
    bool is_read = false;
    bool is_reward_accepted = false;
    std::optional<std::int64_t> reward_accepted_at;
    std::optional<std::int64_t> read_at;
    std::optional<std::int64_t> expired_at;
    std::optional<std::int64_t> created_at;
    std::optional<std::int64_t> updated_at;
    // Null on the wire when the mail carries none.
    std::optional<std::vector<Reward>> rewards;

    bool HasRewards() const { return rewards && !rewards->empty(); }
    // Expired at `now`: the expiry has been reached, or there is none.
    bool IsExpiredAt(std::int64_t now) const { return !expired_at || *expired_at <= now; }
    // Its rewards can still be claimed at `now`.
    bool IsClaimableAt(std::int64_t now) const {
        return HasRewards() && !is_reward_accepted && !IsExpiredAt(now);
    }
};

}  // namespace campz::fake
