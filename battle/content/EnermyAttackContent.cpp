/*
 * Builds the attack areas, the sounds and the ground explosion of the enemies' templates in code.
 * BuildAttacks and BuildSounds look the template's name up in one table, and the row found decides
 * which parts are added. The attack parts share a single CtrEnermyAttack on the root, made before
 * them because their damage zones point back to it. Clip lengths are registered ahead of the parts
 * that use the skeleton data. A new kind of enemy therefore starts with a row in the table, and a
 * new area with a flag and a builder.
 */
#include "battle/content/EnermyAttackContent.h"

#include <array>
#include <string>
#include <vector>

#include "battle/effects/CtrEffect.h"
#include "battle/enemy/CtrEnermyAttack.h"
#include "battle/enemy/CtrEnermySound.h"
#include "battle/enemy/attack/CheckPlayerDmgZone.h"
#include "game_state/resources/ResourcePool.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationContent.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"

namespace {

// The areas of one kind. A melee reach of 0 means no melee; the reach is the attack row's range less the
// survivor's radius, so the blow lands while the survivor stays within the range.
struct EnermyAttacks {
    // Compared whole with the template's name, so a different space or capital misses the row.
    std::string_view name;
    float meleeReach;
    bool throwArea;
    bool jumpArea;
    bool dashArea;
    bool bombArea;
    // Adds a component alone: a mine drop gets no area object or trigger here.
    bool mineDrop;
    // The big ones end their blows and runs with a finishing sound.
    bool finishSound;
};

constexpr float kSurvivorRadius = 0.3f;
constexpr float kMeleeHeight = 1.f;
constexpr float kDashRadius = 0.6f;
constexpr float kThrowRadius = 0.8f;
constexpr float kJumpRadius = 1.2f;
constexpr float kBombRadius = 1.5f;
constexpr float kExplosionSeconds = 1.f;

// The values follow the field order: reach, throw, jump, dash, bomb, mine, finish. The bear's row
// thus reads as a reach of 2.5 - 0.3 = 2.2, a dash, a mine drop and the finishing sound. Keep the
// array's size equal to the number of rows: too small does not compile, too large adds rows with
// an empty name and no attacks. The first row doubles as the fallback of AttacksOf.
constexpr std::array<EnermyAttacks, 21> kAttacks{{
    {"Enermy 00_00 Man", 1.3f - kSurvivorRadius, false, false, false, false, false, false},
    {"Enermy 00_01 Girl", 1.3f - kSurvivorRadius, false, false, false, false, false, false},
    {"Enermy 00_02 Dog", 1.3f - kSurvivorRadius, false, false, false, false, false, false},
    {"Enermy 00_03 Baby", 1.35f - kSurvivorRadius, false, false, false, false, false, false},
    {"Enermy 00_04 Lady", 1.35f - kSurvivorRadius, false, false, false, false, false, false},
    {"Enermy 00_05 Half", 1.3f - kSurvivorRadius, false, false, false, false, false, false},
    {"Enermy 00_06 Leeches", 1.3f - kSurvivorRadius, false, false, false, false, false, false},
    {"Enermy 00_07 Parasite", 1.4f - kSurvivorRadius, false, false, false, false, false, false},
    {"Enermy 00_08 Crow", 1.4f - kSurvivorRadius, false, false, false, false, false, false},
    {"Enermy 00_09 Fireman", 1.9f - kSurvivorRadius, false, false, false, false, false, false},
    {"Enermy 00_10 Radiation", 2.7f - kSurvivorRadius, false, false, false, false, false, false},
    {"Enermy 00_11 Horse", 2.2f - kSurvivorRadius, false, false, false, false, false, false},
    {"Enermy 00_12 Clown", 2.3f - kSurvivorRadius, false, false, false, false, false, false},
    {"Enermy 00_13 TwoHead", 2.1f - kSurvivorRadius, false, false, false, false, false, false},
    {"Enermy 00_99 Fly", 1.3f - kSurvivorRadius, false, false, false, false, false, false},
    {"Enermy 01_00 Doctor", 1.3f - kSurvivorRadius, true, false, false, false, false, false},
    {"Enermy 02_00 Gorilla", 2.3f - kSurvivorRadius, false, true, false, false, false, true},
    {"Enermy 03_00 Rugby", 1.35f - kSurvivorRadius, false, false, true, false, false, true},
    {"Enermy 03_01 Bear", 2.5f - kSurvivorRadius, false, false, true, false, true, true},
    {"Enermy 04_00 Worker", 0.f, false, false, false, true, false, false},
    {"Enermy 05_00 Soldier", 1.5f - kSurvivorRadius, false, false, false, false, false, false},
}};

// Skeleton data of the areas and the lengths of their animations.
constexpr const char* kAimData = "Area_Aim";
constexpr const char* kThrowBlowData = "Area_Doctor_Throw";
constexpr const char* kBottleData = "Zombie_Doctor_Bottle";
constexpr const char* kJumpBlowData = "Area_Gorilla_Jump";
constexpr const char* kGorillaSecondData = "Area_Gorilla_Eff2";
constexpr const char* kBombBlowData = "Area_Worker_Bomb";

// One clip length, keyed by data and animation together: the default blow appears under three
// skeletons with 0.5, 0.6 and 0.7 s, so the animation's name alone would not tell them apart.
struct AreaAnimation {
    const char* data;
    const char* animation;
    float seconds;
};

constexpr std::array<AreaAnimation, 8> kAnimations{{
    {kAimData, "Area2_In", 0.3f},
    {kAimData, "Area2_Idle", 1.f},
    {kAimData, "Bomb", 1.8f},
    {kThrowBlowData, AttackArea::kDefaultBlow, 0.5f},
    {kBottleData, ThrowAttackArea::kThrowAnimation, 1.f},
    {kJumpBlowData, AttackArea::kDefaultBlow, 0.6f},
    {kGorillaSecondData, "Z_Gorilla_Attack_Eff2", 0.5f},
    {kBombBlowData, AttackArea::kDefaultBlow, 0.7f},
}};

// The same clips for every kind; each part draws its own.
const std::vector<platform::AudioClip>& Groans() {
    // Made on the first call and kept, so later enemies reuse the list.
    static const std::vector<platform::AudioClip> clips{
        {"zombie_default_01", 2.f}, {"zombie_default_02", 1.6f}, {"zombie_default_03", 2.4f}};
    return clips;
}

const std::vector<platform::AudioClip>& Roars() {
    static const std::vector<platform::AudioClip> clips{{"zombie_attack_01", 1.f},
                                                        {"zombie_attack_02", 1.2f}};
    return clips;
}

const platform::AudioClip kJumpStart{"zombie_jump_start", 0.5f};
const platform::AudioClip kJumpEnd{"zombie_jump_end", 0.8f};
const platform::AudioClip kFinish{"zombie_attack_finish", 0.6f};

// The row of a template, by a plain search. An unknown name gets the first row, which means a
// melee reach of 1.0 and nothing else, so a misspelt name shows up as a plain melee enemy and not
// as an error. The reference points into the constant table and stays valid for the whole run.
const EnermyAttacks& AttacksOf(std::string_view name) {
    for (const EnermyAttacks& attacks : kAttacks) {
        if (attacks.name == name) {
            return attacks;
        }
    }
    return kAttacks[0];
}

void RegisterAnimations() {
    platform::AnimationContent& content = platform::Engine::Current().System<platform::AnimationContent>();
    for (const AreaAnimation& entry : kAnimations) {
        // BuildAttacks comes here for each template it builds; the check leaves lengths that are
        // already registered as they are.
        if (!content.Find(entry.animation, entry.data)) {
            content.Register(entry.animation, entry.seconds, entry.data);
        }
    }
}

platform::GameObject& Child(const char* name, platform::GameObject& parent) {
    return platform::GameObject::Create(name, &parent);
}

// A child object with a skeleton on it. Only the data is set; the animation to play is left to
// whoever drives the area.
platform::SkeletonAnimation& Skeleton(const char* name, platform::GameObject& parent, const char* data) {
    platform::GameObject& object = Child(name, parent);
    platform::SkeletonAnimation& skeleton = object.AddComponent<platform::SkeletonAnimation>();
    skeleton.skeletonDataName = data;
    return skeleton;
}

// Puts a trigger shape and its damage zone on the same object and ties the zone to the enemy's
// attack. The shape is returned unsized, so each caller has to set its size or radius.
template <class Shape>
Shape& DamageTrigger(platform::GameObject& area, CtrEnermyAttack& attack) {
    Shape& shape = area.AddComponent<Shape>();
    shape.isTrigger = true;
    CheckPlayerDmgZone& zone = area.AddComponent<CheckPlayerDmgZone>();
    zone.type = PlayerDmgZoneType::Once;
    zone.ctrEnermyAttack = attack;
    return shape;
}

// Returned so that a caller can also switch the circle off, as the throw and the bomb do.
platform::CircleCollider2D& CircleTrigger(platform::GameObject& area, CtrEnermyAttack& attack, float radius) {
    platform::CircleCollider2D& circle = DamageTrigger<platform::CircleCollider2D>(area, attack);
    circle.radius = radius;
    return circle;
}

// An area with its aim marker at child 0 and its blow at child 1, hidden until its attack shows it.
platform::GameObject& MarkedArea(const char* name, platform::GameObject& root, const char* blowData) {
    platform::GameObject& area = Child(name, root);
    // The order of these two calls fixes the child indices; anything more has to be added after
    // them.
    Skeleton("Aim", area, kAimData);
    // Hidden on its own as well as through the area, so that showing the area brings up the marker
    // without the blow.
    Skeleton("Blow", area, blowData).gameObject().SetActive(false);
    area.SetActive(false);
    return area;
}

void BuildMelee(platform::GameObject& root, CtrEnermyAttack& attack, const EnermyAttacks& kind) {
    platform::GameObject& area = Child("Area_Melee", root);
    platform::BoxCollider2D& box = DamageTrigger<platform::BoxCollider2D>(area, attack);
    // The reach is a half width, as the box is centred on the area: a range of 1.3 gives a reach
    // of 1.0 and a box 2.0 wide, reaching equally far to both sides.
    box.size = {2.f * kind.meleeReach, kMeleeHeight};
    AttackData_Melee& melee = root.AddComponent<AttackData_Melee>();
    melee.transformArea = area;
    melee.bFinishSound = kind.finishSound;
}

// The thrown attack: a marked landing area, a starting point for the hand and the bottle that
// flies between them.
void BuildThrow(platform::GameObject& root, CtrEnermyAttack& attack) {
    platform::GameObject& area = MarkedArea("Area_Throw", root, kThrowBlowData);
    // Off until the blow lands: the marker shows long before.
    CircleTrigger(area, attack, kThrowRadius).enabled(false);
    // The hand and the bottle hang on the root and not on the area, so they do not depend on the
    // area being shown.
    platform::GameObject& hand = Child("ThrowStart", root);
    hand.transform().localPosition({0.4f, 1.2f, 0.f});
    platform::SkeletonAnimation& bottle = Skeleton("ThrowObject", root, kBottleData);
    bottle.gameObject().SetActive(false);
    AttackData_StandOff_01& thrower = root.AddComponent<AttackData_StandOff_01>();
    thrower.transformArea = area;
    thrower.transformStartPos = hand;
    thrower.transformThrowObject = bottle.gameObject();
}

void BuildJump(platform::GameObject& root, CtrEnermyAttack& attack) {
    platform::GameObject& area = MarkedArea("Area_Jump", root, kJumpBlowData);
    // Unlike the throw's and the bomb's circles this one is left enabled; only the area object
    // around it is hidden.
    CircleTrigger(area, attack, kJumpRadius);
    root.AddComponent<AttackData_Jump>().transformArea = area;
    // The gorilla's second stand-off area, with no thrown object and its second blow.
    platform::GameObject& second = MarkedArea("Area_StandOff02", root, kJumpBlowData);
    AttackData_StandOff_02& standOff = root.AddComponent<AttackData_StandOff_02>();
    standOff.transformArea = second;
    // Added after MarkedArea has made its two children, so it becomes child 2 and leaves the
    // marker at 0 and the usual blow at 1.
    platform::SkeletonAnimation& blow = Skeleton("Blow_Type01", second, kGorillaSecondData);
    blow.gameObject().SetActive(false);
    standOff.aniArea_Damage_Type01 = blow;
}

// A run has no aim marker or blow picture, so its area is a bare child with a circle, and it is
// not hidden here.
void BuildDash(platform::GameObject& root, CtrEnermyAttack& attack, const EnermyAttacks& kind) {
    platform::GameObject& area = Child("Area_Dash", root);
    CircleTrigger(area, attack, kDashRadius);
    AttackData_Dash& dash = root.AddComponent<AttackData_Dash>();
    dash.transformArea = area;
    dash.bFinishSound = kind.finishSound;
}

void BuildBomb(platform::GameObject& root, CtrEnermyAttack& attack) {
    platform::GameObject& area = MarkedArea("Area_Bomb", root, kBombBlowData);
    // Off through the fuse; the blast switches it on.
    CircleTrigger(area, attack, kBombRadius).enabled(false);
    root.AddComponent<AttackData_SelfBomb_01>().transformArea = area;
}

// Each clip gets an object and a source of its own, so the special sounds do not take over the
// source on the root.
platform::AudioSource& SourceOf(const char* name, platform::GameObject& parent,
                                const platform::AudioClip& clip) {
    platform::AudioSource& source = Child(name, parent).AddComponent<platform::AudioSource>();
    source.clip(clip);
    return source;
}

}  // namespace

void EnermyAttackContent::RegisterTemplates(platform::TemplateRegistry& templates) {
    // The key is the pool's effect prefix followed by the explosion's name; RegisterMissing leaves
    // a template already under that key in place.
    templates.RegisterMissing(std::string(ResourcePool::kEffectPrefix) + std::string(kExplosion),
                              &BuildGroundExplosion);
}

// Adds the attacks of one kind to its root. The flags are tested one by one, not as alternatives,
// so a kind can have several: the gorilla gets the melee box and both jump areas, the bear melee,
// dash and mine.
void EnermyAttackContent::BuildAttacks(platform::GameObject& root, std::string_view templateName) {
    RegisterAnimations();
    const EnermyAttacks& kind = AttacksOf(templateName);
    CtrEnermyAttack& attack = root.AddComponent<CtrEnermyAttack>();
    // The worker's reach of 0 skips the melee box and leaves it the bomb alone; a box of no width
    // would be pointless.
    if (kind.meleeReach > 0.f) {
        BuildMelee(root, attack, kind);
    }
    if (kind.throwArea) {
        BuildThrow(root, attack);
    }
    if (kind.jumpArea) {
        BuildJump(root, attack);
    }
    if (kind.dashArea) {
        BuildDash(root, attack, kind);
    }
    if (kind.bombArea) {
        BuildBomb(root, attack);
    }
    if (kind.mineDrop) {
        root.AddComponent<AttackData_Mine>();
    }
}

// Adds the voice of one kind. Groans and roars are given to all kinds, while the jump and finish
// sources exist only where the row asks for them: the gorilla has all three, the rugby player and
// the bear just the finish. Code that plays these must allow for an unset source.
void EnermyAttackContent::BuildSounds(platform::GameObject& root, std::string_view templateName) {
    const EnermyAttacks& kind = AttacksOf(templateName);
    CtrEnermySound& sound = root.AddComponent<CtrEnermySound>();
    sound.defaultSounds = Groans();
    sound.AttackSounds = Roars();
    sound.myAS = root.AddComponent<platform::AudioSource>();
    platform::GameObject& sources = Child("Sounds", root);
    if (kind.jumpArea) {
        sound.jumpStartSound = SourceOf("JumpStart", sources, kJumpStart);
        sound.jumpEndSound = SourceOf("JumpEnd", sources, kJumpEnd);
    }
    if (kind.finishSound) {
        sound.finishSound = SourceOf("Finish", sources, kFinish);
    }
}

// One particle system of 1 s on the root, listed with the CtrEffect beside it so that the effect
// knows which particles are its own.
void EnermyAttackContent::BuildGroundExplosion(platform::GameObject& root) {
    platform::ParticleSystem& particles = root.AddComponent<platform::ParticleSystem>();
    particles.duration = kExplosionSeconds;
    root.AddComponent<CtrEffect>().arrayParticle.emplace_back(particles);
}
