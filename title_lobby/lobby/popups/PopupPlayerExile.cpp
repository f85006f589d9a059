/*
 * Works out what exiling a survivor pays back and carries the exile out. The opener has to set
 * indexPlayer before Start, which calls SetData to compute the refund. The refund stays in the
 * popup's fields, and ClickExile adds those same fields to World, so the amounts shown are the
 * amounts paid. ClickExile removes the survivor, settles who is fielded, books the refund and
 * saves before it runs the opener's callback.
 */
#include "title_lobby/lobby/popups/PopupPlayerExile.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game_state/events/ServerEventLogger.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "tables/delete_reward_table.h"
#include "title_lobby/lobby/MgrNewItems.h"
#include "title_lobby/neighbours/CampMgr_SurvivorMgr.h"

namespace {

void WritePlus(const platform::Ref<platform::Text>& text, int32_t count) {
    if (platform::Text* label = text.get()) {
        label->text("+" + std::to_string(count));
    }
}

// The sign is tested before the cast, since a negative index would turn into a huge unsigned one.
// The pointer is borrowed from the list and must not be used after the survivor is removed.
const PlayerInfo* SurvivorAt(int32_t index) {
    const auto& list = World::Instance()->listPlayer;
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? list[static_cast<std::size_t>(index)].get()
               : nullptr;
}

}  // namespace

void PopupPlayerExile::Start() {
    const std::vector<platform::GameObject*> children = gameObject().children();
    if (!children.empty()) {
        // ClickExile hides this child; without children the reference keeps whatever it held.
        objDefault = *children.front();
    }
    SetData();
}

void PopupPlayerExile::SetData() {
    const PlayerInfo* survivor = SurvivorAt(indexPlayer);
    if (survivor == nullptr) {
        platform::Log::Error("PopupPlayerExile: no survivor at " + std::to_string(indexPlayer));
        return;
    }
    exp = 0;
    // Sums the cost of the levels already passed: level 4 refunds the costs of levels 1, 2 and 3,
    // level 1 refunds nothing. Starting from 0 keeps a repeated call from adding up.
    for (int32_t level = 1; level < survivor->playerLevel; ++level) {
        exp += PlayerInfo::GetNeedLevepUpExp(level);
    }
    parts = 0;
    for (int32_t level = 1; level < survivor->playerWeaponLevel; ++level) {
        parts += PlayerInfo::GetNeedWeaponLevepUpExp(level);
    }
    // Tier 2 and grade 3 give the key "Player_2_3".
    const std::string row =
        "Player_" + std::to_string(survivor->playerTier) + "_" + std::to_string(survivor->playerGrade);
    const delete_reward_tableRow* reward = delete_reward_table::Instance().GetRow(row);
    // A missing row pays no badges, and a negative count is raised to 0 so that an exile cannot
    // take badges away.
    countItem01 = reward != nullptr ? std::max(reward->_count_upgrade01, 0) : 0;
    countItem02 = reward != nullptr ? std::max(reward->_count_upgrade02, 0) : 0;
    countItem03 = reward != nullptr ? std::max(reward->_count_upgrade03, 0) : 0;
    WritePlus(textExp, exp);
    WritePlus(textParts, parts);
    // The badge pictures stand in the other order from the counts.
    WritePlus(textUpgradeItem01, countItem03);
    WritePlus(textUpgradeItem02, countItem02);
    WritePlus(textUpgradeItem03, countItem01);
}

void PopupPlayerExile::ClickExile() {
    SoundManager::Instance()->PlayEffect("survivor_sfx_delete");
    World& world = *World::Instance();
    // No survivor at the index means nothing to remove or refund, so the popup just closes.
    if (SurvivorAt(indexPlayer) == nullptr) {
        platform::Object::Destroy(gameObject());
        return;
    }
    // Compared before the removal, because afterwards the index no longer stands for the exiled
    // survivor.
    const bool leaderExiled = world.indexPlayer == indexPlayer;
    world.RemovePlayerInfo(indexPlayer);
    if (leaderExiled) {
        FieldOneAtHome();
    }
    world.groupInfo.AddCountExilePlayer();
    if (CampMgr_SurvivorMgr* survivors = CampMgr_SurvivorMgr::Instance()) {
        survivors->UpdatePlayerInfo();
    }
    if (MgrNewItems* badges = MgrNewItems::Instance()) {
        badges->Check_UpgradePlayer();
    }
    if (platform::GameObject* body = objDefault.get()) {
        body->SetActive(false);
    }
    // Taken from the fields SetData filled, as the survivor they were computed from has already
    // left the list.
    world.Exp(world.Exp() + exp);
    world.CountParts(world.CountParts() + parts);
    world.CountUpgradeItem01(world.CountUpgradeItem01() + countItem01);
    world.CountUpgradeItem02(world.CountUpgradeItem02() + countItem02);
    world.CountUpgradeItem03(world.CountUpgradeItem03() + countItem03);
    ServerEventLogger::Log("survivor_exiled", "exile",
                           "{\"exp\":" + std::to_string(exp) + ",\"parts\":" + std::to_string(parts) + "}");
    // Saved after both the removal and the refund, so one save holds the two together.
    world.SaveData();
    platform::Object::Destroy(gameObject());
    if (onExiled) {
        // Moved into a local first, so the callback does not depend on this popup's member while
        // it runs.
        const std::function<void()> done = std::move(onExiled);
        done();
    }
}

void PopupPlayerExile::ClickClose() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    platform::Object::Destroy(gameObject());
}

void PopupPlayerExile::FieldOneAtHome() {
    World& world = *World::Instance();
    const PlayerInfo* fielded = world.currentPlayerInfo.get();
    // Someone fielded who is neither dispatched nor infected stays, and so does an empty choice.
    if (fielded == nullptr || (fielded->stateDispatch == 0 && fielded->stateSerum == 0)) {
        return;
    }
    const auto& list = world.listPlayer;
    // Takes the first match in list order: with the first survivor dispatched, the second infected
    // and the third free of both, index 2 is fielded.
    const auto home = std::find_if(list.begin(), list.end(), [](const auto& survivor) {
        return survivor->stateSerum == 0 && survivor->stateDispatch == 0;
    });
    if (home != list.end()) {
        world.SetPlayerInfo(static_cast<int32_t>(home - list.begin()));
    }
}
