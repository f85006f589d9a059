/*
 * Gives the attack areas their shared handling of parts, position, visibility and animation. A
 * subclass calls FindMarkedParts or FindPlainParts in its Awake, and the other methods then work
 * on the references found there. Each part is optional: a missing one turns its operation into a
 * no-op, or a query into zero.
 */
#include "battle/enemy/attack/AttackArea.h"

void AttackArea::EnableDamageCollide(bool enable) {
    if (collideDamage.alive()) {
        collideDamage->enabled(enable);
    }
}

platform::Vector3 AttackArea::GetPosition_Area() const {
    return transformArea.alive() ? transformArea->transform().position() : platform::Vector3::zero();
}

void AttackArea::SetPosition_Area(float x, float y, float z) {
    if (!transformArea.alive()) {
        return;
    }
    // The new parent is the enemy's own parent, making the area a sibling that no longer moves
    // with the enemy. HangUnderRoot reverses this.
    transformArea->SetParent(gameObject().parent(), true);
    transformArea->transform().position({x, y, z});
}

void AttackArea::ShowArea(bool show) {
    SetActive(objArea, show);
}

void AttackArea::ShowAreaDamage(bool show) {
    SetActive(objArea_Damage, show);
}

void AttackArea::FindMarkedParts() {
    if (!transformArea.alive()) {
        return;
    }
    platform::GameObject& area = *transformArea;
    objArea = area;
    // A missing child leaves the template's own references in place, while a child without a
    // skeleton replaces the reference with an empty one.
    if (area.childCount() > 0) {
        aniArea_Aim = area.GetChild(0).GetComponent<platform::SkeletonAnimation>();
    }
    if (area.childCount() > 1) {
        objArea_Damage = area.GetChild(1);
        aniArea_Damage = area.GetChild(1).GetComponent<platform::SkeletonAnimation>();
    }
    collideDamage = area.GetComponent<platform::Collider2D>();
}

void AttackArea::FindPlainParts() {
    if (!transformArea.alive()) {
        return;
    }
    // Area and blow are the same object here, so ShowAreaDamage switches the whole area, collider
    // included. objArea is left as the template set it.
    objArea_Damage = transformArea;
    collideDamage = transformArea->GetComponent<platform::Collider2D>();
}

void AttackArea::HangUnderRoot() {
    if (transformArea.alive() && transformArea->parent() != &gameObject()) {
        transformArea->SetParent(&gameObject(), true);
    }
}

void AttackArea::PlayBlow() {
    ShowAreaDamage(true);
    PlayOn(aniArea_Damage, strAnimName_AreaDamage, false);
}

float AttackArea::LengthOf(const platform::Ref<platform::SkeletonAnimation>& skeleton,
                           std::string_view name) {
    return skeleton.alive() ? skeleton->AnimationLength(name) : 0.f;
}

void AttackArea::PlayOn(const platform::Ref<platform::SkeletonAnimation>& skeleton, std::string_view name,
                        bool loop) {
    if (skeleton.alive()) {
        skeleton->SetAnimation(0, name, loop);
    }
}

void AttackArea::SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object.alive()) {
        object->SetActive(active);
    }
}
