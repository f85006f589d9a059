#include "game_state/data/MgrData.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/time/DateTime.h"
#include "platform/time/Time.h"
#include "platform/time/TimeSpan.h"

namespace {

constexpr int64_t kTicksPerSecond = platform::TimeSpan::TicksPerSecond;
constexpr int64_t kIdRange = int64_t{1} << 31;
// Draws per id within one second: 0 to 99 added to the seconds.
constexpr int32_t kDrawRange = 100;
// Draws tried before the second's ids count as taken.
constexpr int32_t kMaxDraws = 100;

// Whole seconds from 1970-01-01T08:00:00 UTC to now; a half second goes to the even neighbour.
int64_t SecondsSinceIdEpoch() {
    const int64_t epoch = platform::DateTime::UnixEpoch.Ticks() + 8 * platform::TimeSpan::TicksPerHour;
    const int64_t ticks = platform::Time::UtcNow().Ticks() - epoch;
    int64_t seconds = ticks / kTicksPerSecond;
    int64_t rest = ticks % kTicksPerSecond;
    if (rest < 0) {
        --seconds;
        rest += kTicksPerSecond;
    }
    const bool roundUp = rest > kTicksPerSecond / 2 || (rest == kTicksPerSecond / 2 && seconds % 2 != 0);
    return roundUp ? seconds + 1 : seconds;
}

int32_t Wrapped(int64_t value) {
    return static_cast<int32_t>(((value % kIdRange) + kIdRange) % kIdRange);
}

}  // namespace

int32_t MgrData::GetUniqueID() {
    std::vector<int32_t> held;
    if (const World* world = World::Instance()) {
        for (const auto& survivor : world->listPlayer) {
            held.push_back(survivor->uniqueID);
        }
    }
    const auto isHeld = [&held](int32_t id) { return std::find(held.begin(), held.end(), id) != held.end(); };
    const int64_t seconds = SecondsSinceIdEpoch();
    platform::RandomSource& random = platform::Engine::Current().random();
    for (int32_t draw = 0; draw < kMaxDraws; ++draw) {
        const int32_t id = Wrapped(seconds + random.Next(0, kDrawRange));
        if (!isHeld(id)) {
            return id;
        }
    }
    for (int64_t next = seconds + kDrawRange;; ++next) {
        const int32_t id = Wrapped(next);
        if (!isHeld(id)) {
            return id;
        }
    }
}
