#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game_state/data/MgrData.h"
#include "tables/map.h"
#include "tables/playerbook_table.h"

namespace {

constexpr std::string_view kMapKey = "jsonString_Map";
constexpr std::string_view kDispatchKey = "jsonString_Dispatch";
constexpr std::string_view kBookKey = "jsonString_Book";
constexpr std::string_view kFriendKey = "jsonString_Friend";
constexpr std::string_view kInAppPurchaseKey = "jsonString_InAppPurchase";
constexpr int32_t kMaxOffers = 10;
constexpr int32_t kMaxOfferSurvivors = 9;
constexpr int32_t kMaxGiftIds = 5;

int32_t MapRows() {
    return static_cast<int32_t>(map::Instance().Rows.size());
}

int32_t BookPages() {
    return static_cast<int32_t>(playerbook_table::Instance().Rows.size());
}

// The stages of one difficulty, after "listMapInfo_" + i + "_listStageInfo_".
void ReadStages(LegacyText& text, const std::string& prefix, std::string_view level,
                std::vector<MapStageInfo>& stages) {
    for (int32_t j = 0; j < MapItemInfo::kStagesPerLevel; ++j) {
        const std::string stage = prefix + std::string(level) + std::to_string(j);
        text.ReadInto(stage + "_countStar", stages[static_cast<std::size_t>(j)].countStar);
        text.ReadInto(stage + "_stateClear", stages[static_cast<std::size_t>(j)].stateClear);
    }
}

std::shared_ptr<MapItemInfo> ReadMap(LegacyText& text, int32_t i) {
    const std::string prefix = LegacyText::Key("listMapInfo_", i);
    auto info = std::make_shared<MapItemInfo>();
    info->mapID = text.RequireInt(prefix + "_mapID");
    info->weaponType = text.RequireInt(prefix + "_weaponType");
    if (text.Has(prefix + "_currentStageLevel")) {
        text.ReadInto(prefix + "_currentStageLevel", info->currentStageLevel);
        text.ReadInto(prefix + "_stageEasyReward01", info->stageEasyReward01);
        text.ReadInto(prefix + "_stageEasyReward02", info->stageEasyReward02);
        text.ReadInto(prefix + "_stageEasyReward03", info->stageEasyReward03);
        text.ReadInto(prefix + "_stageNormalReward01", info->stageNormalReward01);
        text.ReadInto(prefix + "_stageNormalReward02", info->stageNormalReward02);
        text.ReadInto(prefix + "_stageNormalReward03", info->stageNormalReward03);
        text.ReadInto(prefix + "_stageHardReward01", info->stageHardReward01);
        text.ReadInto(prefix + "_stageHardReward02", info->stageHardReward02);
        text.ReadInto(prefix + "_stageHardReward03", info->stageHardReward03);
    }
    const std::string stages = prefix + "_listStageInfo_";
    if (text.Has(stages + "Normal_0_countStar")) {
        ReadStages(text, stages, "Easy_", info->listStageInfo_Easy);
        ReadStages(text, stages, "Normal_", info->listStageInfo_Normal);
        ReadStages(text, stages, "Hard_", info->listStageInfo_Hard);
    }
    return info;
}

std::shared_ptr<DispatchItemInfo> ReadOffer(LegacyText& text, int32_t i) {
    const std::string prefix = LegacyText::Key("listDispatchItem_", i);
    auto item = std::make_shared<DispatchItemInfo>();
    if (const std::optional<int32_t> state = text.Int(prefix + "_state")) {
        item->state = static_cast<DispatchItemState>(*state);
    }
    text.ReadInto(prefix + "_indexMap", item->indexMap);
    text.ReadInto(prefix + "_rateInfection", item->rateInfection);
    text.ReadInto(prefix + "_timeDispatch", item->timeDispatch);
    text.ReadInto(prefix + "_originTimeDispatch", item->originTimeDispatch);
    text.ReadInto(prefix + "_levelDifficulty", item->levelDifficulty);
    text.ReadInto(prefix + "_countWeapon01", item->countWeapon01);
    text.ReadInto(prefix + "_countWeapon02", item->countWeapon02);
    text.ReadInto(prefix + "_countWeapon03", item->countWeapon03);
    text.ReadInto(prefix + "_countWeapon04", item->countWeapon04);
    if (std::optional<std::string> startTime = text.String(prefix + "_strStartTime")) {
        item->strStartTime = std::move(*startTime);
    }
    if (const std::optional<int32_t> count = text.Count(prefix + "_countPlayer", kMaxOfferSurvivors)) {
        item->countPlayer = *count;
    }
    for (int32_t k = 0; k < item->countPlayer; ++k) {
        if (const std::optional<int32_t> uniqueID = text.Int(LegacyText::Key(prefix + "_listPlayer_", k))) {
            item->listPlayer.push_back(*uniqueID);
        }
    }
    item->indexItem = i;
    return item;
}

}  // namespace

bool MgrData::LoadData_Map_Legacy() {
    return RunLegacy(PrepareData_Map_Legacy());
}

bool MgrData::LoadData_Dispatch_Legacy() {
    return RunLegacy(PrepareData_Dispatch_Legacy());
}

bool MgrData::LoadData_Book_Legacy() {
    return RunLegacy(PrepareData_Book_Legacy());
}

bool MgrData::LoadData_Friend_Legacy() {
    return RunLegacy(PrepareData_Friend_Legacy());
}

bool MgrData::LoadData_InAppPurchase_Legacy() {
    return RunLegacy(PrepareData_InAppPurchase_Legacy());
}

std::optional<LegacyApply> MgrData::PrepareData_Map_Legacy() {
    LegacyText text = LegacyText::Load(kMapKey);
    if (!bStart || text.empty()) {
        return NoLegacyChange();
    }
    const std::optional<int32_t> help = text.Int("mapIdHelp");
    const std::optional<int32_t> boss = text.Int("mapIdBoss");
    const std::optional<int32_t> count = text.Count("listMapInfo.Count", MapRows());
    std::vector<std::shared_ptr<MapItemInfo>> maps;
    for (int32_t i = 0; count && i < *count; ++i) {
        maps.push_back(ReadMap(text, i));
    }
    if (text.failed()) {
        return std::nullopt;
    }
    return LegacyApply([this, help, boss, count, maps = std::move(maps)] {
        mapIdHelp = help.value_or(mapIdHelp);
        mapIdBoss = boss.value_or(mapIdBoss);
        // No count, or a count of 0: the records are made afresh from the map table.
        if (!count || *count == 0) {
            InitMapInfo();
            return;
        }
        listMapInfo = maps;
    });
}

std::optional<LegacyApply> MgrData::PrepareData_Dispatch_Legacy() {
    LegacyText text = LegacyText::Load(kDispatchKey);
    if (!bStart || text.empty()) {
        return NoLegacyChange();
    }
    const std::optional<int32_t> level = text.Int("levelDispatch");
    const int32_t count = text.Count("countDispatchItem", kMaxOffers).value_or(countDispatchItem);
    if (count > kMaxOffers) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<DispatchItemInfo>> offers;
    for (int32_t i = 0; i < count; ++i) {
        offers.push_back(ReadOffer(text, i));
    }
    if (text.failed()) {
        return std::nullopt;
    }
    return LegacyApply([this, level, count, offers = std::move(offers)] {
        levelDispatch = level.value_or(levelDispatch);
        countDispatchItem = count;
        listDispatchItem = offers;
        ResetDispatchStateInfo();
    });
}

std::optional<LegacyApply> MgrData::PrepareData_Book_Legacy() {
    if (!bStart) {
        return NoLegacyChange();
    }
    LegacyText text = LegacyText::Load(kBookKey);
    const std::optional<int32_t> claimed = text.Int("stateBookReward_PlayerCount");
    std::vector<int32_t> pages;
    for (int32_t i = 0; i < BookPages(); ++i) {
        pages.push_back(text.Int(LegacyText::Key("listBookSubRewardInfo_", i)).value_or(0));
    }
    if (text.failed()) {
        return std::nullopt;
    }
    return LegacyApply([this, claimed, pages = std::move(pages)] {
        stateBookReward_PlayerCount = claimed.value_or(stateBookReward_PlayerCount);
        listBookSubRewardInfo = pages;
    });
}

std::optional<LegacyApply> MgrData::PrepareData_Friend_Legacy() {
    LegacyText text = LegacyText::Load(kFriendKey);
    if (!bStart || text.empty()) {
        return NoLegacyChange();
    }
    const std::optional<int32_t> special = text.Int("stateSpecialReward");
    std::vector<MissionProcessInfo> items;
    for (int32_t i = 0; i < kFriendRewardItems; ++i) {
        const int32_t state =
            text.Int(LegacyText::Key("listMissionInfo_Friend_", i, "_stateMission")).value_or(0);
        items.push_back(MissionProcessInfo{i, 0, state});
    }
    std::vector<std::string> gifts;
    const int32_t count = text.Count("listFriendId_SendGift.Count", kMaxGiftIds).value_or(0);
    for (int32_t i = 0; i < count; ++i) {
        if (std::optional<std::string> id = text.String(LegacyText::Key("listFriendId_SendGift_", i))) {
            gifts.push_back(std::move(*id));
        }
    }
    if (text.failed()) {
        return std::nullopt;
    }
    return LegacyApply([this, special, items = std::move(items), gifts = std::move(gifts)] {
        stateSpecialReward = special.value_or(stateSpecialReward);
        listMissionInfo_Friend = items;
        listFriendId_SendGift = gifts;
    });
}

std::optional<LegacyApply> MgrData::PrepareData_InAppPurchase_Legacy() {
    LegacyText text = LegacyText::Load(kInAppPurchaseKey);
    if (!bStart || text.empty()) {
        return NoLegacyChange();
    }
    const std::optional<int32_t> firstLobby = text.Int("stateFirstLobby");
    const std::optional<int32_t> facebookLike = text.Int("stateFacebookLike");
    const std::optional<int32_t> twitterLike = text.Int("stateTwitterLike");
    const std::optional<int32_t> vuntoLike = text.Int("stateVuntoLike");
    const std::optional<int32_t> facebookLogin = text.Int("stateFacebookLogin");
    if (text.failed()) {
        return std::nullopt;
    }
    return LegacyApply([=, this] {
        stateFirstLobby = firstLobby.value_or(stateFirstLobby);
        stateFacebookLike = facebookLike.value_or(stateFacebookLike);
        stateTwitterLike = twitterLike.value_or(stateTwitterLike);
        stateVuntoLike = vuntoLike.value_or(stateVuntoLike);
        stateFacebookLogin = facebookLogin.value_or(stateFacebookLogin);
    });
}
