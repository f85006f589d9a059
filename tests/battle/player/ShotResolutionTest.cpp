/*
 * Fires the player's weapon at hand-placed enemies and reads the outcome from health, pooled
 * effects, tracers, scores and leftover random draws. HitRow loads a battle through BattleDriver,
 * waits until the player is ready, and lines enemies up with the muzzle. A test then queues the
 * draws it expects, calls a cast method or a whole fire, and compares. Effects stay live in the
 * battle's shared pool after a shot, so counts within one test build on the shots before them and
 * the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/camera/ShakeCamera.h"
#include "battle/effects/CtrEffectAnimation.h"
#include "battle/effects/CtrTextDamageAni.h"
#include "battle/enemy/CheckDmgZone.h"
#include "battle/enemy/CtrEnermy.h"
#include "battle/hud/ViewPlayer_Arcade.h"
#include "battle/player/CtrPlayer.h"
#include "battle/player/CtrPlayerAttack.h"
#include "battle/pool/PoolingSystem.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "tables/character.h"
#include "tables/weapon.h"
#include "tests/support/BattleDriver.h"

namespace campz::test {
namespace {

// Run limits are counted in frames, at 60 to the second, so 2 * kSecond allows 120 frames.
constexpr int kSecond = 60;
// A round range keeps the expected numbers simple: a direction that rises 0.1 per unit ends 1 unit
// higher at full range.
constexpr float kRange = 10.f;
// High enough that the ordinary hits in these tests leave a unit alive, so the health it lost
// equals the damage dealt.
constexpr float kHealth = 100000.f;
constexpr const char* kMan = "Enermy 00_00 Man";
constexpr const char* kSoldier = "Enermy 05_00 Soldier";
// A ray along the row meets a man's body box this far before the man.
constexpr float kBodyHalfWidth = 0.3f;

// A survivor whose weapon row fires single shots.
int32_t SingleShooter() {
    // The index into the character table serves as the playerID, so the search returns a position
    // and the first match wins.
    for (int32_t id = 0; id < static_cast<int32_t>(character::Instance().Rows.size()); ++id) {
        const characterRow& row = character::Instance().Rows[static_cast<std::size_t>(id)];
        const weaponRow* weapon = weapon::Instance().GetRow("Weapon_" + std::to_string(row._weapon_id));
        // A survivor whose weapon row is absent is passed over, and a _burst_mode of 1 marks the
        // burst weapons to avoid.
        if (weapon != nullptr && weapon->_burst_mode != 1) {
            return id;
        }
    }
    // With no match the first id is handed back, so callers get an index in any case.
    return 0;
}

// The tests below use type 0 as the pistol, 1 as the shotgun, 2 as the rifle and 3 as the sniper.
BattleContext Weapon(int32_t type, BattleMode_Type mode = BattleMode_Type::SearchMode) {
    BattleContext context;
    context.playerID = SingleShooter();
    context.weaponType = type;
    context.mode = mode;
    return context;
}

// A set-up battle without placing, its draws scripted, the survivor facing right, and a row of enemies on
// one height in front of the muzzle: each enemy is placed with only the zone the test names on the ray's
// line (the muzzle's height), so each cast's hits and damages can be read off their health.
struct HitRow {
    // The prepare callback runs after the fixed record values are written and before the battle
    // loads. A test can therefore override them and have the weapon built from the result:
    // velkrastDamage = 2 set there shows up later as fOriginDmgRate_Head = 2.
    explicit HitRow(BattleContext context = Weapon(0),
                    const std::function<void(World&, PlayerInfo&)>& prepare = {}) {
        auto source = std::make_unique<platform::ScriptedRandom>(7u);
        // Taken before the source is moved into the driver. The driver owns it from then on, so
        // this pointer is good for as long as the driver lives.
        random = source.get();
        // Read now because the context is moved away in the next statement.
        const bool arcade = context.mode == BattleMode_Type::ArcadeMode;
        driver = std::make_unique<BattleDriver>(std::move(context), std::move(source));
        PlayerInfo& info = *driver->world().currentPlayerInfo;
        // Fixed values replace whatever the record held, so the magazine, the penetration and the
        // range do not vary with the survivor that was picked.
        info.magazine = 10;
        info.penetrationRate = 0;
        info.attackRange = kRange;
        if (prepare) {
            prepare(driver->world(), info);
        }
        driver->Load();
        // The accessors below dereference the player and its weapon without a check, so nothing
        // may use them until the player exists and has finished its own setup.
        EXPECT_TRUE(driver->RunUntil(
            [this] { return driver->player() != nullptr && driver->player()->bInit; }, 2 * kSecond));
        pool = PoolingSystem::Instance();
        if (arcade) {
            // The streak labels join the pool shortly after the start.
            EXPECT_TRUE(
                driver->RunUntil([this] { return Registered(CtrPlayerAttack::kLegendBanner); }, kSecond));
        }
        driver->QuietBattle();
        // Place asks the pool for these two by bare name, and the pool hands out null for a name
        // it does not hold.
        for (const char* kind : {kMan, kSoldier}) {
            Register(std::string("Enermy/") + kind);
        }
        // Puts the weapon's position at the muzzle, the height on which Place lines up the zones.
        // Many tests call the cast methods directly, with no fire before them.
        weapon().pos = Muzzle().xy();
    }

    CtrPlayer& player() { return *driver->player(); }
    CtrPlayerAttack& weapon() { return *driver->player()->ctrPlayerAttack; }
    platform::Vector3 Muzzle() { return weapon().posFire->transform().position(); }

    // Compares the template's name without its folder: the path "Enermy/Enermy 00_00 Man" is found
    // as "Enermy 00_00 Man".
    bool Registered(std::string_view name) const {
        for (const PoolingSystem::PoolingItems& item : pool->poolingItems) {
            if (item.template_.name() == name) {
                return true;
            }
        }
        return false;
    }
    void Register(const std::string& path) {
        // The pool serves a name from its first entry, so a second entry of the same name would
        // add copies that are not handed out.
        if (!Registered(platform::TemplateRef{path}.name())) {
            pool->AddPoolingItem({platform::TemplateRef{path}, 1});
        }
    }

    // A unit of that full health, distance ahead of the muzzle, with only the zone of the type on the line.
    CtrEnermy& Place(float distance, DmgZoneType type, float health = kHealth) {
        // The zone type picks the enemy: a shield needs the soldier with id 6001, and the other
        // zones use the man with id 1001.
        const bool shield = type == DmgZoneType::Shield;
        const int32_t id = shield ? 6001 : 1001;
        const platform::Vector3 muzzle = Muzzle();
        // The root goes one unit below the muzzle, and the zones are moved on their own further
        // down. For a man at distance 3 the front of the body box is 2.7 ahead of the muzzle.
        platform::GameObject* object =
            pool->InstantiateAPS(shield ? kSoldier : kMan, {muzzle.x + distance, muzzle.y - 1.f, 0.f});
        EXPECT_NE(object, nullptr);
        CtrEnermy& unit = *object->GetComponent<CtrEnermy>();
        // InitData runs twice on purpose. The first call fills the data for the id; with
        // originHealth then at 0 and minHealth raised, the second call lets the minimum decide, so
        // the unit starts with exactly the requested health.
        unit.InitData(id, 1);
        unit.data.originHealth = 0.f;
        unit.minHealth = health;
        unit.InitData(id, 1);
        // With its agent off the unit stays on its spot, which the distances in the tests rely on.
        unit.agent->enabled(false);
        for (const platform::Ref<CheckDmgZone>& zone : unit.ctrHitZone->listHitZone) {
            platform::Transform& place = zone->transform();
            platform::Vector3 at = place.position();
            // Zones of other types go 20 units up, out of reach of the casts: the steepest
            // direction used here, (1, 0.5), climbs 5 units over the range of 10.
            at.y = zone->type == type ? muzzle.y : muzzle.y + 20.f;
            place.position(at);
        }
        return unit;
    }
    // Health lost since placing. A hit taken by a shield does not show here, because shieldHealth
    // is a separate value.
    static float Dealt(const CtrEnermy& unit) { return unit.totalHealth - unit.health; }

    std::vector<platform::GameObject*> Live(std::string_view name) const {
        std::vector<platform::GameObject*> live;
        for (std::size_t i = 0; i < pool->poolingItems.size(); ++i) {
            if (pool->poolingItems[i].template_.name() == name) {
                for (const platform::Ref<platform::GameObject>& copy : pool->pooledItems[i]) {
                    // A copy may have been destroyed while its reference stays in the list, so
                    // alive() has to be asked before the object is touched. Inactive copies are
                    // the free ones and are not on show.
                    if (copy.alive() && copy->activeSelf()) {
                        live.push_back(copy.get());
                    }
                }
            }
        }
        return live;
    }
    // The tracers on show as (start, end), each flown to its end at once.
    std::vector<std::pair<platform::Vector3, platform::Vector3>> Trails() const {
        std::vector<std::pair<platform::Vector3, platform::Vector3>> trails;
        for (platform::GameObject* trail : Live(CtrPlayerAttack::kBulletTrail)) {
            // The start has to be read before the tween is finished, because finishing it moves
            // the same transform.
            const platform::Vector3 start = trail->transform().position();
            // Passing true completes the tween instead of stopping it midway. The tracer then
            // drops out of the live ones, so the next call sees just the tracers of later shots.
            // Live has already gathered its own vector, so this does not disturb the loop.
            platform::Tween::Kill(trail->transform(), true);
            trails.emplace_back(start, trail->transform().position());
        }
        return trails;
    }
    bool Shaking() { return player().shakeCam->_isShaking; }

    // Declared first, so it is already capturing when the constructor body loads the battle, and
    // it is destroyed after the driver.
    platform::LogCapture capture;
    // Not owned; the driver holds the source.
    platform::ScriptedRandom* random = nullptr;
    std::unique_ptr<BattleDriver> driver;
    PoolingSystem* pool = nullptr;
};

// Compares by axis with a small tolerance, since the positions come out of float sums and a
// finished tween.
void ExpectAt(platform::Vector3 actual, platform::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The unit took one special bullet of a pistol on its body.
void ExpectSpecialHit(const CtrEnermy& unit) {
    // The damage is a share of the unit's full health, so weapon.fDamage plays no part in it. The
    // argument 0 is the pistol's weapon type.
    EXPECT_NEAR(HitRow::Dealt(unit), CtrEnermy::SpecialDamageRate(0) * unit.totalHealth, 0.1f);
}

// Three casts run over the same two units: a level one that hits, a rising one that passes over
// both, and a level one that meets a unit marked dead.
TEST(ShotResolutionPlain, TheNearestHitCountsAMissTrailsToFullRangeAndADeadUnitEndsTheShot) {
    HitRow row;
    CtrPlayerAttack& weapon = row.weapon();
    const platform::Vector3 muzzle = row.Muzzle();
    // Tracers are expected at the player's depth, not at the muzzle's.
    const float depth = row.player().transform().position().z;
    CtrEnermy& near = row.Place(3.f, DmgZoneType::Body);
    CtrEnermy& far = row.Place(5.f, DmgZoneType::Body);
    weapon.fAddDmgRate = 1.5f;
    weapon.CalculateRaycastHit({1.f, 0.f});
    EXPECT_FLOAT_EQ(HitRow::Dealt(near), weapon.fDamage * 1.5f);
    EXPECT_EQ(HitRow::Dealt(far), 0.f) << "only the nearest hit counts";
    EXPECT_EQ(row.Live(WeaponCasts::kHitBlood).size(), 1u);
    auto trails = row.Trails();
    ASSERT_EQ(trails.size(), 1u);
    ExpectAt(trails[0].first, {muzzle.x, muzzle.y, depth});
    // The tracer ends where the ray meets the box, 3 - 0.3 = 2.7 ahead of the muzzle, and not at
    // the unit's centre.
    ExpectAt(trails[0].second, {muzzle.x + 3.f - kBodyHalfWidth, muzzle.y, depth});
    EXPECT_FALSE(row.Shaking()) << "a pistol does not shake the camera";

    // The direction is not normalised: the miss trail runs along it unchanged.
    weapon.CalculateRaycastHit({1.f, 0.5f});
    trails = row.Trails();
    ASSERT_EQ(trails.size(), 1u);
    // With direction (1, 0.5) and range 10 the end lies 10 to the right and 5 up, which is about
    // 11.2 away. A normalised direction would end at exactly 10.
    ExpectAt(trails[0].second, {muzzle.x + kRange, muzzle.y + 0.5f * kRange, depth});

    // Setting the flag by hand leaves the collider in place, so the ray still meets this unit
    // first.
    near.bDie = true;
    const float before = HitRow::Dealt(far);
    weapon.CalculateRaycastHit({1.f, 0.f});
    EXPECT_TRUE(row.Trails().empty()) << "a dead unit's zone ends the shot without a trail";
    EXPECT_EQ(HitRow::Dealt(far), before);
}

TEST(ShotResolutionPlain, TheShotgunFallsOffWithDistanceAndShakesTheCamera) {
    HitRow row(Weapon(1));
    CtrPlayerAttack& weapon = row.weapon();
    weapon.fAddDmgRate = 1.f;
    // Placed at 5.3, so the front of the box is 5 away, and the falloff factor is 1 - 5 / 10 =
    // 0.5.
    CtrEnermy& half = row.Place(0.5f * kRange + kBodyHalfWidth, DmgZoneType::Body);
    weapon.CalculateRaycastHit({1.f, 0.f});
    EXPECT_NEAR(HitRow::Dealt(half), 0.5f * weapon.fDamage, 1e-3f * weapon.fDamage);
    EXPECT_TRUE(row.Shaking());
}

// Follows one ray through two heads and a body to a stop before the fourth unit, with the damage
// rate carried from hit to hit.
TEST(ShotResolutionPenetrating, HeadHitsCompoundTheRateAlongTheRayAndTheDrawsDecideHowFarItGoes) {
    HitRow row(Weapon(2), [](World&, PlayerInfo& info) { info.velkrastDamage = 2.f; });
    CtrPlayerAttack& weapon = row.weapon();
    ASSERT_FLOAT_EQ(weapon.fOriginDmgRate_Head, 2.f);
    weapon.fAddDmgRate = 1.f;
    // A draw equal to the rate still lets the ray go on: 500 passes and 501 stops. The special
    // bullet treats the equal draw the other way.
    weapon.pentrationRate = 500;
    const platform::Vector3 muzzle = row.Muzzle();
    CtrEnermy& first = row.Place(2.f, DmgZoneType::Velkrast);
    CtrEnermy& second = row.Place(4.f, DmgZoneType::Velkrast);
    CtrEnermy& behind = row.Place(6.f, DmgZoneType::Body);
    CtrEnermy& last = row.Place(8.f, DmgZoneType::Body);
    row.random->QueueRangeInt({500, 500, 501});  // on, on, stopped before the last
    weapon.CalculateRaycastHit_Pentration({1.f, 0.f});
    const float damage = weapon.fDamage;
    // The rate starts at 1 and doubles at a head: the first head takes 2, the second takes 4, and
    // the body behind them takes 4 because a body leaves the rate as it is.
    EXPECT_FLOAT_EQ(HitRow::Dealt(first), 2.f * damage);
    EXPECT_FLOAT_EQ(HitRow::Dealt(second), 4.f * damage);
    EXPECT_FLOAT_EQ(HitRow::Dealt(behind), 4.f * damage);
    EXPECT_EQ(HitRow::Dealt(last), 0.f);
    // Three hits used three draws. The third stopped the ray, so the last unit cost none.
    EXPECT_EQ(row.random->pending(), 0u);
    EXPECT_FLOAT_EQ(weapon.fAddDmgRate, 4.f) << "kept for the rest of the fire";
    EXPECT_TRUE(weapon._bHeadHit);
    EXPECT_EQ(row.Live(WeaponCasts::kHitBloodHead).size(), 2u);
    // One tracer stands for the whole ray, however many units it passed.
    const auto trails = row.Trails();
    ASSERT_EQ(trails.size(), 1u);
    EXPECT_NEAR(trails[0].second.x, muzzle.x + kRange, 1e-3f) << "always the full range";
    EXPECT_FALSE(row.Shaking()) << "a rifle does not shake the camera";
}

TEST(ShotResolutionPenetrating, AShieldTakesTheHitAndStopsTheRayAndABareColliderIsSkipped) {
    HitRow row(Weapon(3));
    CtrPlayerAttack& weapon = row.weapon();
    weapon.fAddDmgRate = 1.f;
    // High enough that the queued 0 would carry the ray on, so a stop at the soldier can come just
    // from the shield.
    weapon.pentrationRate = 999;
    CtrEnermy& soldier = row.Place(2.f, DmgZoneType::Shield);
    CtrEnermy& behind = row.Place(4.f, DmgZoneType::Body);
    const float shield = soldier.shieldHealth;
    row.random->QueueRangeInt({0});
    weapon.CalculateRaycastHit_Pentration({1.f, 0.f});
    // The hit takes 1 from the shield, while the soldier's own health stays whole.
    EXPECT_EQ(soldier.shieldHealth, shield - 1.f);
    EXPECT_EQ(HitRow::Dealt(soldier), 0.f);
    EXPECT_EQ(HitRow::Dealt(behind), 0.f) << "the hit after a shield is never reached";
    EXPECT_EQ(row.random->pending(), 1u) << "the shield stop comes before the draw";
    EXPECT_EQ(row.Live(WeaponCasts::kHitSpark).size(), 1u);
    ASSERT_EQ(row.Trails().size(), 1u);
    EXPECT_TRUE(row.Shaking()) << "a sniper's hit shakes the camera";

    // A collider on a zone layer without a zone is content gone wrong: logged and passed.
    PoolingSystem::DestroyAPS(soldier.gameObject());
    platform::GameObject& bare = platform::GameObject::Create("Bare");
    // The layer is what makes the cast pick this collider up. It stands 1 ahead of the muzzle,
    // before the man at 4, and carries no CheckDmgZone.
    bare.layer(WeaponCasts::kLayerBody);
    bare.transform().position({row.Muzzle().x + 1.f, row.Muzzle().y, 0.f});
    bare.AddComponent<platform::BoxCollider2D>().size = {0.2f, 2.f};
    weapon.CalculateRaycastHit_Pentration({1.f, 0.f});
    EXPECT_TRUE(row.capture.Contains(platform::LogLevel::Warning, "\"Bare\" has no damage zone"));
    EXPECT_FLOAT_EQ(HitRow::Dealt(behind), weapon.fDamage);
    // The draw left over from the shield cast is used up by this one.
    EXPECT_EQ(row.random->pending(), 0u);
}

TEST(ShotResolutionPenetrating, ARayMeetsAtMostTwentyColliders) {
    HitRow row(Weapon(2));
    CtrPlayerAttack& weapon = row.weapon();
    weapon.fAddDmgRate = 1.f;
    weapon.pentrationRate = 999;
    std::vector<CtrEnermy*> units;
    // The loop runs up to and including the limit, which gives 21 units. With 0.4 between them
    // they stand from 1 to 9 ahead, all inside the range of 10.
    for (int i = 0; i <= static_cast<int>(platform::Physics2D::kMaxRaycastHits); ++i) {
        units.push_back(&row.Place(1.f + 0.4f * static_cast<float>(i), DmgZoneType::Body));
    }
    // Starts at 1 to queue one draw fewer than there are hits: a draw decides whether the ray goes
    // on to a next hit, and after the last one there is none.
    for (std::size_t i = 1; i < platform::Physics2D::kMaxRaycastHits; ++i) {
        row.random->QueueRangeInt({0});
    }
    weapon.CalculateRaycastHit_Pentration({1.f, 0.f});
    for (std::size_t i = 0; i < platform::Physics2D::kMaxRaycastHits; ++i) {
        EXPECT_FLOAT_EQ(HitRow::Dealt(*units[i]), weapon.fDamage) << i;
    }
    EXPECT_EQ(HitRow::Dealt(*units.back()), 0.f) << "the twenty-first is not seen";
    EXPECT_EQ(row.random->pending(), 0u);
}

TEST(ShotResolutionSpecial, EveryZoneTakesASpecialBulletUnderTheSpecialRateOutsideArcade) {
    HitRow row(Weapon(0));
    CtrPlayerAttack& weapon = row.weapon();
    // The queued draws below are chosen around this rate, so a changed default fails here first
    // and not in a puzzling way further down.
    ASSERT_EQ(weapon.pentrationRate_SpecialBullet, 800);
    CtrEnermy& first = row.Place(2.f, DmgZoneType::Body);
    CtrEnermy& head = row.Place(4.f, DmgZoneType::Velkrast);
    CtrEnermy& last = row.Place(6.f, DmgZoneType::Body);
    row.random->QueueRangeInt({799, 800});  // on below the rate, stopped at it
    weapon.CalculateRaycastHit_SpecialBullet({1.f, 0.f});
    ExpectSpecialHit(first);
    // 799 carries the bullet from the first body to the head, and 800 ends it there, which leaves
    // the last unit whole.
    EXPECT_TRUE(head.bDie) << "a special bullet to the head kills";
    EXPECT_EQ(HitRow::Dealt(last), 0.f);
    EXPECT_TRUE(weapon._bHeadHit);
    EXPECT_EQ(weapon._countVelkrast, 0) << "no arcade score outside arcade";
    EXPECT_EQ(weapon.scoreArcade, 0);
}

// The ray meets one body and three heads. The score of a head depends on how many heads this fire
// has hit and on the combo so far.
TEST(ShotResolutionArcade, HeadHitsScoreByTheFiresCountAndTheComboAndOnlyTheHeadHurts) {
    HitRow row(Weapon(0, BattleMode_Type::ArcadeMode));
    CtrPlayerAttack& weapon = row.weapon();
    CtrEnermy& body = row.Place(1.f, DmgZoneType::Body);
    std::vector<CtrEnermy*> heads;
    for (const float distance : {3.f, 5.f, 7.f}) {
        heads.push_back(&row.Place(distance, DmgZoneType::Velkrast));
    }
    // Four units on the line need three draws to get from the first to the last. The body counts
    // among them although it takes no damage.
    row.random->QueueRangeInt({0, 0, 0});
    weapon.CalculateRaycastHit_SpecialBullet({1.f, 0.f});
    EXPECT_EQ(HitRow::Dealt(body), 0.f) << "a body hit in arcade deals nothing";
    for (const CtrEnermy* head : heads) {
        EXPECT_TRUE(head->bDie);
    }
    EXPECT_EQ(weapon._countVelkrast, 3);
    EXPECT_EQ(weapon.countCombo, 2);
    // In k × c + 1, k is the fire's head count and c the combo before the hit. The second head
    // gives 2 × 1 + 1 = 3 and the third 3 × 2 + 1 = 7, so the total is 11.
    EXPECT_EQ(weapon.scoreArcade, 1 + 3 + 7) << "1 to begin the combo, then k × c + 1";
    std::vector<std::string> points;
    for (platform::GameObject* text : row.Live(CtrPlayerAttack::kScoreText)) {
        points.push_back(text->GetComponent<CtrTextDamageAni>()->textDmg->text());
    }
    // The texts come in pool order, not in the order of the hits, so they are sorted before
    // comparing. Single digits sort the same as text and as numbers.
    std::sort(points.begin(), points.end());
    EXPECT_EQ(points, (std::vector<std::string>{"1", "3", "7"}));

    // Closes the fire: it picks the streak label from the head count, here three, and writes the
    // score and combo to the view.
    weapon.CheckComboHit();
    // The labels hang under the parent of the shake camera, so the positions checked below are
    // local to that object.
    const platform::GameObject& rig = *row.player().shakeCam->gameObject().parent();
    const std::vector<platform::GameObject*> labels = row.Live("text_triplekill");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->parent(), &rig);
    ExpectAt(labels[0]->transform().localPosition(), CtrPlayerAttack::kStreakPosition);
    const ViewPlayer_Arcade& view = *weapon.viewPlayerArcade;
    EXPECT_EQ(view.textScore->text(), "11");
    EXPECT_EQ(view.textCombo->text(), "2");

    // A fire without a head hit breaks the combo; six head hits show the legend banner.
    weapon._bHeadHitArcade = false;
    // Written by hand to reach six without lining up six enemies.
    weapon._countVelkrast = 6;
    weapon.CheckComboHit();
    EXPECT_FALSE(weapon.bStartCombo);
    EXPECT_EQ(weapon.countCombo, 0);
    EXPECT_EQ(view.textCombo->text(), "0");
    const std::vector<platform::GameObject*> banners = row.Live(CtrPlayerAttack::kLegendBanner);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0]->parent(), &rig);
    EXPECT_NEAR(banners[0]->transform().localPosition().x, 0.f, 1e-3f);
    EXPECT_NEAR(banners[0]->transform().localPosition().y, 1.f, 1e-3f);
    EXPECT_TRUE(banners[0]->GetComponent<CtrEffectAnimation>()->bRight);
}

// Runs the same calculation over a table of skills and items, with one battle shared by all the
// cases.
TEST(ShotResolutionHead, TheHeadMultiplierTakesTheItemsAndSkillsOfItsHit) {
    struct Case {
        const char* name;
        std::vector<SkillData> skills;
        // May be empty, in which case the loop skips it.
        std::function<void(HitRow&)> setUp;
        float rate;
    };
    // The base is 2, and a skill that applies multiplies it by one plus its bonus: 0.5 gives 3 and
    // 1 gives 4. For 1202 the first value is the chance, and a draw equal to it misses, as the
    // pair of draws 0 and 0.5 against 0.5 shows. For 1204 the first value is a count that has to
    // be met.
    const std::vector<Case> cases = {
        {"none", {}, {}, 2.f},
        {"compensator",
         {},
         [](HitRow& row) {
             row.player().bBattleItem_Compensator = true;
             row.driver->world().LevelCompensator(2);
         },
         6.f},
        {"1205 held",
         {SkillData(1205, 0.5f, 0.f, 0.f)},
         [](HitRow& row) { row.player().bPressFire = true; },
         3.f},
        {"1205 not held", {SkillData(1205, 0.5f, 0.f, 0.f)}, {}, 2.f},
        {"1202 by chance",
         {SkillData(1202, 0.5f, 1.f, 0.f)},
         [](HitRow& row) { row.random->QueueValue01({0.f}); },
         4.f},
        {"1202 missed",
         {SkillData(1202, 0.5f, 1.f, 0.f)},
         [](HitRow& row) { row.random->QueueValue01({0.5f}); },
         2.f},
        {"1204 alive", {SkillData(1204, 0.f, 0.5f, 0.f)}, {}, 3.f},
        {"1204 too few", {SkillData(1204, 3.f, 0.5f, 0.f)}, {}, 2.f},
        {"1206 open",
         {SkillData(1206, 10.f, 1.f, 0.f)},
         [](HitRow&) { MgrSkill::Instance()->skillDatas.at("1206").bApply = true; },
         4.f},
        {"1206 shut", {SkillData(1206, 10.f, 1.f, 0.f)}, {}, 2.f},
        {"1207 closing", {SkillData(1207, 100000.f, 0.5f, 0.f)}, {}, 3.f},
    };
    HitRow row(Weapon(0), [](World&, PlayerInfo& info) { info.velkrastDamage = 2.f; });
    CtrPlayerAttack& weapon = row.weapon();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The skills and the player's flags outlive a case, so they are reset here. The
        // compensator's level stays at 2 after its case, and clearing the flag is what switches it
        // off.
        MgrSkill::Instance()->skillDatas.clear();
        for (const SkillData& skill : c.skills) {
            // The skill table is keyed by the id as text, the same form in which the case for 1206
            // looks its entry up.
            MgrSkill::Instance()->skillDatas.insert_or_assign(std::to_string(skill.skillID), skill);
        }
        row.player().bBattleItem_Compensator = false;
        row.player().bPressFire = false;
        if (c.setUp) {
            c.setUp(row);
        }
        weapon.bDeathShot = false;
        weapon.SetAddDmgRate_Head();
        EXPECT_FLOAT_EQ(weapon.fAddDmgRate_Head, c.rate);
        // For the two chance cases this shows that the queued draw was really taken.
        EXPECT_EQ(row.random->pending(), 0u);
    }
}

TEST(ShotResolutionHead, TheWindowSkillsCountOnlyOutsideArcade) {
    HitRow row(Weapon(0, BattleMode_Type::ArcadeMode));
    CtrPlayerAttack& weapon = row.weapon();
    MgrSkill::Instance()->skillDatas.insert_or_assign("1206", SkillData(1206, 10.f, 1.f, 0.f));
    MgrSkill::Instance()->skillDatas.insert_or_assign("1207", SkillData(1207, 100000.f, 1.f, 0.f));
    // The flag is open and 1207 has the same first value that lets it act outside arcade, so the
    // unchanged rate below comes from the mode.
    MgrSkill::Instance()->skillDatas.at("1206").bApply = true;
    weapon.SetAddDmgRate_Head();
    EXPECT_FLOAT_EQ(weapon.fAddDmgRate_Head, weapon.fOriginDmgRate_Head);
}

TEST(ShotResolutionHead, ADeathShotComesFirstAndTurnsTheRestOfTheFireIntoSpecialBulletHits) {
    HitRow row(Weapon(0), [](World&, PlayerInfo& info) { info.velkrastDamage = 2.f; });
    CtrPlayerAttack& weapon = row.weapon();
    MgrSkill::Instance()->skillDatas.insert_or_assign("1203", SkillData(1203, 0.5f, 0.f, 0.f));
    MgrSkill::Instance()->skillDatas.insert_or_assign("1202", SkillData(1202, 0.5f, 1.f, 0.f));
    weapon.fAddDmgRate = 1.f;
    // A marker value: if the head rate were worked out for this hit, it would be overwritten.
    weapon.fAddDmgRate_Head = 1.5f;
    CtrEnermy& head = row.Place(2.f, DmgZoneType::Velkrast);
    row.random->QueueValue01({0.f, 0.f});  // 1203 hits; 1202 is never drawn
    weapon.CalculateRaycastHit({1.f, 0.f});
    EXPECT_TRUE(weapon.bDeathShot);
    EXPECT_TRUE(head.bDie) << "the hit itself is a special bullet";
    EXPECT_FLOAT_EQ(weapon.fAddDmgRate_Head, 1.5f) << "kept as it was";
    // Two draws were queued and one is left, so 1203 was asked first and its success ended the
    // calculation.
    EXPECT_EQ(row.random->pending(), 1u);
    // Frees the line, so the next cast meets the new body and nothing in front of it.
    PoolingSystem::DestroyAPS(head.gameObject());
    CtrEnermy& body = row.Place(2.f, DmgZoneType::Body);
    weapon.CalculateRaycastHit({1.f, 0.f});
    // This is the plain cast at a plain body. It deals special damage because bDeathShot is still
    // set from the shot before.
    ExpectSpecialHit(body);
}

TEST(ShotResolutionShot, EachPelletCastsAlongTheFacingWithItsDrawAndShowsAColliderOnce) {
    HitRow row(Weapon(1));
    CtrPlayerAttack& weapon = row.weapon();
    const platform::Vector3 muzzle = row.Muzzle();
    weapon.fAddDmgRate = 1.f;
    weapon.fMoa = 0.2f;
    weapon.bulletPerShot = 3;
    // The draws become the vertical part of the pellets' directions: 0.1 over a range of 10 ends 1
    // unit above the muzzle.
    row.random->QueueRangeFloat({0.1f, -0.1f, 0.f});
    row.player().bRight = false;
    weapon.CheckBulletHit();
    auto trails = row.Trails();
    ASSERT_EQ(trails.size(), 3u);
    std::vector<float> ys;
    for (const auto& trail : trails) {
        EXPECT_NEAR(trail.second.x, muzzle.x - kRange, 1e-3f);
        ys.push_back(trail.second.y - muzzle.y);
    }
    // Tracers come in pool order, so the heights are sorted before they are matched to the draws.
    std::sort(ys.begin(), ys.end());
    EXPECT_NEAR(ys[0], -0.1f * kRange, 1e-3f);
    EXPECT_NEAR(ys[1], 0.f, 1e-3f);
    EXPECT_NEAR(ys[2], 0.1f * kRange, 1e-3f);

    weapon.bulletPerShot = 0;
    weapon.CheckBulletHit();
    EXPECT_TRUE(row.Trails().empty()) << "no pellet, no cast";

    // Two straight pellets on one body: both hurt it, its blood shows once.
    row.player().bRight = true;
    CtrEnermy& unit = row.Place(2.f, DmgZoneType::Body);
    weapon.fMoa = 0.f;
    weapon.bulletPerShot = 2;
    // Several pellets take a draw even when the spread is 0. Without these values queued the count
    // at the end of the test would not hold.
    row.random->QueueRangeFloat({0.f, 0.f});
    weapon.CheckBulletHit();
    // The box is met at 2 - 0.3 = 1.7, so the factor is 1 - 0.17 = 0.83, and two pellets deal 1.66
    // times fDamage.
    const float falloff = 1.f - (2.f - kBodyHalfWidth) / kRange;
    EXPECT_NEAR(HitRow::Dealt(unit), 2.f * falloff * weapon.fDamage, 1e-3f * weapon.fDamage);
    EXPECT_EQ(row.Live(WeaponCasts::kHitBlood).size(), 1u);
    EXPECT_EQ(row.Trails().size(), 2u);
    row.random->QueueRangeFloat({0.f, 0.f});
    weapon.CheckBulletHit();
    EXPECT_EQ(row.Live(WeaponCasts::kHitBlood).size(), 2u) << "the next shot shows it again";
    // Called for its side effect: it finishes the tracers still on show.
    row.Trails();

    // One pellet without spread takes no draw.
    weapon.bulletPerShot = 1;
    row.random->QueueRangeFloat({0.5f});
    weapon.CheckBulletHit();
    // The queued 0.5 is still there, which also shows that the earlier pellets used up all of
    // theirs.
    EXPECT_EQ(row.random->pending(), 1u);
}

TEST(ShotResolutionShot, APelletKeepsTheBulletModeTheFireStartedWith) {
    HitRow row(Weapon(0));
    CtrPlayerAttack& weapon = row.weapon();
    CtrEnermy& unit = row.Place(2.f, DmgZoneType::Body);
    row.player().bSpecialBulletMode = true;
    weapon.Fire();
    // One frame lets the fire begin with the special mode on. The flag is cleared before the
    // pellet is cast, so the hit below depends on the mode the fire kept.
    row.driver->Run(1);
    row.player().bSpecialBulletMode = false;
    ASSERT_TRUE(
        row.driver->RunUntil([&] { return !row.Live(CtrPlayerAttack::kBulletTrail).empty(); }, kSecond));
    ExpectSpecialHit(unit);
}

TEST(ShotResolutionCombo, AFireThatHitAHeadPlaysTheHeadHitSoundInEveryMode) {
    for (const BattleMode_Type mode : {BattleMode_Type::SearchMode, BattleMode_Type::ArcadeMode}) {
        HitRow row(Weapon(0, mode));
        CtrPlayerAttack& weapon = row.weapon();
        weapon._bHeadHit = false;
        weapon.CheckComboHit();
        // Advances one frame, so that a sound asked for by the check can reach the driver's log.
        row.driver->Step();
        EXPECT_TRUE(row.driver->Lines("sound play_common_sfx_velkrast").empty());
        weapon._bHeadHit = true;
        weapon.CheckComboHit();
        row.driver->Step();
        EXPECT_EQ(row.driver->Lines("sound play_common_sfx_velkrast").size(), 1u);
    }
}

TEST(ShotResolutionContent, TheBattleCarriesEveryTemplateTheShotsShow) {
    // Arcade mode is used because its streak labels and banner join the pool there.
    HitRow row(Weapon(0, BattleMode_Type::ArcadeMode));
    for (const char* name : {WeaponCasts::kHitSpark, WeaponCasts::kHitBlood, WeaponCasts::kHitBloodHead,
                             CtrPlayerAttack::kBulletTrail, CtrPlayerAttack::kScoreText,
                             CtrPlayerAttack::kLegendBanner, "text_doublekill"}) {
        EXPECT_TRUE(row.Registered(name)) << name;
        // Being registered is not enough: no copy may be on show before a shot is fired.
        EXPECT_FALSE(row.Live(name).size() > 0) << name;
    }
    // The capture has been running since before the load, so errors raised while the battle was
    // built count as well.
    EXPECT_TRUE(row.capture.Texts(platform::LogLevel::Error).empty())
        << (row.capture.Texts(platform::LogLevel::Error).empty()
                ? ""
                : row.capture.Texts(platform::LogLevel::Error)[0]);
}

}  // namespace
}  // namespace campz::test
