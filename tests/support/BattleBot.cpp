/*
 * Plays a battle by itself, one decision per frame, through the same entry points that a player's
 * controls reach: joystick, fire, roll and HUD buttons. Each step first deals with the end of its
 * span or a dead survivor, then with a fresh hit and the bullet cue, and then looks for the
 * nearest enemy to line up with and shoot. With no enemy left it heads for an open gate. Joystick
 * input is held for a single frame, so movement lasts only as long as steps keep coming.
 */
#include "tests/support/BattleBot.h"

#include <cmath>
#include <utility>

#include "battle/enemy/CheckDmgZone.h"
#include "battle/enemy/CtrEnermy.h"
#include "battle/enemy/CtrHitZone.h"
#include "battle/enemy/MgrEnermy.h"
#include "battle/game/CtrGame.h"
#include "battle/map/CtrMap.h"
#include "battle/player/CtrPlayer.h"
#include "battle/player/CtrPlayerAttack.h"
#include "platform/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"

namespace campz::test {

namespace {

// How far the survivor is to move up for its muzzle to stand level with the enemy's head (its feet when
// either part is missing).
float AimHeight(const CtrPlayer& survivor, const CtrEnermy& enemy) {
    // The attack part may be gone while the survivor is still there, so it is tested before its
    // muzzle is read.
    const platform::GameObject* muzzle =
        survivor.ctrPlayerAttack.alive() ? survivor.ctrPlayerAttack->posFire.get() : nullptr;
    const CtrHitZone* zones = enemy.ctrHitZone.get();
    if (muzzle != nullptr && zones != nullptr) {
        for (const platform::Ref<CheckDmgZone>& zone : zones->listHitZone) {
            if (zone.alive() && zone->type == DmgZoneType::Velkrast) {
                return zone->transform().position().y - muzzle->transform().position().y;
            }
        }
    }
    return enemy.transform().position().y - survivor.transform().position().y;
}

// The element of each HUD set that switches the bullets.
constexpr std::size_t kSwitchButtonOfHud = 1;

}  // namespace

// Both ends of the span start at -1, so the bot does nothing until Play is called.
BattleBot::BattleBot(platform::Engine& engine, std::function<void(const std::string&)> note)
    : engine_(engine), note_(std::move(note)) {}

void BattleBot::Play(std::int64_t fromFrame, std::int64_t frames) {
    from_ = fromFrame;
    // The end is exclusive: Play(100, 50) acts in frames 100 to 149 and lets go of the trigger at
    // 150.
    until_ = fromFrame + frames;
}

// The first set whose element is active decides, with the normal set tried before the special one.
// An index past the end of a set counts as hidden. An active element without a Button ends the
// search with false, and the other set is not tried.
bool BattleBot::PressHud(std::size_t element) {
    CtrGame* controller = CtrGame::Instance();
    if (controller == nullptr) {
        return false;
    }
    for (const auto* set : {&controller->objNormalUI, &controller->objSpecialUI}) {
        platform::GameObject* button = set->size() > element ? (*set)[element].get() : nullptr;
        if (button != nullptr && button->activeInHierarchy()) {
            if (platform::Button* press = button->GetComponent<platform::Button>()) {
                press->onClick.Invoke();
                return true;
            }
            return false;
        }
    }
    return false;
}

// Does nothing unless the bot itself is holding fire, so it can be called on any path without
// sending a stray release.
void BattleBot::Release(CtrPlayer& survivor) {
    if (firing_) {
        firing_ = false;
        survivor.OnUpFire();
    }
}

void BattleBot::Step(std::int64_t next) {
    CtrPlayer* survivor = CtrPlayer::Instance();
    if (next < from_ || survivor == nullptr) {
        return;
    }
    if (next >= until_ || survivor->bDie) {
        // The release belongs to the end frame alone. Later frames leave the survivor untouched,
        // so scripted input can take over.
        if (next == until_) {
            Release(*survivor);
        }
        return;
    }
    // A hit is a drop in health since the previous step. health_ starts at 0, so the first step
    // sees no hit. It is updated even when rolling is not possible, so a hit taken then is not
    // answered late.
    if (survivor->health < health_ && survivor->bEnableRoll) {
        note_("bot roll");
        survivor->PlayerRoll();
    }
    health_ = survivor->health;
    CtrGame* controller = CtrGame::Instance();
    if (specialCue_ >= 0 && next >= specialCue_ && controller != nullptr) {
        // Special bullets already on means that the cue is met. Otherwise it stays pending and is
        // tried again each step until the button can be pressed.
        if (!controller->bNormalMode) {
            specialCue_ = -1;
        } else if (PressHud(kSwitchButtonOfHud)) {
            note_("bot special bullets");
            specialCue_ = -1;
        }
    }

    const platform::Vector3 at = survivor->transform().position();
    const CtrEnermy* nearest = nullptr;
    float best = 0.f;
    if (MgrEnermy* manager = MgrEnermy::Instance()) {
        for (const platform::Ref<CtrEnermy>& ref : manager->listEnermy) {
            const CtrEnermy* enemy = ref.get();
            if (enemy == nullptr || enemy->bDie || enemy->bLoading ||
                !enemy->gameObject().activeInHierarchy()) {
                continue;
            }
            const platform::Vector3 d = enemy->transform().position() - at;
            // Squared distance is enough for comparing, so no root is taken. The strict comparison
            // below keeps the earlier unit in the list on a tie.
            const float distance = d.x * d.x + d.y * d.y;
            if (nearest == nullptr || distance < best) {
                nearest = enemy;
                best = distance;
            }
        }
    }
    if (nearest == nullptr) {
        Release(*survivor);
        const CtrMap* map = CtrMap::Instance();
        platform::GameObject* gate = map != nullptr ? map->objNextWaveGate.get() : nullptr;
        const bool open = gate != nullptr && gate->activeInHierarchy();
        // Noted only when the gate changes to open, not in every frame of the walk. Meeting an
        // enemy clears the flag, so the next gate is noted again.
        if (open && !atGate_) {
            note_("bot gate");
        }
        atGate_ = open;
        if (open) {
            Aim(*survivor, gate->transform().position(), next);
        }
        return;
    }
    atGate_ = false;
    const platform::Vector3 target = nearest->transform().position();
    // PressHud stands last because it really presses: the cheaper tests must pass first, or the
    // bomb would go off with no enemy in reach. If the press fails, the cue stays pending.
    if (bombCue_ >= 0 && next >= bombCue_ && std::abs(target.x - at.x) <= kBombReach &&
        (target.x > at.x) == survivor->bRight && PressHud(CtrGame::kBombButton)) {
        note_("bot bomb");
        bombCue_ = -1;
    }
    // An enemy almost level with the survivor is fought as it faces: turning steps past it and back.
    constexpr float kTurnSlack = 0.5f;
    const bool right = target.x > at.x;
    if (survivor->bRight != right && std::abs(target.x - at.x) > kTurnSlack) {
        // Firing keeps the facing: let go to turn.
        Release(*survivor);
        // One unit to the side is well past Aim's slack, so it gives a full sideways push whatever
        // the real distance. The height is corrected in the same frame.
        Aim(*survivor, {right ? at.x + 1.f : at.x - 1.f, at.y + AimHeight(*survivor, *nearest), at.z}, next);
        return;
    }
    // The survivor's own x as target means no sideways movement, only up or down while shooting.
    Aim(*survivor, {at.x, at.y + AimHeight(*survivor, *nearest), at.z}, next);
    firing_ = true;
    survivor->OnPressFire();
}

// Walks toward the point: sideways only where it lies more than a step away, up or down to its height.
void BattleBot::Aim(CtrPlayer& survivor, const platform::Vector3& target, std::int64_t next) {
    constexpr float kSlack = 0.1f;
    const platform::Vector3 at = survivor.transform().position();
    const float dx = target.x - at.x;
    const float dy = target.y - at.y;
    // Each axis is -1, 0 or 1, with no partial tilt. A gap of 0.05 gives 0, which stops the
    // survivor from jittering around the target height.
    const platform::Vector2 axes{std::abs(dx) > kSlack ? (dx > 0.f ? 1.f : -1.f) : 0.f,
                                 std::abs(dy) > kSlack ? (dy > 0.f ? 1.f : -1.f) : 0.f};
    if (axes.x != 0.f || axes.y != 0.f) {
        engine_.System<platform::InputSystem>().HoldJoystick(CtrPlayer::kJoystickName, axes, next, 1);
    }
}

}  // namespace campz::test
