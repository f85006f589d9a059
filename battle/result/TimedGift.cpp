/*
 * Times, draws and pays the gift. IsDue and StartWait share one stored local time: StartWait
 * writes the moment that IsDue later compares with the clock. Draw and Pay share the index into
 * the row table, so a drawn index can go straight to Pay, which credits the world or starts the
 * buff and then shows that row's toast.
 */
#include "battle/result/TimedGift.h"

#include <string>

#include "game_state/loading/GameManager.h"
#include "game_state/time/MgrTime.h"
#include "game_state/util/StoredDate.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/random/RandomSource.h"
#include "platform/time/Time.h"

namespace {

constexpr int32_t kLastDraw = 1000;
constexpr int32_t kLastDrawWithBuff = 875;

}  // namespace

// The upTo values must rise, since Draw stops at the first row that reaches the drawn number. Pay
// repeats the amounts in its own code, so a changed amount has to be changed in both places.
const std::array<TimedGift::Row, 6>& TimedGift::Rows() {
    static const std::array<Row, 6> rows = {{
        {200, "강화 총알 {[count]}", "30", "강화 총알 {[value01]}개를 획득했습니다.", "30"},
        {500, "병따개 +{[count]}", "5", "병뚜껑 {[value01]}개를 획득했습니다.", "5"},
        {625, "가솔린 {[count]}", "5", "가솔린 {[value01]}개를 획득했습니다.", "5"},
        {750, "혈청 {[count]}", "3", "백신 {[value01]}개를 획득했습니다.", "3"},
        {875, "철조망 {[count]}", "3", "철조망 {[value01]}개를 획득했습니다.", "3"},
        {1000, "GiftBox_Item_32", "20", "생존자 경험치 Exp {[value01]}배가 적용됩니다.", "2"},
    }};
    return rows;
}

bool TimedGift::IsDue() {
    // An unreadable stored time counts as none.
    const std::optional<platform::DateTime> next = StoredDate::GetLocal(kTimeKey);
    return !next || (*next - platform::Time::Now()).Ticks() <= 0;
}

platform::DateTime TimedGift::StartWait() {
    const platform::DateTime next = platform::Time::Now().AddMinutes(kWaitMinutes);
    StoredDate::SetLocal(kTimeKey, next);
    return next;
}

int32_t TimedGift::Draw() {
    const MgrTime* time = MgrTime::Instance();
    const bool buffStored = time != nullptr && time->effectExpBuff != 0;
    const int32_t r =
        platform::Engine::Current().random().RangeInt(1, (buffStored ? kLastDrawWithBuff : kLastDraw) + 1);
    int32_t index = 0;
    // A draw of 200 stays at index 0, 201 gives 1 and 876 gives 5. With a buff stored the highest
    // draw is 875, which stops at index 4, so the buff row cannot come up.
    while (index + 1 < static_cast<int32_t>(Rows().size()) && r > Rows()[index].upTo) {
        ++index;
    }
    return index;
}

void TimedGift::Pay(int32_t index) {
    World* world = World::Instance();
    // Without a world nothing happens at all: no buff is started and no toast is shown.
    if (world == nullptr || index < 0 || index >= static_cast<int32_t>(Rows().size())) {
        return;
    }
    switch (index) {
        case 0:
            world->CountBullet(world->CountBullet() + 30);
            break;
        case 1:
            world->CountCap(world->CountCap() + 5);
            break;
        case 2:
            world->CountFuel(world->CountFuel() + 5);
            break;
        case 3:
            world->CountSerum(world->CountSerum() + 3);
            break;
        case 4:
            world->CountFence(world->CountFence() + 3);
            break;
        // The range check above leaves only index 5, the experience buff, for this branch.
        default:
            if (MgrTime* time = MgrTime::Instance()) {
                time->StartExpBuff(kExpBuffRate, kExpBuffMinutes);
            }
            break;
    }
    if (GameManager* manager = GameManager::Instance()) {
        const Row& row = Rows()[index];
        manager->MiddleToastWithVaule(std::string(row.toastTerm), std::string(row.toastValue), false);
    }
}
