#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// The root of "Result Search": shows the panel the battle's end calls for (the failure panel after a
// defeat, the survivor found after a search victory on the day's help map, else the victory panel) and
// books the battle-items-used mission and a play on the day's boss map.
class CtrSearchResult : public platform::Behaviour {
public:
    static constexpr int32_t kBattleItemMission = 7;

    // The scene's root, or null.
    static CtrSearchResult* Instance() { return instance_.get(); }

    // The survivor-found panel goes; the victory panel (the failure panel after a defeat) follows.
    void ClickFindPlayerClose();

    platform::Ref<platform::GameObject> objVictory;
    platform::Ref<platform::GameObject> objFail;
    platform::Ref<platform::GameObject> objFindPlayer;

protected:
    void Awake() override;

private:
    static inline platform::Ref<CtrSearchResult> instance_;
};
