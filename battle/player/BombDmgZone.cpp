/*
 * Turns the blast's trigger contacts into damage, reading the fielded survivor's weapon at the
 * contact instead of a value stored with the bomb.
 */
#include "battle/player/BombDmgZone.h"

#include "battle/enemy/CheckDmgZone.h"
#include "battle/player/CtrPlayer.h"
#include "battle/player/CtrPlayerAttack.h"
#include "game_state/world/World.h"
#include "platform/physics2d/Collider2D.h"

void BombDmgZone::OnTriggerEnter2D(platform::Collider2D& other) {
    if (other.layer() != kBodyLayer) {
        return;
    }
    CheckDmgZone* zone = other.gameObject().GetComponent<CheckDmgZone>();
    const CtrPlayer* player = CtrPlayer::Instance();
    const CtrPlayerAttack* weapon = player != nullptr ? player->ctrPlayerAttack.get() : nullptr;
    if (zone == nullptr || weapon == nullptr) {
        return;
    }
    // Bomb level 0 gives 10 times fDamage, level 3 gives (3 + 1) × 5 + 5 = 25 times.
    const float factor = static_cast<float>((World::Instance()->LevelBomb() + 1) * 5 + 5);
    zone->Damage(weapon->fDamage * factor, transform().position());
}
