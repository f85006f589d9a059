/*
 * Keeps a box with a code that can be opened during one hour at a time. The hour's start, the code
 * and the reward index are kept in the preferences; InitSafeBox restores them and
 * SetSafeBoxPassward replaces them, after an opening or when the stored hour is missing or was
 * missed. The checks all use one signed distance to the hour's start: positive before it, from 0
 * down to -3600 while it runs, and lower once it is over.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "game_state/time/MgrTime.h"
#include "game_state/util/Prefs2.h"
#include "game_state/util/StoredDate.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"

namespace {

constexpr std::string_view kHourKey = "startTime_LocalPush";
constexpr std::string_view kItemIndexKey = "safeBox_itemIndex";
constexpr std::string_view kPasswardKey = "safeBox_Passward";
constexpr std::string_view kFirstBoxKey = "bFirstSafeBox";
constexpr std::string_view kServerBoxKey = "bServerSafeBox";
// Lies outside the codes that can be drawn, so it can mark that none is stored, which 0 could not.
constexpr int32_t kNoPassward = -1;
constexpr int32_t kPasswardCount = 10000;
constexpr int32_t kMinGroupLevel = 5;
constexpr int32_t kBigReward = 2;
constexpr double kHourSeconds = 3600.0;
// The rewards' terms by index; any index past them is the last.
constexpr std::array<std::string_view, 3> kRewardTerms = {"강화 총알 30발", "강화 총알 50발",
                                                          "강화 총알 100발"};

platform::Preferences& Preferences() {
    return platform::Engine::Current().preferences();
}

int32_t DrawPassward() {
    return platform::Engine::Current().random().RangeInt(0, kPasswardCount);
}

// 85 % the small reward, 12 % the middle one, 3 % the big one.
int32_t DrawReward() {
    const int32_t r = platform::Engine::Current().random().RangeInt(0, 1000);
    return r < 850 ? 0 : r < 970 ? 1 : 2;
}

}  // namespace

void MgrTime::SetSafeBoxItem(int32_t index) {
    // The index is kept as given; only the name falls back to the last term when the index is out
    // of range.
    safeBox_itemIndex = index;
    const std::size_t term =
        index >= 0 && index < 2 ? static_cast<std::size_t>(index) : kRewardTerms.size() - 1;
    safeBox_itemName = platform::Localization::Current().Translate(kRewardTerms[term]);
}

void MgrTime::SetSafeBoxPassward() {
    const platform::DateTime now = platform::Time::UtcNow();
    // Counted from midnight, so the day rolls over by itself: 14:25 gives 15:00, and 23:10 gives
    // hour 24, which is 00:00 of the next day.
    startTime_LocalPush = now.Date().AddHours(now.Hour() + 1);
    StoredDate::SetUtc(kHourKey, startTime_LocalPush);
    safeBox_Passward = DrawPassward();
    SetSafeBoxItem(DrawReward());
    // Written after SetSafeBoxItem, which is what puts the new reward into the field.
    Preferences().SetInt(kItemIndexKey, safeBox_itemIndex);
    Preferences().SetInt(kPasswardKey, safeBox_Passward);
}

void MgrTime::InitSafeBox() {
    bEnableSafeBox = false;
    if (World::Instance()->groupInfo.Level() < kMinGroupLevel) {
        return;
    }
    SetSafeBoxItem(Preferences().GetInt(kItemIndexKey, 0));
    safeBox_Passward = Preferences().GetInt(kPasswardKey, kNoPassward);
    if (Prefs2::GetBool(kFirstBoxKey)) {
        const std::optional<platform::DateTime> hour = StoredDate::GetUtc(kHourKey);
        if (!hour) {
            SetSafeBoxPassward();
            return;
        }
        startTime_LocalPush = hour;
        // The hour was set on the line before, so the result always holds a value here.
        const double t = *SecondsToSafeBoxHour();
        if (t > 0) {
            return;
        }
        // For an hour starting at 15:00, 15:40 gives -2400 and the box is open; 16:10 gives -4200,
        // so that box is lost and a new one is set for 17:00.
        if (t < -kHourSeconds) {
            SetSafeBoxPassward();
            return;
        }
    } else {
        // The first box, never opened yet: open at once, with the big reward.
        SetSafeBoxItem(kBigReward);
        Preferences().SetInt(kItemIndexKey, safeBox_itemIndex);
        if (safeBox_Passward == kNoPassward) {
            safeBox_Passward = DrawPassward();
            Preferences().SetInt(kPasswardKey, safeBox_Passward);
        }
        // This hour is not stored, so until the first-box flag is set each start opens a fresh
        // hour from now, while the stored code stays the same.
        startTime_LocalPush = platform::Time::UtcNow();
    }
    bEnableSafeBox = true;
}

std::optional<double> MgrTime::SecondsToSafeBoxHour() const {
    if (!startTime_LocalPush) {
        return std::nullopt;
    }
    return (*startTime_LocalPush - platform::Time::UtcNow()).TotalSeconds();
}

bool MgrTime::CheckSafeBox() {
    const std::optional<double> t = SecondsToSafeBoxHour();
    // Worked out anew from the clock at each call, so the flag set at start-up does not outlive
    // the hour.
    bEnableSafeBox = t && *t >= -kHourSeconds && *t <= 0;
    if (bEnableSafeBox) {
        return true;
    }
    return bEnableSafeBox_Server && !Prefs2::GetBool(kServerBoxKey);
}

int32_t MgrTime::GetLeftTime() const {
    const std::optional<double> t = SecondsToSafeBoxHour();
    if (!t) {
        return 0;
    }
    // A stored hour far off (a moved clock) must not overflow the count.
    const double left = std::clamp(std::trunc(*t) + kHourSeconds, double{std::numeric_limits<int32_t>::min()},
                                   double{std::numeric_limits<int32_t>::max()});
    // Ten minutes into the hour t is -600 and 3000 s are left. Before the hour the result exceeds
    // 3600, and after it the result is negative.
    return static_cast<int32_t>(left);
}
