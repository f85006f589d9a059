/*
 * Builds the raid scene in code: Register hands the templates and the scene's builder to the
 * engine, and Build then creates the objects and wires them together. Objects that are copied at
 * run time, such as survivors, map pieces and enemies, are named in Build by template path, so
 * each path has to be registered as well. The manager made in Build is the link between the parts:
 * the add button, the formation points and the exit all refer to it. The constants at the top hold
 * the layout.
 */
#include "battle/raid/RaidScene.h"

#include <string>
#include <utility>

#include "battle/content/EnermyContent.h"
#include "battle/player/CtrPlayerAttack.h"
#include "battle/player/WeaponCasts.h"
#include "battle/pool/PoolingSystem.h"
#include "battle/raid/CtrMap_Raid.h"
#include "battle/raid/CtrPlayerAttack_Raid.h"
#include "battle/raid/CtrPlayer_Raid.h"
#include "battle/raid/CtrRaid.h"
#include "battle/raid/MgrPlayerRaid.h"
#include "battle/raid/RaidExit.h"
#include "battle/raid/RaidTargets.h"
#include "battle/scenes/BattleScenes.h"
#include "battle/scenes/SurvivorContent.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavAgent2D.h"
#include "platform/navigation/WalkableArea2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

constexpr const char* kMapPiecePrefix = "Raid/map_raid_";
constexpr platform::Vector2 kGround{24.f, 6.f};
// Local to the squad manager's object, as are the formation points, so moving that object moves
// the rear and the formation together.
constexpr platform::Vector3 kRearPoint{-9.f, -1.f, 0.f};
// Two ranks of three, the front one first.
constexpr platform::Vector3 kFormation[RaidScene::kFormationPoints] = {
    {-2.f, 0.f, 0.f},  {-2.f, -1.5f, 0.f},  {-2.f, 1.5f, 0.f},
    {-3.5f, 0.f, 0.f}, {-3.5f, -1.5f, 0.f}, {-3.5f, 1.5f, 0.f}};
constexpr platform::Vector3 kEnemyPlaces[] = {{5.f, -0.5f, 0.f}, {6.f, 1.f, 0.f}, {7.f, -2.f, 0.f}};
constexpr int32_t kCanvasOrder = 10;

std::string MapPiecePath(int index) {
    return kMapPiecePrefix + std::to_string(index);
}

platform::GameObject& Child(const char* name, platform::GameObject& parent, platform::Vector3 local = {}) {
    platform::GameObject& child = platform::GameObject::Create(name, &parent);
    child.transform().localPosition(local);
    return child;
}

// Child 0 the lower body, child 1 the weapon's two sounds, child 2 the upper body with the muzzle.
void BuildSurvivor(platform::GameObject& root) {
    CtrPlayer_Raid& survivor = root.AddComponent<CtrPlayer_Raid>();
    CtrPlayerAttack_Raid& weapon = root.AddComponent<CtrPlayerAttack_Raid>();
    root.AddComponent<platform::NavAgent2D>();
    // Children take their index from the order in which they are made. This build, the sounds and
    // the upper body must stay in this order to keep places 0, 1 and 2.
    survivor.skeletonLower =
        SurvivorContent::BuildSkeleton("Skeleton_Lower", SurvivorContent::kLowerBody, root, {});
    SurvivorContent::BuildWeaponSounds(root);
    platform::SkeletonAnimation& upper = SurvivorContent::BuildSkeleton(
        "Skeleton_Upper", SurvivorContent::kUpperBody, root, survivor.rightPosition);
    survivor.skeletonUpper = upper;
    // The muzzle hangs under the upper body and not under the root, so it follows that skeleton's
    // object, and the shot effects below follow the muzzle.
    platform::GameObject& muzzle = Child("PosFire", upper.gameObject(), {0.7f, 0.9f, 0.f});
    weapon.posFire = muzzle;
    // One effect for each weapon type, added in type order, so the place in objShotEffects equals
    // the type. Each starts switched off.
    for (int type = 0; type < CtrPlayerAttack::kWeaponTypes; ++type) {
        platform::GameObject& effect = Child(("ShotEffect_" + std::to_string(type)).c_str(), muzzle);
        effect.SetActive(false);
        weapon.objShotEffects.emplace_back(effect);
    }
    // The mask joins the head, body and shield layers; a layer left out here is not part of what
    // the weapon looks for.
    weapon.layerMask = platform::LayerMask::Of(WeaponCasts::kLayerHead) |
                       platform::LayerMask::Of(WeaponCasts::kLayerBody) |
                       platform::LayerMask::Of(WeaponCasts::kLayerShield);
}

void BuildMapPiece(platform::GameObject& root) {
    root.AddComponent<platform::SpriteRenderer>();
}

void BuildAddControl(MgrPlayerRaid& squad) {
    platform::GameObject& canvas = platform::GameObject::Create("Canvas_Raid");
    canvas.AddComponent<platform::Canvas>().sortingOrder(kCanvasOrder);
    platform::GameObject& add = Child("Button_AddPlayer", canvas);
    add.AddComponent<platform::Image>();
    // The listener holds a Ref and looks it up on each click, so a click after the manager is gone
    // does nothing instead of reaching a dead object.
    add.AddComponent<platform::Button>().onClick.AddListener([owner = platform::Ref<MgrPlayerRaid>(squad)] {
        if (MgrPlayerRaid* live = owner.get()) {
            live->ClickAddPlayer();
        }
    });
}

}  // namespace

void RaidScene::Register(platform::Engine& engine) {
    RegisterTemplates(engine.templates());
    engine.sceneRegistry().Register(std::string(kRaidScene), &Build);
}

void RaidScene::RegisterTemplates(platform::TemplateRegistry& templates) {
    // The raid builds on the battle scenes' templates, so those are registered along with its own
    // two kinds.
    BattleScenes::RegisterTemplates(templates);
    templates.RegisterMissing(kSurvivorTemplate, &BuildSurvivor);
    for (int i = 0; i < kMapPieces; ++i) {
        templates.RegisterMissing(MapPiecePath(i), &BuildMapPiece);
    }
}

void RaidScene::Build(platform::Scene& /*scene*/) {
    platform::GameObject::Create("CtrRaid").AddComponent<CtrRaid>();
    CtrMap_Raid& map = platform::GameObject::Create("CtrMap_Raid").AddComponent<CtrMap_Raid>();
    // Uses the same count and the same MapPiecePath as RegisterTemplates, so the names agree: with
    // two pieces, "Raid/map_raid_0" and "Raid/map_raid_1".
    for (int i = 0; i < kMapPieces; ++i) {
        map.mapPieceTemplates.push_back(platform::TemplateRef{MapPiecePath(i)});
    }
    platform::GameObject::Create("Ground").AddComponent<platform::WalkableArea2D>().size = kGround;

    PoolingSystem& pool = platform::GameObject::Create("PoolingSystem").AddComponent<PoolingSystem>();
    for (platform::TemplateRef& item : SurvivorContent::PoolTemplates()) {
        pool.poolingItems.push_back({std::move(item), 0});
    }
    for (platform::TemplateRef& item : EnermyContent::PooledTemplates()) {
        pool.poolingItems.push_back({std::move(item), 0});
    }
    // The standing enemy gets a pool entry of its own because RaidTargets takes its enemies from
    // the pool.
    pool.poolingItems.push_back(
        {platform::TemplateRef{std::string(EnermyContent::kEnermyPrefix) + kStandingEnemy}, 0});

    platform::GameObject& squadRoot = platform::GameObject::Create("MgrPlayerRaid");
    MgrPlayerRaid& squad = squadRoot.AddComponent<MgrPlayerRaid>();
    squad.templatePlayer = platform::TemplateRef{kSurvivorTemplate};
    platform::GameObject& rear = Child("BackPos", squadRoot, kRearPoint);
    squad.tfBackPos = rear;
    // SendNext takes the points from the front of tfPos, so this order is the order of filling:
    // the first three survivors form the front rank and the fourth stands in the middle of the
    // second.
    for (int i = 0; i < kFormationPoints; ++i) {
        squad.tfPos.emplace_back(Child(("Pos_" + std::to_string(i)).c_str(), squadRoot, kFormation[i]));
    }
    BuildAddControl(squad);

    RaidTargets& targets = platform::GameObject::Create("RaidTargets").AddComponent<RaidTargets>();
    // These fields have to be set before RaidTargets::Start, which reads them once; places added
    // later get no enemy.
    targets.enemy = kStandingEnemy;
    targets.enemyId = kStandingEnemyId;
    targets.places.assign(std::begin(kEnemyPlaces), std::end(kEnemyPlaces));
    // Without the squad set, SquadHome stays false and the back key is the one way out.
    platform::GameObject::Create("RaidExit").AddComponent<RaidExit>().squad = squad;
}
