#pragma once

#include <cstdint>
#include <functional>

#include "battle/player/SurvivorBody.h"
#include "platform/math/Vector2.h"
#include "platform/navigation/NavAgent2D.h"
#include "platform/scene/Ref.h"

class CtrPlayerAttack_Raid;

// One survivor of the raid's squad: its stats from its own record and the tables, its skin, facing and walk
// animation, its walk by the navigation agent to its formation point (where its weapon fires by itself) and
// back to where it came from (where it leaves the scene). It takes no damage.
class CtrPlayer_Raid : public SurvivorBody {
public:
    // The stats once, from World::listPlayer[indexPlayer]; then health, speed and the weapon afresh.
    void InitData(int32_t indexPlayer);
    void GetDataFromDB(int32_t id);
    // Walks to the target; where the walk ends, reached or not, the weapon fires by itself.
    void PlayerMoveToPos(platform::Vector2 target);
    // Walks back to startPos; where the walk ends the survivor's object is switched off.
    void PlayerMoveToFinishPos();

    // --- Fields beside the body's ---
    platform::Ref<CtrPlayerAttack_Raid> ctrPlayerAttack;
    // The rear point it was sent from, and walks back to.
    platform::Vector2 startPos;
    platform::Ref<platform::NavAgent2D> agent;

protected:
    void Awake() override;
    void Update() override { KeepDepth(); }
    CtrPlayerAttack* Weapon() const override;

private:
    void WalkTo(platform::Vector2 target, std::function<void(CtrPlayer_Raid&)> arrived);
};
