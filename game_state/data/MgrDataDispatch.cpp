/*
 * Rolls dispatch offers, keeps the survivors' away marks in step with them, and answers whether
 * the dispatch and book badges are due. An offer is built by a chain of random draws: destination,
 * infection chance, duration, difficulty, number of survivors and their weapon types.
 * CreateDispatchItem and RollDispatchItem share that chain, one for a new record and the other for
 * an existing one. The two checks only read: they compare the lists held here with World, the book
 * table and the end times kept through StoredDate.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game_state/data/MgrData.h"
#include "game_state/util/StoredDate.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/random/RandomSource.h"
#include "platform/time/Time.h"
#include "tables/dispatch_map_table.h"
#include "tables/playerbook_table.h"

namespace {

// Types run from 0 to 3, matching the four counters that WeaponCount chooses from.
constexpr int32_t kWeaponTypes = 4;
// Offers the dispatch screen shows at most; a badge is due once a new one would fill them.
constexpr int64_t kFullOffers = 4;
// A new offer comes every three hours after the dispatch timer has run out.
constexpr int64_t kSecondsPerOffer = 10800;
// Marks an unused survivor place in a book page.
constexpr int32_t kNoSurvivor = -1;
constexpr int32_t kPageClaimable = 1;
constexpr int32_t kPageCooling = 2;
constexpr int32_t kPageIncomplete = 0;

// The difficulty odds per dispatch level: the end (exclusive) of each difficulty's range of a draw from
// 0 to 999, difficulty 1 first. Levels outside 1 to 9 use the last row.
constexpr std::array<int32_t, 2> kOdds1 = {900, 1000};
// Here draws 0 to 769 give difficulty 1, 770 to 919 give 2 and 920 to 999 give 3. A row must rise
// and end at kOddsDraws; its length sets the hardest difficulty that level can offer.
constexpr std::array<int32_t, 3> kOdds2 = {770, 920, 1000};
constexpr std::array<int32_t, 4> kOdds3 = {640, 820, 940, 1000};
constexpr std::array<int32_t, 5> kOdds4 = {540, 720, 860, 950, 1000};
constexpr std::array<int32_t, 6> kOdds5 = {460, 640, 780, 890, 960, 1000};
constexpr std::array<int32_t, 7> kOdds6 = {400, 570, 710, 820, 910, 970, 1000};
constexpr std::array<int32_t, 7> kOdds7 = {360, 530, 670, 790, 890, 960, 1000};
constexpr std::array<int32_t, 7> kOdds8 = {330, 490, 630, 760, 870, 950, 1000};
constexpr std::array<int32_t, 7> kOdds9 = {300, 460, 600, 730, 850, 940, 1000};
constexpr std::array<int32_t, 7> kOddsOther = {270, 430, 570, 700, 830, 930, 1000};
constexpr int32_t kOddsDraws = 1000;

// The rows differ in length, hence a span. It stays valid after the return because the arrays live
// as long as the program.
std::span<const int32_t> OddsOf(int32_t levelDispatch) {
    switch (levelDispatch) {
        case 1:
            return kOdds1;
        case 2:
            return kOdds2;
        case 3:
            return kOdds3;
        case 4:
            return kOdds4;
        case 5:
            return kOdds5;
        case 6:
            return kOdds6;
        case 7:
            return kOdds7;
        case 8:
            return kOdds8;
        case 9:
            return kOdds9;
        default:
            return kOddsOther;
    }
}

platform::RandomSource& Random() {
    return platform::Engine::Current().random();
}

// A uniform integer from min to max, both included.
int32_t DrawBetween(int32_t min, int32_t max) {
    // RangeInt excludes its upper end, so one is added, in 64 bits so that the largest int32 does
    // not overflow. DrawBetween(2, 3) asks for the range 2 to 4 and yields 2 or 3.
    return Random().RangeInt(min, static_cast<int32_t>(std::min<int64_t>(int64_t{max} + 1, INT32_MAX)));
}

// The row picked by a draw weighted by rate; none when the rates sum to 0.
std::optional<std::size_t> DrawDestination(const std::vector<dispatch_map_tableRow>& rows) {
    int64_t total = 0;
    for (const auto& row : rows) {
        // A negative rate counts as 0, here and in the running sum below; both must treat it alike
        // for the draw to land on a row.
        total += std::max(row._rate, 0);
    }
    if (total <= 0) {
        return std::nullopt;
    }
    const int32_t draw = Random().RangeInt(0, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
    int64_t running = 0;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        running += std::max(rows[index]._rate, 0);
        // Strictly greater, so a row with rate 0 is never picked. With rates 5, 0 and 10, draws 0
        // to 4 take the first row and 5 to 14 the third.
        if (running > draw) {
            return index;
        }
    }
    return std::nullopt;
}

// Returns a reference so that the caller can count up in place. Type 3 goes through the default,
// which also gives every path a counter to return.
int32_t& WeaponCount(DispatchItemInfo& item, int32_t weaponType) {
    switch (weaponType) {
        case 0:
            return item.countWeapon01;
        case 1:
            return item.countWeapon02;
        case 2:
            return item.countWeapon03;
        default:
            return item.countWeapon04;
    }
}

void ClearDispatchStates(World& world) {
    for (const auto& survivor : world.listPlayer) {
        survivor->stateDispatch = 0;
    }
}

// The seconds, rounded half to even, since the end time; 0 while it lies ahead.
int64_t SecondsPast(const platform::DateTime& end) {
    const double left = (end - platform::Time::Now()).TotalSeconds();
    return left < 0 ? static_cast<int64_t>(std::nearbyint(-left)) : 0;
}

bool PageComplete(const World& world, const playerbook_tableRow& row) {
    const std::array<int32_t, 4> ids = {row._player_id_0, row._player_id_1, row._player_id_2,
                                        row._player_id_3};
    // Unused places count as filled, so a page needs only the survivors it names.
    return std::all_of(ids.begin(), ids.end(),
                       [&world](int32_t id) { return id == kNoSurvivor || world.IsPlayerID(id); });
}

}  // namespace

void MgrData::CreateDispatchItem() {
    auto item = std::make_shared<DispatchItemInfo>();
    // Rolled before it is appended, so a failed roll leaves the list as it was.
    if (!RollDispatchItem(*item)) {
        return;
    }
    // The size before the append is the position the offer is about to take.
    item->indexItem = static_cast<int32_t>(listDispatchItem.size());
    listDispatchItem.push_back(std::move(item));
}

bool MgrData::RollDispatchItem(DispatchItemInfo& item) const {
    const auto& rows = dispatch_map_table::Instance().Rows;
    const std::optional<std::size_t> picked = DrawDestination(rows);
    if (!picked) {
        return false;
    }
    const dispatch_map_tableRow& row = rows[*picked];
    item.state = DispatchItemState::ready;
    // This is the row's position in the destination table, not an id from the row, so reordering
    // the table changes what a stored index points to.
    item.indexMap = static_cast<int32_t>(*picked);
    item.rateInfection = DrawBetween(row._fail_min_rate, row._fail_max_rate);
    item.timeDispatch = DrawBetween(row._time_min, row._time_max);
    item.levelDifficulty = GetDifficultDispatch();
    // The record may carry the counts of an earlier roll, so they start at 0 and add up to exactly
    // `needed` afterwards. Four survivors drawn as types 0, 2, 2 and 3 give the counts 1, 0, 2 and
    // 1.
    item.countWeapon01 = item.countWeapon02 = item.countWeapon03 = item.countWeapon04 = 0;
    const int32_t needed = GetCount_NeedPlayer(item.levelDifficulty);
    for (int32_t survivor = 0; survivor < needed; ++survivor) {
        ++WeaponCount(item, Random().RangeInt(0, kWeaponTypes));
    }
    return true;
}

int32_t MgrData::GetDifficultDispatch() const {
    const int32_t draw = Random().RangeInt(0, kOddsDraws);
    const std::span<const int32_t> odds = OddsOf(levelDispatch);
    // Finds the first band end above the draw. Because the ends are exclusive, a draw of 770 at
    // dispatch level 2 passes the end 770, stops at 920 with index 1 and gives difficulty 2.
    const auto band = std::upper_bound(odds.begin(), odds.end(), draw);
    // A draw past the last band (only a scripted one) takes the hardest difficulty of the row.
    const auto difficulty = std::min(band - odds.begin(), static_cast<std::ptrdiff_t>(odds.size()) - 1);
    return static_cast<int32_t>(difficulty) + 1;
}

int32_t MgrData::GetCount_NeedPlayer(int32_t levelDifficulty) {
    switch (levelDifficulty) {
        case 1:
            return DrawBetween(2, 3);
        case 2:
            return DrawBetween(2, 4);
        case 3:
            return DrawBetween(3, 5);
        case 4:
            return DrawBetween(4, 6);
        case 5:
            return DrawBetween(5, 7);
        case 6:
            return DrawBetween(6, 8);
        // Difficulty 7 lands here, as does any value outside 1 to 6.
        default:
            return DrawBetween(7, 9);
    }
}

void MgrData::FirstDispatchSetting() {
    if (World* world = World::Instance()) {
        ClearDispatchStates(*world);
    }
    listDispatchItem.clear();
    // Can leave fewer than three offers, as CreateDispatchItem adds nothing when no destination
    // has a rate. It does not save either, so the one save below covers the whole set.
    for (int offer = 0; offer < 3; ++offer) {
        CreateDispatchItem();
    }
    SaveData_Dispatch();
}

void MgrData::ResetDispatchStateInfo() {
    World* world = World::Instance();
    if (world == nullptr) {
        return;
    }
    // Everyone is cleared first; otherwise survivors of an offer that is gone would stay marked as
    // away.
    ClearDispatchStates(*world);
    for (const auto& item : listDispatchItem) {
        for (const int32_t uniqueID : item->listPlayer) {
            // An offer may list an id for which World finds no survivor; it is skipped.
            if (const std::shared_ptr<PlayerInfo> survivor = world->GetPlayerInfoByUniqueID(uniqueID)) {
                survivor->stateDispatch = 1;
            }
        }
    }
}

bool MgrData::Check_DispatchList() const {
    const auto offers = static_cast<int64_t>(listDispatchItem.size());
    if (offers > kFullOffers) {
        return true;
    }
    const std::optional<platform::DateTime> end = StoredDate::GetLocal("startTime_Dispatch");
    if (!end) {
        return false;
    }
    // Only whole steps count. With two offers three steps are needed: 32400 seconds past the end
    // give 2 + 3 = 5 and the badge, while 32399 give 2 + 2 = 4 and none. Before the end time
    // SecondsPast is 0, so the offers alone decide.
    return offers + SecondsPast(*end) / kSecondsPerOffer > kFullOffers;
}

bool MgrData::Check_BookListReward() const {
    const World* world = World::Instance();
    if (world == nullptr) {
        return false;
    }
    const auto& pages = playerbook_table::Instance().Rows;
    const auto stateOf = [this](const playerbook_tableRow& row) {
        // A page whose id has no entry in the list reads as incomplete, so it can still raise the
        // badge once its survivors are owned.
        const bool listed =
            row._book_id >= 0 && static_cast<std::size_t>(row._book_id) < listBookSubRewardInfo.size();
        return listed ? listBookSubRewardInfo[static_cast<std::size_t>(row._book_id)] : kPageIncomplete;
    };
    // Claimable pages are looked for in a pass of their own, which answers without reading any
    // stored date or checking owned survivors.
    if (std::any_of(pages.begin(), pages.end(),
                    [&](const auto& row) { return stateOf(row) == kPageClaimable; })) {
        return true;
    }
    for (const playerbook_tableRow& row : pages) {
        const int32_t state = stateOf(row);
        if (state == kPageCooling) {
            const auto end = StoredDate::GetLocal("startTime_BookItem_" + std::to_string(row._book_id));
            // A cooling page without a stored end time does not raise the badge.
            if (end && *end <= platform::Time::Now()) {
                return true;
            }
        } else if (state == kPageIncomplete && PageComplete(*world, row)) {
            return true;
        }
    }
    // With 0 milestones claimed the next needs 10 survivors, with 3 claimed it needs 40. The
    // product is taken in 64 bits so that a large stored count cannot overflow.
    return world->GetPlayerCount_BookList() >= int64_t{stateBookReward_PlayerCount} * 10 + 10;
}
