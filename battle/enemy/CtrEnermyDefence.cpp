/*
 * Shows the state of an enemy's shield: pieces falling away, a shake and flash on hits, and the
 * final break. InitShield must run at each spawn, because it restores the pieces and starts the
 * loop that keeps the shield on the right depth side. The owner then calls StartHitEffect and
 * SetLevelShield as points are lost, and DisableShield at the end, which stops the other routines
 * and hides the zone.
 */
#include "battle/enemy/CtrEnermyDefence.h"

#include "battle/effects/CtrSound.h"
#include "battle/pool/PoolingSystem.h"
#include "game_state/world/World.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"

namespace {

// Both sound lists are indexed by the stage, 0 to 2, so each needs three entries.
constexpr const char* kDestroySounds[] = {"s01_15_01 shield destroy", "s01_15_02 shield destroy",
                                          "s01_15_03 shield destroy"};
constexpr const char* kHitSounds[] = {"s01_14_01 shield hit", "s01_14_02 shield hit", "s01_14_03 shield hit"};

void NegateDepth(const platform::Ref<platform::GameObject>& object) {
    if (object.alive()) {
        platform::Vector3 position = object->transform().localPosition();
        position.z = -position.z;
        object->transform().localPosition(position);
    }
}

}  // namespace

void CtrEnermyDefence::Awake() {
    platform::GameObject& root = gameObject();
    if (root.childCount() > 0) {
        zombieSkinTransform = root.GetChild(0);
        skinSkeleton = zombieSkinTransform->GetComponent<platform::SkeletonAnimation>();
    }
    // Five children are three pieces followed by two flash frames, hence the offset of three
    // below. With fewer, the references keep what the template gave them.
    if (objShieldZone.alive() && objShieldZone->childCount() >= 5) {
        for (std::size_t i = 0; i < objShield.size(); ++i) {
            objShield[i] = objShieldZone->GetChild(i);
        }
        for (std::size_t i = 0; i < objEffectHit.size(); ++i) {
            objEffectHit[i] = objShieldZone->GetChild(objShield.size() + i);
        }
    }
}

void CtrEnermyDefence::OnDisable() {
    StopAllCoroutines();
    if (objShieldZone.alive()) {
        // The shake runs as tweens, not as a routine of this object, so it needs its own stop.
        platform::Tween::Kill(objShieldZone->transform());
    }
}

void CtrEnermyDefence::InitShield() {
    Show(objShieldZone, true);
    // A flash stopped halfway leaves its frame showing, so both are hidden at the start.
    for (const platform::Ref<platform::GameObject>& frame : objEffectHit) {
        Show(frame, false);
    }
    SetLevelShield(0);
    // Ends a facing loop still running, so that only one exists, and a waiting ProcessBreak, which
    // would hide the fresh shield 0.2 s later.
    StopAllCoroutines();
    StartCoroutine(ProcessFacing());
}

void CtrEnermyDefence::SetLevelShield(int level) {
    // An unchanged stage returns here, so the sound is heard once for each change and not at each
    // hit.
    if (level == levelShield || level < 0 || level > 2) {
        return;
    }
    levelShield = level;
    for (int piece = 0; piece < static_cast<int>(objShield.size()); ++piece) {
        // The pieces fall in order: stage 1 hides piece 0, and stage 2 hides pieces 0 and 1 and
        // leaves only piece 2.
        Show(objShield[piece], piece >= level);
    }
    CtrSound::PlayFromPool(kDestroySounds[level]);
}

void CtrEnermyDefence::StartHitEffect() {
    if (objShieldZone.alive()) {
        platform::Transform& shield = objShieldZone->transform();
        platform::TransformTween::LocalMoveY(shield, -0.05f, 0.05f);
        // The delay equals the length of the first move, so the shield goes down and then up
        // instead of being pulled both ways at once.
        platform::TransformTween::LocalMoveY(shield, 0.05f, 0.05f).SetDelay(0.05f);
    }
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(ProcessHitEffect());
    }
}

void CtrEnermyDefence::DisableShield() {
    // Stops the flash and the facing loop as well; InitShield has to run before the shield follows
    // the enemy's facing again.
    StopAllCoroutines();
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(ProcessBreak());
    }
}

platform::Routine CtrEnermyDefence::ProcessBreak() {
    co_await platform::WaitForSeconds(0.2f);
    Show(objShieldZone, false);
}

void CtrEnermyDefence::SetZPos_Shield(bool right) {
    if (!objShield[0].alive()) {
        return;
    }
    // Piece 0 speaks for the five parts, because they are flipped together. Facing right with a
    // depth of -0.1 turns it to 0.1, and the next check finds it in order and leaves it.
    const float z = objShield[0]->transform().localPosition().z;
    if ((right && z > 0.f) || (!right && z <= 0.f)) {
        return;
    }
    for (const platform::Ref<platform::GameObject>& frame : objEffectHit) {
        NegateDepth(frame);
    }
    for (const platform::Ref<platform::GameObject>& piece : objShield) {
        NegateDepth(piece);
    }
}

platform::Routine CtrEnermyDefence::ProcessHitEffect() {
    CtrSound::PlayFromPool(kHitSounds[levelShield]);
    Show(objEffectHit[0], true);
    co_await platform::WaitForSeconds(0.1f);
    Show(objEffectHit[0], false);
    Show(objEffectHit[1], true);
    co_await platform::WaitForSeconds(0.1f);
    Show(objEffectHit[1], false);
}

platform::Routine CtrEnermyDefence::ProcessFacing() {
    while (gameObject().activeInHierarchy()) {
        co_await platform::WaitForSeconds(0.2f);
        // The facing is read from the skin's turn about the vertical axis: any angle but 0 counts
        // as right, and without a skin the enemy counts as facing left.
        const bool right = zombieSkinTransform.alive() && zombieSkinTransform->transform().eulerY() != 0.f;
        SetZPos_Shield(right);
    }
}

void CtrEnermyDefence::Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object.alive()) {
        object->SetActive(shown);
    }
}
