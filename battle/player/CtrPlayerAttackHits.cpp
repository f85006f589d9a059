/*
 * Aims each pellet of a shot, hands it to WeaponCasts and answers the calls that come back through
 * the Weapon interface. CheckBulletHit chooses the special, penetrating or plain cast; the
 * overrides then compound the head multiplier, hurt the zone, score arcade head hits, shake the
 * camera and draw the trail. The hits leave their marks in fields of the weapon, so order matters:
 * CheckComboHit must run after the last shot, when the head flags and counts are complete, to
 * settle the combo, the streak label and the sound.
 */
#include "battle/camera/ShakeCamera.h"
#include "battle/effects/CtrBulletTrailEffect.h"
#include "battle/effects/CtrEffectAnimation.h"
#include "battle/effects/CtrTextDamageAni.h"
#include "battle/effects/CtrTextEffectUI.h"
#include "battle/enemy/CheckDmgZone.h"
#include "battle/hud/ViewPlayer_Arcade.h"
#include "battle/player/CtrPlayer.h"
#include "battle/player/CtrPlayerAttack.h"
#include "battle/pool/PoolingSystem.h"
#include "game_state/skills/SkillData.h"
#include "game_state/sound/SoundList.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/random/RandomSource.h"

namespace {

constexpr int32_t kShotgun = 1;
constexpr int32_t kSniper = 3;
constexpr int32_t kFirstStreak = 2;
constexpr int32_t kLastStreak = 5;

// The casts write into this buffer, so its size has to follow the physics limit; changing one
// alone stops the build.
static_assert(std::tuple_size_v<decltype(CtrPlayerAttack::raycastBuffer)> ==
              platform::Physics2D::kMaxRaycastHits);

// A skill's factor 1 + value when it is present and the test holds.
template <class Test>
float Factor(std::string_view id, float SkillData::*value, Test&& test) {
    // The neutral result is 1, so callers can multiply without checking for the skill. The test
    // runs only when the skill is present, so a chance test draws no random number without it. A
    // value of 0.2 gives 1.2.
    const SkillData* skill = WeaponSkills::Find(id);
    return skill != nullptr && test(*skill) ? 1.f + skill->*value : 1.f;
}

}  // namespace

// ---- the casts ------------------------------------------------------------------------------------------

void CtrPlayerAttack::CheckBulletHit() {
    const platform::GameObject* muzzle = posFire.get();
    // MakePellet reads pos, so it has to be set before the first cast; all pellets of the shot
    // share this origin.
    pos = (muzzle != nullptr ? muzzle->transform().position() : transform().position()).xy();
    objHit = {};
    const WeaponBearer* bearer = Bearer();
    const float facing = bearer == nullptr || bearer->FacesRight() ? 1.f : -1.f;
    for (int32_t i = 0; i < bulletPerShot; ++i) {
        // A lone pellet without spread flies straight without a draw.
        const float spread = bulletPerShot == 1 && fMoa == 0.f
                                 ? 0.f
                                 : platform::Engine::Current().random().RangeFloat(-fMoa, fMoa);
        // The direction is not normalised: x is 1 or -1 and the spread is the rise per unit of x.
        // With fMoa 0.03 a pellet strays at most 0.03 up or down for each unit it travels
        // sideways.
        dir = {facing, spread};
        // Special bullets come first, so pentrationRate has no say in a special fire; they use
        // pentrationRate_SpecialBullet instead.
        if (bSpecialFire_) {
            CalculateRaycastHit_SpecialBullet(dir);
        } else if (pentrationRate != 0) {
            CalculateRaycastHit_Pentration(dir);
        } else {
            CalculateRaycastHit(dir);
        }
    }
}

WeaponCasts::Pellet CtrPlayerAttack::MakePellet(platform::Vector2 direction) const {
    return {pos, direction, playerData.attackRange, layerMask, weaponType()};
}

WeaponCasts CtrPlayerAttack::Casts() {
    // Built anew for each pellet, so what must outlast a pellet sits in this object's fields. The
    // buffer is static and shared by all weapons: its hits hold only until the next cast.
    return WeaponCasts(*this, objHit, raycastBuffer);
}

void CtrPlayerAttack::CalculateRaycastHit(platform::Vector2 _dir) {
    Casts().Plain(MakePellet(_dir));
}

void CtrPlayerAttack::CalculateRaycastHit_Pentration(platform::Vector2 _dir) {
    Casts().Penetrating(MakePellet(_dir), pentrationRate);
}

void CtrPlayerAttack::CalculateRaycastHit_SpecialBullet(platform::Vector2 _dir) {
    Casts().Special(MakePellet(_dir), pentrationRate_SpecialBullet);
}

// ---- what the battle weapon adds to them ----------------------------------------------------------------

void CtrPlayerAttack::FoldHeadRate() {
    _bHeadHit = true;
    // The multiplier must be settled before it is folded in below. With a head multiplier of 2 and
    // a rate of 1, the first head hit makes the rate 2 and the second 4.
    SetAddDmgRate_Head();
    // Kept until the next fire: every later hit of this one carries it, and each head hit compounds it.
    fAddDmgRate *= fAddDmgRate_Head;
}

void CtrPlayerAttack::SetAddDmgRate_Head() {
    if (const SkillData* skill = WeaponSkills::Find("1203");
        skill != nullptr && WeaponSkills::Chance(skill->value_01)) {
        // Nothing here clears the flag, so one lucky roll also covers the later head hits until it
        // is reset elsewhere.
        bDeathShot = true;
    }
    // A death shot leaves fAddDmgRate_Head at its previous value; the casts learn of it through
    // DeathShot().
    if (bDeathShot) {
        return;
    }
    // Restarting from the origin rate keeps one hit's skill rolls out of the next hit's
    // multiplier; only fAddDmgRate accumulates.
    fAddDmgRate_Head = fOriginDmgRate_Head;
    if (const CtrPlayer* player = ctrPlayer.get(); player != nullptr && player->bBattleItem_Compensator) {
        // Level 0 leaves the rate as it is, level 2 triples it.
        fAddDmgRate_Head *= static_cast<float>(World::Instance()->LevelCompensator() + 1);
    }
    const bool held = PressFire();
    // The skill factors multiply rather than add: an origin rate of 1.5 with a level 1 compensator
    // gives 3, and a "1205" value of 0.2 while fire is held makes it 3.6. This skill's bonus is
    // value_01; for the others below it is value_02.
    fAddDmgRate_Head *= Factor("1205", &SkillData::value_01, [held](const SkillData&) { return held; });
    fAddDmgRate_Head *= Factor("1202", &SkillData::value_02,
                               [](const SkillData& skill) { return WeaponSkills::Chance(skill.value_01); });
    fAddDmgRate_Head *= Factor("1204", &SkillData::value_02,
                               [this](const SkillData& skill) { return skills_.Crowded(skill.value_01); });
    fAddDmgRate_Head *=
        Factor("1206", &SkillData::value_02, [this](const SkillData&) { return skills_.Opening("1206"); });
    fAddDmgRate_Head *=
        Factor("1207", &SkillData::value_02, [this](const SkillData&) { return skills_.Closing("1207"); });
}

void CtrPlayerAttack::SpecialBulletHit(CheckDmgZone& zone, int layer, platform::Vector3 point, int32_t type) {
    const bool head = layer == WeaponCasts::kLayerHead;
    if (head) {
        _bHeadHit = true;
        _bHeadHitArcade = true;
        if (bArcadeMode) {
            ScoreHeadHit(point);
        }
    }
    // Outside arcade a special bullet hurts whichever zone it hits, head or not.
    if (!bArcadeMode) {
        zone.DamageSpecialBullet(type, point, true);
    } else if (head) {
        zone.DamageSpecialBullet(type, point, false);
    } else {
        // Arcade battles hurt only through the head.
        zone.Damage(0.f, point);
    }
}

void CtrPlayerAttack::ScoreHeadHit(platform::Vector3 point) {
    const int32_t heads = ++_countVelkrast;
    int32_t points = 1;
    // The first head hit of a combo earns 1 point and only opens it, leaving countCombo at 0. Two
    // more in the same fire then earn 2 * 1 + 1 = 3 and 3 * 2 + 1 = 7.
    if (bStartCombo) {
        ++countCombo;
        points = heads * countCombo + 1;
    } else {
        bStartCombo = true;
    }
    // Added before the pool is asked for the text, so a missing pool or template costs the display
    // but not the points.
    scoreArcade += points;
    PoolingSystem* pool = poolingSystem.get();
    platform::GameObject* text = pool != nullptr ? pool->InstantiateAPS(kScoreText, point, 0.f) : nullptr;
    if (text == nullptr) {
        return;
    }
    if (CtrTextDamageAni* score = text->GetComponent<CtrTextDamageAni>()) {
        score->SetScore(points);
    }
}

void CtrPlayerAttack::ShakeForHit() {
    const int32_t type = weaponType();
    const CtrPlayer* player = ctrPlayer.get();
    if ((type == kShotgun || type == kSniper) && player != nullptr) {
        if (ShakeCamera* shake = player->shakeCam.get()) {
            shake->CameraShaking();
        }
    }
}

void CtrPlayerAttack::ShowBulletTrail(platform::Vector3 _posEnd) {
    PoolingSystem* pool = poolingSystem.get();
    platform::GameObject* trail = pool != nullptr ? pool->InstantiateAPS(kBulletTrail) : nullptr;
    if (trail == nullptr) {
        return;
    }
    const platform::GameObject* muzzle = posFire.get();
    const platform::Vector3 from =
        muzzle != nullptr ? muzzle->transform().position() : transform().position();
    // Both ends take the survivor's depth, so the trail stays flat whatever z the muzzle or the
    // hit point has.
    const float depth = transform().position().z;
    if (CtrBulletTrailEffect* effect = trail->GetComponent<CtrBulletTrailEffect>()) {
        effect->StartEffect({from.x, from.y, depth}, {_posEnd.x, _posEnd.y, depth});
    }
}

// ---- after the fire -------------------------------------------------------------------------------------

void CtrPlayerAttack::CheckComboHit() {
    if (bArcadeMode) {
        ViewPlayer_Arcade* view = viewPlayerArcade.get();
        if (_bHeadHitArcade) {
            if (view != nullptr) {
                view->UpdateScore(scoreArcade);
                view->UpdateCombo(countCombo);
            }
        } else {
            // An arcade fire without a special head hit ends the combo, so the next head hit is
            // worth 1 point again. The score has not changed and needs no refresh.
            bStartCombo = false;
            countCombo = 0;
            if (view != nullptr) {
                view->UpdateCombo(0);
            }
        }
        ShowStreak();
    }
    // A flag, not a count: the sound plays once however many heads the fire hit, in arcade and
    // other battles alike.
    if (_bHeadHit) {
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->PlayEffect(SoundList::sound_play_common_sfx_velkrast);
        }
    }
}

void CtrPlayerAttack::ShowStreak() const {
    // Also guards the label index below, which would be negative for fewer than two head hits.
    if (_countVelkrast < kFirstStreak) {
        return;
    }
    const CtrPlayer* player = ctrPlayer.get();
    const ShakeCamera* camera = player != nullptr ? player->shakeCam.get() : nullptr;
    platform::GameObject* rig = camera != nullptr ? camera->gameObject().parent() : nullptr;
    PoolingSystem* pool = poolingSystem.get();
    if (rig == nullptr || pool == nullptr) {
        return;
    }
    // Two head hits take label 0 and five take label 3, the last one; from six on the banner
    // replaces the labels, so the index stays in range.
    const bool legend = _countVelkrast > kLastStreak;
    const char* name =
        legend ? kLegendBanner : kStreakLabels[static_cast<std::size_t>(_countVelkrast - kFirstStreak)];
    platform::GameObject* shown = pool->InstantiateAPS(name);
    if (shown == nullptr) {
        return;
    }
    shown->SetParent(rig, false);
    // Set after the parenting, so that position and scale count from the camera rig and the text
    // moves with it.
    shown->transform().localPosition(legend ? kLegendPosition : kStreakPosition);
    shown->transform().localScale(platform::Vector3::one());
    if (legend) {
        if (CtrEffectAnimation* banner = shown->GetComponent<CtrEffectAnimation>()) {
            banner->StartEffect(true);
        }
    } else if (CtrTextEffectUI* label = shown->GetComponent<CtrTextEffectUI>()) {
        label->StartEffect();
    }
}
