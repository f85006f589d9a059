/*
 * Prepares an enemy for a life on the map and decides, tick by tick, whether it chases or attacks.
 * InitData loads the table rows when the kind is new or has changed, scales health, speed and
 * shield by level, and then either starts the AI tick or hands over to the two-form start. The
 * tick measures the distance to the survivor, gives the first fitting attack record to the attack
 * part, and otherwise renews the agent's destination. The flags bMove and bAttack are shared with
 * the attack part, which sets them when an attack starts and when the chase resumes.
 */
#include "battle/enemy/CtrEnermy.h"

#include <algorithm>
#include <cmath>

#include "battle/game/CtrGame.h"
#include "battle/player/CtrPlayer.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "platform/tasks/Wait.h"
#include "tables/enermy.h"
#include "tables/enermy_attack.h"
#include "tables/enermy_defence.h"

namespace {

// A table cell refers to no row when it is empty or holds the exact lower-case word null.
bool NamesNoRow(const std::string& row) {
    return row.empty() || row == "null";
}

}  // namespace

void CtrEnermy::Awake() {
    bLoading = true;
    myTransform = &transform();
    LookUpParts();
    if (objHpBar.alive()) {
        if (objHpBar->childCount() > 0) {
            objGaugeBar = objHpBar->GetChild(0);
        }
        objHpBar->SetActive(false);
    }
}

void CtrEnermy::LookUpParts() {
    platform::GameObject& self = gameObject();
    ctrAttack = self.GetComponent<CtrEnermyAttack>();
    ctrDefence = self.GetComponent<CtrEnermyDefence>();
    ctrSound = self.GetComponent<CtrEnermySound>();
    ctrHitZone = self.GetComponent<CtrHitZone>();
    changeData = self.GetComponent<ChangeEnermyData>();
    agent = self.GetComponent<platform::NavAgent2D>();
    if (self.childCount() > 0) {
        platform::GameObject& skin = self.GetChild(0);
        transformSkin = skin;
        animatorEnermy = skin.GetComponent<platform::Animator>();
        skinSkeleton = skin.GetComponent<platform::SkeletonAnimation>();
        rendererSkin = skin.GetComponent<platform::SpriteRenderer>();
    }
}

void CtrEnermy::OnEnable() {
    bLoading = true;
    if (bTest) {
        StartCoroutine(TestStartCo());
    }
}

void CtrEnermy::OnDisable() {
    CancelInvoke();
    aiTick_ = {};
}

platform::Routine CtrEnermy::TestStartCo() {
    co_await platform::WaitForSeconds(1.f);
    InitData(id, World::Instance()->CountDay());
    platform::RandomSource& random = platform::Engine::Current().random();
    const float x = random.RangeFloat(-9.f, 9.f);
    const float y = random.RangeFloat(-2.5f, -0.7f);
    myTransform->position({x, y, 0.f});
}

void CtrEnermy::GetDataFromDB() {
    // Noted before the lookup, so an id without a row is not searched for again at the next
    // InitData. The resets below are needed because a reused unit may still hold the attacks and
    // the shield of its former kind.
    loadedId_ = id;
    data = EnermyData{};
    listAttackData.clear();
    bShieldMode = false;
    defenceData = EnermyDefenceDataBase{};
    if (const enermyRow* row = enermy::Instance().GetRow("Enermy_" + std::to_string(id))) {
        data.enermyType = row->_type;
        data.moveType = row->_move_type;
        data.deathType = row->_death_type;
        data.skinName = row->_skin_name;
        data.attackType01 = row->_attack_type_01;
        data.attackType02 = row->_attack_type_02;
        data.attackType03 = row->_attack_type_03;
        data.defenceType = row->_defence_type;
        data.originHealth = row->_hp;
        data.originMoveSpeed = row->_move_speed;
        data.addHealth = row->_hp_add;
        data.addMoveSpeed = row->_move_speed_add;
    }
    // The order matters: UpdateMonsterAI takes the first record whose range fits, so an earlier
    // attack wins where two ranges overlap.
    for (const std::string* attack : {&data.attackType01, &data.attackType02, &data.attackType03}) {
        GetDataFromAttackDB(*attack);
    }
    GetDataFromDefenceDB(data.defenceType);
    if (data.enermyType == 1) {
        changeData = gameObject().GetComponent<ChangeEnermyData>();
    }
}

void CtrEnermy::GetDataFromAttackDB(const std::string& _row) {
    if (NamesNoRow(_row)) {
        return;
    }
    EnermyAttackDataBase record;
    if (const enermy_attackRow* row = enermy_attack::Instance().GetRow(_row)) {
        record.attackType = row->_attack_type;
        record.originDamage = row->_damage;
        record.originAttackDelay = row->_attack_delay;
        record.addDamage = row->_damage_add;
        record.attackRange = row->_range;
        record.attackRangeMin = row->_range_min;
    }
    listAttackData.push_back(record);
}

void CtrEnermy::GetDataFromDefenceDB(const std::string& _row) {
    if (NamesNoRow(_row)) {
        return;
    }
    defenceData = EnermyDefenceDataBase{};
    if (const enermy_defenceRow* row = enermy_defence::Instance().GetRow(_row)) {
        defenceData.defence_type = row->_defence_type;
        defenceData.health = row->_hp;
        defenceData.addHealth = row->_hp_add;
        defenceData.count = row->_count;
        defenceData.addCount = row->_count_add;
    }
    bShieldMode = true;
}

// The division is whole-number, so the doubling steps up once per 30 levels. With originHealth 1,
// level 1 gives 290, level 29 gives (1 * 28 * 0.12 + 1) * 290 = 1264.4, and level 30 jumps to (2 *
// 29 * 0.12 + 1) * 290 = 2308.4.
float CtrEnermy::HealthAtLevel() const {
    const float doubling = std::ldexp(1.f, level / 30);
    const float factor = doubling * static_cast<float>(level - 1) * 0.12f + 1.f;
    const float formula = factor * 290.f * data.originHealth;
    return minHealth > formula ? minHealth : formula;
}

// Reads totalHealth, so that must be set first. Health 2000 over damage 100 gives 20 points, cut
// to 15 in arcade mode; health 300 gives 3, raised to 5. Without a survivor, or with zero damage,
// the division is skipped and the result is 5.
float CtrEnermy::ShieldPoints() const {
    const PlayerInfo* survivor = World::Instance()->currentPlayerInfo.get();
    const float damage = survivor != nullptr ? survivor->GetPlayerDamage() : 0.f;
    float points = damage > 0.f ? totalHealth / damage : 0.f;
    if (points < 5.f) {
        points = 5.f;
    }
    const CtrGame* game = CtrGame::Instance();
    const float most = game != nullptr && game->bArcadeMode ? 15.f : 25.f;
    return std::min(points, most);
}

// An _id of -1 keeps the present kind. Routines left from the unit's previous life are stopped
// before its state is reset.
void CtrEnermy::InitData(int32_t _id, int32_t _level) {
    StopAllCoroutines();
    if (_id != -1) {
        id = _id;
    }
    level = _level;
    // The first call loads the rows without comparing ids, because loadedId_ starts at 0 and would
    // wrongly match a unit of id 0.
    if (!bInit) {
        LookUpParts();
        CtrPlayer* player = CtrPlayer::Instance();
        targetTransform = player != nullptr ? &player->gameObject() : nullptr;
        bInit = true;
        GetDataFromDB();
    } else if (id != loadedId_) {
        // One template serves several kinds: a copy spawned as another kind becomes that kind.
        GetDataFromDB();
    }
    if (!bSkipVisable) {
        if (rendererSkin.alive()) {
            rendererSkin->enabled(true);
        }
        if (skinSkeleton.alive()) {
            skinSkeleton->enabled(true);
        }
    }
    bInsideArea = false;
    bEnableHitZone = false;
    bRight = false;
    bAttack = false;
    bDie = false;

    totalHealth = HealthAtLevel();
    health = totalHealth;
    // Linear in the level: a base of 1 with 0.02 per level gives 1.2 at level 10.
    speed = data.originMoveSpeed + data.addMoveSpeed * static_cast<float>(level);
    if (agent.alive()) {
        agent->speed = speed;
    }
    if (ctrHitZone.alive()) {
        ctrHitZone->EnableHitZone(true);
    }
    if (bShieldMode) {
        if (ctrDefence.alive()) {
            ctrDefence->InitShield();
        }
        totalShieldHealth = ShieldPoints();
        shieldHealth = totalShieldHealth;
        defenceData.defence_type = 1;
    }
    // Kind 1 stands still and leaves the rest to Init_ChangeMode; kind 0 walks at once.
    // StartAiTick makes its first decision inside this call, so bDie, the speed and the attack
    // records must already be set here.
    if (data.enermyType == 1) {
        bMove = false;
        SetAnimatorBool("Move", false);
        Init_ChangeMode();
    } else if (data.enermyType == 0) {
        bMove = true;
        SetAnimatorBool("Move", true);
        StartAiTick();
    }
    if (skinSkeleton.alive()) {
        skinSkeleton->SetSkin(data.skinName);
    }
    bLoading = false;
    if (IsDyingKind()) {
        SetAnimatorBool("Dying", false);
    }
    if (ctrSound.alive()) {
        ctrSound->SetData();
    }
}

// The old tick is cancelled first, so a unit initialised again does not decide twice per interval.
void CtrEnermy::StartAiTick() {
    CancelAiTick();
    // The first decision is taken at once, not a frame later.
    UpdateMonsterAI();
    aiTick_ = InvokeRepeating([this] { UpdateMonsterAI(); }, 0.5f, 0.5f);
}

void CtrEnermy::SetAnimatorBool(const char* name, bool value) {
    if (animatorEnermy.alive()) {
        animatorEnermy->SetBool(name, value);
    }
}

// A moving unit looks for an attack and otherwise keeps chasing. A standing one waits while its
// attack runs, stays put within 1 unit of the survivor, and beyond that starts to move again.
void CtrEnermy::UpdateMonsterAI() {
    if (bDie) {
        return;
    }
    if (bMove) {
        CalculateRotateAndDistance();
        bAttackAi = false;
        // A unit without an attack part chases only.
        if (fDistance <= 6.f && ctrAttack.alive()) {
            // Ranges include their lower end and exclude the upper: with records for 0 to 1.5 and
            // 1.5 to 4, a distance of exactly 1.5 picks the second. Beyond 6 units no record is
            // tried, however long its range.
            for (const EnermyAttackDataBase& record : listAttackData) {
                if (record.attackRangeMin <= fDistance && fDistance < record.attackRange) {
                    bAttackAi = true;
                    ctrAttack->AttackFromData(record);
                    break;
                }
            }
        }
        // A new destination now would send the agent off again while the attack wants it to stand.
        if (bAttackAi) {
            return;
        }
    } else {
        if (bAttack) {
            return;
        }
        CalculateRotateAndDistance();
        if (fDistance <= 1.f) {
            return;
        }
    }
    if (!bMove) {
        bMove = true;
        SetAnimatorBool("Move", true);
    }
    if (agent.alive() && targetTransform.alive()) {
        const platform::Vector3 target = targetTransform->transform().position();
        agent->SetDestination({target.x, target.y});
    }
}

void CtrEnermy::CalculateRotateAndDistance() {
    if (!targetTransform.alive()) {
        return;
    }
    // Measured on the ground: the survivor's depth follows its height and a unit's does not, so with
    // depth counted a survivor standing low on the ground was out of every melee range.
    targetDirection = targetTransform->transform().position() - myTransform->position();
    targetDirection.z = 0.f;
    fDistance = targetDirection.magnitude();
    // Standing on the same spot gives a zero direction instead of a division by almost nothing.
    targetDirection = fDistance > 1e-5f ? targetDirection / fDistance : platform::Vector3::zero();
    if (!transformSkin.alive()) {
        return;
    }
    // A skin turn of 0 goes with a survivor to the left, 180 with one to the right; straight above
    // or below counts as right. The skin is touched only when its side has to change.
    const float turn = transformSkin->transform().localEulerY();
    if (targetDirection.x < 0.f && turn != 0.f) {
        TurnSkin(false);
    } else if (targetDirection.x >= 0.f && turn == 0.f) {
        TurnSkin(true);
    }
}

void CtrEnermy::SetDirection(bool _right) {
    TurnSkin(_right);
}

void CtrEnermy::TurnSkin(bool right) {
    bRight = right;
    if (transformSkin.alive()) {
        transformSkin->transform().localEulerY(right ? rotation180.y : 0.f);
    }
}

// A draw below 70 out of 1000 is a chance of about 7 percent. With no template set, bDropItem is
// true while objItemBox stays null, so the flag alone does not promise a box.
void CtrEnermy::SetDropItem() {
    const int32_t draw = platform::Engine::Current().random().RangeInt(0, 1000);
    if (draw < 70) {
        bDropItem = true;
        objItemBox = itemBoxTemplate.path.empty()
                         ? nullptr
                         : platform::Object::Instantiate(itemBoxTemplate.path, {0.f, 20.f, 0.f}, 0.f);
    } else {
        bDropItem = false;
        objItemBox = nullptr;
    }
}

// The sprite renderer's own flag serves as the current state. The skeleton is switched along with
// it, and a unit without a sprite renderer is left as it is.
void CtrEnermy::SetVisable(bool _visible) {
    if (bSkipVisable || !rendererSkin.alive() || rendererSkin->enabled() == _visible) {
        return;
    }
    rendererSkin->enabled(_visible);
    if (skinSkeleton.alive()) {
        skinSkeleton->enabled(_visible);
    }
}

void CtrEnermy::CheckLightArea(bool _inside) {
    if (bInsideArea == _inside) {
        return;
    }
    bInsideArea = _inside;
    if (rendererSkin.alive()) {
        rendererSkin->sortingOrder(_inside ? 2 : 0);
    }
}

// Depth copies height, so y -1.2 gives z -1.2. Attack and chase ranges are unaffected, since both
// distance measures drop z.
void CtrEnermy::CalculateZPos() {
    platform::Vector3 position = myTransform->position();
    position.z = position.y;
    myTransform->position(position);
}
