#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MgrData;

namespace platform {
class TimeSpan;
}  // namespace platform

// The friends panel's rules: the six friend-count milestones, the daily gifts and the special reward.
struct FriendRules {
    struct Milestone {
        int32_t need = 0;
        int32_t bullets = 0;
    };

    static constexpr int32_t kMilestones = 6;
    static constexpr std::size_t kDailyGifts = 5;
    static constexpr int32_t kGiftCount = 10;
    static constexpr int16_t kGiftExpiryDays = 10;
    static constexpr std::string_view kGiftItem = "S_BULLET";
    static constexpr std::string_view kGiftMessage = "친구 선물 보상";
    static constexpr int32_t kSpecialNeed = 7;
    static constexpr int32_t kSpecialTier = 5;
    static constexpr int32_t kSpecialGrade = 0;
    static constexpr std::string_view kInviteKey = "bInviteMsg_Daily";

    // The milestone at index 0-5; none for another index.
    static std::optional<Milestone> MilestoneOf(int32_t index);
    // Whether the milestone was claimed; a missing entry counts as not.
    static bool Claimed(const MgrData& data, int32_t index);
    // Marks the milestone claimed, making the six entries (and any up to it) where the list is short.
    static void MarkClaimed(MgrData& data, int32_t index);
    // Today's gifts are all sent.
    static bool GiftsSpent(const MgrData& data);
    // A gift can go to the friend now: gifts are left today and it has none yet.
    static bool CanGift(const MgrData& data, std::string_view fbId);
    // Hours, minutes and seconds left as "HH:MM:SS", the hours not wrapped at a day ("72:00:00").
    static std::string Countdown(const platform::TimeSpan& left);
    // The survivors the special reward draws from, by id in table order.
    static std::vector<int32_t> SpecialCandidates();
};
