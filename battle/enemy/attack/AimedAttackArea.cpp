/*
 * Runs the marker and the blow of an aimed attack on top of AttackArea. Awake finds the parts
 * before measuring them, since a length read without its skeleton is 0.
 */
#include "battle/enemy/attack/AimedAttackArea.h"

void AimedAttackArea::Awake() {
    FindMarkedParts();
    fTime_AreaIn = LengthOf(aniArea_Aim, strAnimName_AreaIn);
    fTime_Damage = LengthOf(aniArea_Damage, strAnimName_AreaDamage);
}

void AimedAttackArea::PlayAnim_AreaIn() {
    ShowArea(true);
    PlayOn(aniArea_Aim, strAnimName_AreaIn, false);
}

void AimedAttackArea::PlayAnim_AreaIdle() {
    ShowArea(true);
    PlayOn(aniArea_Aim, strAnimName_AreaIdle, true);
}

void AimedAttackArea::AreaOff() {
    HangUnderRoot();
    ShowArea(false);
    ShowAreaDamage(false);
}

// The area returns to the enemy root with its world place kept, so the blow shows where the marker
// stood.
void AimedAttackArea::StartDamageArea() {
    PlayBlow();
    HangUnderRoot();
}
