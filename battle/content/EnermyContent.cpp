/*
 * Builds the object trees of the enemy kinds, the damage numbers and the streak banners, and
 * registers a builder for each under its template path. One table, kShapes, feeds the
 * registration, the list of enemy paths and the zone sizes, so a kind added there reaches all
 * three. BuildEnermy assembles the skin, health bar, unit and damage zones in a fixed order, adds
 * extra parts for three kinds by name, and hands the root to EnermyAttackContent last. Paths are
 * joined from the same prefixes when registering and when listing, and the two must stay equal for
 * a listed template to be found.
 */
#include "battle/content/EnermyContent.h"

#include <array>

#include "battle/content/DropItemContent.h"
#include "battle/content/EnermyAttackContent.h"
#include "battle/effects/CtrTextDamage.h"
#include "battle/effects/CtrTextDamageAni.h"
#include "battle/effects/CtrTextEffectUI.h"
#include "battle/enemy/ChangeEnermyData.h"
#include "battle/enemy/CheckDmgZone.h"
#include "battle/enemy/CtrEnermy.h"
#include "battle/enemy/CtrEnermyAnim.h"
#include "battle/enemy/CtrEnermyDefence.h"
#include "battle/enemy/CtrHitZone.h"
#include "game_state/resources/ResourcePool.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavAgent2D.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Text.h"

namespace {

// The zones of one kind: a head circle and a body box, in the unit's local units.
struct EnermyShape {
    // Serves as the end of the template path, as the skeleton data name and as the key for
    // ShapeOf.
    std::string_view name;
    float headRadius;
    // Height of the head circle's centre above the root; the health bar is placed from it too.
    float headY;
    float bodyWidth;
    // The Body object sits at half this height, so a box centred on it reaches from the root's
    // origin up to bodyHeight.
    float bodyHeight;
};

// The first row is also ShapeOf's fallback, so moving it changes what an unknown name gets. The
// size is written out: with a row too few, an entry with an empty name and zero sizes would still
// be registered, and a row too many does not compile.
constexpr std::array<EnermyShape, 21> kShapes{{
    {"Enermy 00_00 Man", 0.22f, 1.45f, 0.6f, 1.2f},       {"Enermy 00_01 Girl", 0.2f, 1.35f, 0.55f, 1.1f},
    {"Enermy 00_02 Dog", 0.2f, 0.7f, 1.f, 0.6f},          {"Enermy 00_03 Baby", 0.18f, 0.6f, 0.45f, 0.5f},
    {"Enermy 00_04 Lady", 0.2f, 1.4f, 0.55f, 1.15f},      {"Enermy 00_05 Half", 0.22f, 0.6f, 0.7f, 0.5f},
    {"Enermy 00_06 Leeches", 0.2f, 0.5f, 0.9f, 0.45f},    {"Enermy 00_07 Parasite", 0.22f, 1.4f, 0.6f, 1.2f},
    {"Enermy 00_08 Crow", 0.15f, 1.6f, 0.5f, 0.4f},       {"Enermy 00_09 Fireman", 0.24f, 1.5f, 0.7f, 1.25f},
    {"Enermy 00_10 Radiation", 0.24f, 1.5f, 0.7f, 1.25f}, {"Enermy 00_11 Horse", 0.25f, 1.3f, 1.3f, 1.f},
    {"Enermy 00_12 Clown", 0.22f, 1.45f, 0.6f, 1.2f},     {"Enermy 00_13 TwoHead", 0.3f, 1.5f, 0.75f, 1.25f},
    {"Enermy 00_99 Fly", 0.15f, 1.2f, 0.45f, 0.4f},       {"Enermy 01_00 Doctor", 0.22f, 1.5f, 0.6f, 1.25f},
    {"Enermy 02_00 Gorilla", 0.3f, 1.7f, 1.1f, 1.5f},     {"Enermy 03_00 Rugby", 0.26f, 1.6f, 0.8f, 1.35f},
    {"Enermy 03_01 Bear", 0.32f, 1.6f, 1.3f, 1.3f},       {"Enermy 04_00 Worker", 0.24f, 1.5f, 0.7f, 1.25f},
    {"Enermy 05_00 Soldier", 0.22f, 1.5f, 0.65f, 1.25f},
}};

// These three are compared with the whole template name, so they must match their kShapes rows
// exactly; a mismatch raises no error, the kind just loses its shield, second form or walk sound.
constexpr std::string_view kSoldier = "Enermy 05_00 Soldier";
constexpr std::string_view kFly = "Enermy 00_99 Fly";
constexpr std::string_view kBear = "Enermy 03_01 Bear";
constexpr std::array<std::string_view, 4> kStreaks{"text_doublekill", "text_triplekill", "text_quadrakill",
                                                   "text_pentakill"};

// Linear search by exact name. An unknown name gets the first row instead of an error, and the
// reference stays valid because the table is static.
const EnermyShape& ShapeOf(std::string_view name) {
    for (const EnermyShape& shape : kShapes) {
        if (shape.name == name) {
            return shape;
        }
    }
    return kShapes[0];
}

// Children are made in call order, and the enemy layout depends on it: the skin has to come first
// under the root and the health bar second.
platform::GameObject& Child(const char* name, platform::GameObject& parent, platform::Vector3 local = {}) {
    platform::GameObject& child = platform::GameObject::Create(name, &parent);
    child.transform().localPosition(local);
    return child;
}

// Makes the collider a trigger, so it reports overlaps without pushing bodies, and links the zone
// back to its unit. It does not enter the object in CtrHitZone; the caller does that.
CheckDmgZone& AddZone(platform::GameObject& object, CtrEnermy& unit, DmgZoneType type,
                      platform::Collider2D& collider) {
    collider.isTrigger = true;
    CheckDmgZone& zone = object.AddComponent<CheckDmgZone>();
    zone.ctrEnermy = unit;
    zone.type = type;
    zone.thisCollider = collider;
    return zone;
}

// The shield in front of the soldier: three pieces, two flash frames, and the shield zone.
void BuildShield(platform::GameObject& root, CtrEnermy& unit, CtrHitZone& zones, const EnermyShape& shape) {
    // Held 0.45 along local x and centred on the body's height: for the soldier's 1.25 that is y
    // 0.625.
    platform::GameObject& shield = Child("Shield", root, {0.45f, shape.bodyHeight * 0.5f, 0.f});
    shield.layer(EnermyContent::kLayerShield);
    // The order fixes the child indices: 0 to 2 are the pieces, 3 and 4 the flash frames.
    for (const char* name : {"Piece00", "Piece01", "Piece02", "Hit00", "Hit01"}) {
        Child(name, shield, {0.f, 0.f, -0.01f}).AddComponent<platform::SpriteRenderer>();
    }
    platform::BoxCollider2D& box = shield.AddComponent<platform::BoxCollider2D>();
    box.size = {0.3f, shape.bodyHeight};
    AddZone(shield, unit, DmgZoneType::Shield, box);
    // Appends to the list, so it has to run after BuildEnermy has assigned head and body.
    zones.arrayHitZone.emplace_back(shield);
    root.AddComponent<CtrEnermyDefence>().objShieldZone = shield;
}

// The label is taken by reference, so the new Text lands directly in the component's own field.
void BuildTextLabel(platform::GameObject& parent, const char* name, platform::Ref<platform::Text>& label) {
    label = Child(name, parent).AddComponent<platform::Text>();
}

}  // namespace

void EnermyContent::RegisterTemplates(platform::TemplateRegistry& templates) {
    for (const EnermyShape& shape : kShapes) {
        // The builder captures its own string, so it does not depend on this loop's variables when
        // it runs later.
        const std::string name(shape.name);
        templates.RegisterMissing(std::string(kEnermyPrefix) + name,
                                  [name](platform::GameObject& root) { BuildEnermy(root, name); });
    }
    templates.RegisterMissing(std::string(ResourcePool::kEffectPrefix) + "text_dmg", &BuildTextDamage);
    // Both heads share one builder; only the path differs.
    for (const char* head : {"text_critical", "text_velkrast"}) {
        templates.RegisterMissing(std::string(ResourcePool::kEffectPrefix) + head, &BuildTextDamageAni);
    }
    for (std::string_view streak : kStreaks) {
        templates.RegisterMissing(std::string(ResourcePool::kEffectPrefix) + std::string(streak),
                                  &BuildTextEffect);
    }
    EnermyAttackContent::RegisterTemplates(templates);
}

std::vector<platform::TemplateRef> EnermyContent::EnermyTemplates() {
    std::vector<platform::TemplateRef> refs;
    for (const EnermyShape& shape : kShapes) {
        // Gives paths such as "Enermy/Enermy 00_02 Dog", in table order.
        refs.push_back({std::string(kEnermyPrefix) + std::string(shape.name)});
    }
    return refs;
}

std::vector<platform::TemplateRef> EnermyContent::PooledTemplates() {
    std::vector<platform::TemplateRef> refs;
    // The streak banners are registered but not listed here. The explosion's name has to stay
    // equal to EnermyAttackContent::kExplosion.
    for (const char* name : {"text_dmg", "text_critical", "text_velkrast", "CFXM_GroundExplosion"}) {
        refs.push_back({std::string(ResourcePool::kEffectPrefix) + name});
    }
    return refs;
}

// Expects a bare root, since each component and child is added without a check for an existing
// one. The name comes without the path prefix.
void EnermyContent::BuildEnermy(platform::GameObject& root, std::string_view templateName) {
    const EnermyShape& shape = ShapeOf(templateName);
    root.AddComponent<platform::NavAgent2D>();
    // This reference is used again after more components are added, so it relies on AddComponent
    // leaving earlier ones in place.
    CtrHitZone& zones = root.AddComponent<CtrHitZone>();

    platform::GameObject& skin = Child("Skin", root);
    skin.AddComponent<platform::Animator>();
    skin.AddComponent<platform::SkeletonAnimation>().skeletonDataName = std::string(templateName);
    skin.AddComponent<platform::SpriteRenderer>();
    // Only the bear gets a walk sound; its source sits on the skin beside the animation component.
    if (templateName == kBear) {
        skin.AddComponent<CtrEnermyAnim>().soundWalk = skin.AddComponent<platform::AudioSource>();
    }

    // Set 0.2 above the top of the head circle: for the dog 0.7 + 0.2 + 0.2 gives 1.1.
    platform::GameObject& bar = Child("HpBar", root, {0.f, shape.headY + shape.headRadius + 0.2f, 0.f});
    Child("Gauge", bar).AddComponent<platform::SpriteRenderer>();

    // Has to exist before the zones, because each one is given a reference to it.
    CtrEnermy& unit = root.AddComponent<CtrEnermy>();
    unit.objHpBar = bar;
    unit.itemBoxTemplate = {std::string(DropItemContent::kDropItemPath)};
    platform::GameObject& head = Child("Head", root, {0.f, shape.headY, 0.f});
    head.layer(kLayerHead);
    platform::CircleCollider2D& circle = head.AddComponent<platform::CircleCollider2D>();
    circle.radius = shape.headRadius;
    // The head zone's type is Velkrast; there is no separate head type in use here.
    AddZone(head, unit, DmgZoneType::Velkrast, circle);
    // Half the height lifts the box onto the root's origin: the gorilla's 1.5 gives a centre at
    // 0.75.
    platform::GameObject& body = Child("Body", root, {0.f, shape.bodyHeight * 0.5f, 0.f});
    body.layer(kLayerBody);
    platform::BoxCollider2D& box = body.AddComponent<platform::BoxCollider2D>();
    box.size = {shape.bodyWidth, shape.bodyHeight};
    AddZone(body, unit, DmgZoneType::Body, box);
    // This assignment replaces the whole list, giving head 0 and body 1; the soldier's shield then
    // follows as 2.
    zones.arrayHitZone = {head, body};
    if (templateName == kSoldier) {
        BuildShield(root, unit, zones, shape);
    }
    if (templateName == kFly) {
        ChangeEnermyData& forms = root.AddComponent<ChangeEnermyData>();
        // Both forms hang under the skin, so they move and turn with it.
        forms.objType01 = Child("Type01", skin);
        forms.objType02 = Child("Type02", skin);
    }
    // Called once the skin, unit and zones are in place, so both calls can reach them through the
    // root.
    EnermyAttackContent::BuildAttacks(root, templateName);
    EnermyAttackContent::BuildSounds(root, templateName);
}

// Has no Animator, unlike the next builder, because CtrTextDamage moves and scales itself with
// tweens.
void EnermyContent::BuildTextDamage(platform::GameObject& root) {
    CtrTextDamage& text = root.AddComponent<CtrTextDamage>();
    BuildTextLabel(root, "Text", text.textDmg);
}

void EnermyContent::BuildTextDamageAni(platform::GameObject& root) {
    root.AddComponent<platform::Animator>();
    CtrTextDamageAni& text = root.AddComponent<CtrTextDamageAni>();
    BuildTextLabel(root, "Text", text.textDmg);
    BuildTextLabel(root, "Text01", text.textDmg01);
    BuildTextLabel(root, "Text02", text.textDmg02);
}

void EnermyContent::BuildTextEffect(platform::GameObject& root) {
    root.AddComponent<CtrTextEffectUI>().fDuration = 1.f;
}
