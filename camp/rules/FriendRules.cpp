/*
 * Answers the friends panel's questions from the lists in MgrData and from fixed tables. Claims
 * live in listMissionInfo_Friend by milestone index, gifts in listFriendId_SendGift by friend id.
 * Only MarkClaimed changes anything, and it neither checks the friend count nor pays the bullets.
 */
#include "camp/rules/FriendRules.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "battle/result/PanelFindPlayer.h"
#include "game_state/data/MgrData.h"
#include "game_state/records/MissionProcessInfo.h"
#include "platform/time/TimeSpan.h"

std::optional<FriendRules::Milestone> FriendRules::MilestoneOf(int32_t index) {
    static constexpr std::array<Milestone, kMilestones> kTable = {{
        {1, 500},
        {3, 500},
        {5, 500},
        {10, 1000},
        {20, 1000},
        {30, 1000},
    }};
    if (index < 0 || index >= kMilestones) {
        return std::nullopt;
    }
    return kTable[static_cast<std::size_t>(index)];
}

bool FriendRules::Claimed(const MgrData& data, int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < data.listMissionInfo_Friend.size() &&
           data.listMissionInfo_Friend[static_cast<std::size_t>(index)].stateMission == 1;
}

void FriendRules::MarkClaimed(MgrData& data, int32_t index) {
    if (index < 0) {
        return;
    }
    std::vector<MissionProcessInfo>& list = data.listMissionInfo_Friend;
    // Both conditions must end before the write below: an empty list with index 2 grows to six
    // entries, a list of two with index 7 grows to eight. Existing entries stay as they are, and
    // each new id equals its position.
    while (list.size() < static_cast<std::size_t>(kMilestones) ||
           list.size() <= static_cast<std::size_t>(index)) {
        MissionProcessInfo entry;
        entry.id = static_cast<int32_t>(list.size());
        list.push_back(entry);
    }
    list[static_cast<std::size_t>(index)].stateMission = 1;
}

bool FriendRules::GiftsSpent(const MgrData& data) {
    return data.listFriendId_SendGift.size() >= kDailyGifts;
}

bool FriendRules::CanGift(const MgrData& data, std::string_view fbId) {
    const std::vector<std::string>& sent = data.listFriendId_SendGift;
    return !GiftsSpent(data) && std::find(sent.begin(), sent.end(), fbId) == sent.end();
}

std::string FriendRules::Countdown(const platform::TimeSpan& left) {
    // Part seconds are dropped and a passed time becomes 0.
    const int64_t seconds = std::max<int64_t>(0, left.Ticks() / platform::TimeSpan::TicksPerSecond);
    // Even the largest 64-bit second count needs 16 hour digits, 23 bytes with the end mark.
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

std::vector<int32_t> FriendRules::SpecialCandidates() {
    return PanelFindPlayer::Candidates(kSpecialTier);
}
