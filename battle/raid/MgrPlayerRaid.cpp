/*
 * Fills listPlayer from the World's survivor records, then hands out survivors and formation
 * points in step through the counters indexPlayer and indexPos. The start coroutine builds the
 * squad, resets both counters and sends the first few with a pause before each; the add control
 * goes on from wherever the counters stand. SendNext reads both lists without a range check, so
 * CanSend has to be true right before it.
 */
#include "battle/raid/MgrPlayerRaid.h"

#include <string>

#include "battle/player/SurvivorStats.h"
#include "battle/raid/CtrPlayer_Raid.h"
#include "game_state/loading/GameManager.h"
#include "game_state/loading/PanelLoading.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "platform/tasks/Wait.h"

void MgrPlayerRaid::Start() {
    StartCoroutine(CoStart());
}

platform::Routine MgrPlayerRaid::CoStart() {
    myTransform = &transform();
    // Windows opened in an earlier battle must not carry into this one.
    if (MgrSkill* skills = MgrSkill::Instance()) {
        for (auto& [id, skill] : skills->skillDatas) {
            skill.bApply = false;
        }
    }
    World& world = *World::Instance();
    // bStart lives in World and not in this object, so the extra wait is skipped whenever the flag
    // is already set.
    if (!world.bStart) {
        world.bStart = true;
        co_await platform::WaitForSeconds(kFirstStartWait);
    }
    if (GameManager* manager = GameManager::Instance()) {
        if (PanelLoading* loading = manager->_PanelLoading.get()) {
            loading->LoadingOff();
        }
    }
    BuildSquad();
    indexPlayer = 0;
    indexPos = 0;
    for (int32_t i = 0; i < kWalkOut; ++i) {
        co_await platform::WaitForSeconds(kWalkOutSeconds);
        // Asked again after each wait, because the add control may have sent the last survivor
        // meanwhile. With two survivors, the third pass ends the coroutine here.
        if (!CanSend()) {
            co_return;
        }
        SendNext();
    }
}

void MgrPlayerRaid::BuildSquad() {
    for (const platform::Ref<CtrPlayer_Raid>& old : listPlayer) {
        if (old.alive()) {
            platform::Object::Destroy(old->gameObject());
        }
    }
    listPlayer.clear();
    const platform::GameObject* back = tfBackPos.get();
    const platform::Vector3 rear = back != nullptr ? back->transform().position() : transform().position();
    const auto& records = World::Instance()->listPlayer;
    for (std::size_t k = 0; k < records.size(); ++k) {
        const std::string fault = records[k] != nullptr ? SurvivorStats::Fault(*records[k]) : "no record";
        if (!fault.empty()) {
            platform::Log::Error("[MgrPlayerRaid] survivor " + std::to_string(k) + " stays home: " + fault);
            // A skipped record takes no place in listPlayer: the survivors after it move up, and
            // no formation point is kept for it.
            continue;
        }
        platform::GameObject* copy =
            platform::Object::Instantiate(templatePlayer.path, rear, 0.f, &gameObject());
        CtrPlayer_Raid* survivor = copy != nullptr ? copy->GetComponent<CtrPlayer_Raid>() : nullptr;
        if (survivor == nullptr) {
            platform::Log::Error("[MgrPlayerRaid] the survivor template \"" + templatePlayer.path +
                                 "\" makes no raid survivor");
            continue;
        }
        survivor->InitData(static_cast<int32_t>(k));
        listPlayer.emplace_back(*survivor);
    }
}

// The shorter list sets the limit: eight survivors and six points allow six sends.
bool MgrPlayerRaid::CanSend() const {
    return indexPlayer >= 0 && indexPos >= 0 && static_cast<std::size_t>(indexPlayer) < listPlayer.size() &&
           static_cast<std::size_t>(indexPos) < tfPos.size();
}

void MgrPlayerRaid::SendNext() {
    CtrPlayer_Raid* survivor = listPlayer[static_cast<std::size_t>(indexPlayer)].get();
    const platform::GameObject* point = tfPos[static_cast<std::size_t>(indexPos)].get();
    const platform::GameObject* back = tfBackPos.get();
    // Both counters move on before the null check, so a lost survivor or point uses up its turn
    // and the next call takes the next pair instead of meeting the same gap again.
    ++indexPlayer;
    ++indexPos;
    if (survivor == nullptr || point == nullptr) {
        return;
    }
    const platform::Vector3 rear = back != nullptr ? back->transform().position() : transform().position();
    // Stored before the walk out begins, since PlayerMoveToFinishPos needs it for the way back.
    survivor->startPos = rear.xy();
    survivor->PlayerMoveToPos(point->transform().position().xy());
}

void MgrPlayerRaid::ClickAddPlayer() {
    if (!CanSend()) {
        return;
    }
    if (CtrPlayer_Raid* survivor = listPlayer[static_cast<std::size_t>(indexPlayer)].get()) {
        survivor->InitData(indexPlayer);
    }
    SendNext();
}
