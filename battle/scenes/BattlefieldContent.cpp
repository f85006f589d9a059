#include "battle/scenes/BattlefieldContent.h"

#include <array>
#include <utility>

#include "battle/enemy/MgrEnermy.h"
#include "battle/map/CheckBox_NextWave.h"
#include "battle/map/CtrMap.h"
#include "battle/map/CtrMapPiece.h"
#include "platform/navigation/WalkableArea2D.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "tables/map.h"

namespace {

// The ground the survivor and the enemies walk on: enemies enter between y -2.5 and -0.7, and the
// survivor is set down at y -2 between waves.
constexpr float kGroundY = -1.6f;
constexpr float kGroundHeight = 2.4f;
// The walkable width of each size class: one unit past both entry x of the class (8, 9.5, 10.5, 11.5,
// 12.5), so an enemy can enter and walk in.
constexpr std::array<float, 5> kNavWidths = {18.f, 21.f, 23.f, 25.f, 27.f};
constexpr float kArcadeNavWidth = 27.f;
// The next-wave gate: on the right of the narrowest ground, clear of the place the survivor is set
// down at between waves.
constexpr float kGateX = 6.f;
constexpr float kGateWidth = 1.5f;
// The fog fences start closed; their sprites are drawn over the battle.
constexpr float kFogClosedX = 1.f;
constexpr int kFogSortingOrder = 100;
constexpr int kLayerSortingOrder = 50;
constexpr int kFenceSortingOrder = 10;

platform::GameObject& MakeSprite(const char* name, platform::GameObject& parent, int sortingOrder,
                                 platform::Vector3 position = platform::Vector3::zero()) {
    platform::GameObject& object = platform::GameObject::Create(name, &parent);
    object.transform().localPosition(position);
    object.AddComponent<platform::SpriteRenderer>().sortingOrder(sortingOrder);
    return object;
}

platform::GameObject& MakeInactive(const char* name, platform::GameObject& parent) {
    platform::GameObject& object = platform::GameObject::Create(name, &parent);
    object.SetActive(false);
    return object;
}

// A piece's root with its outer fences at the ordinary half-width; CtrMapPiece moves them.
void BuildMapPiece(platform::GameObject& root) {
    CtrMapPiece& piece = root.AddComponent<CtrMapPiece>();
    piece.objFenceLeft =
        MakeSprite("Fence_Left", root, kFenceSortingOrder, {-CtrMapPiece::kHalfWidth, 0.f, 0.f});
    piece.objFenceRight =
        MakeSprite("Fence_Right", root, kFenceSortingOrder, {CtrMapPiece::kHalfWidth, 0.f, 0.f});
}

platform::Ref<platform::GameObject> MakeNav(const char* name, platform::GameObject& parent, float width) {
    platform::GameObject& object = MakeInactive(name, parent);
    object.transform().localPosition({0.f, kGroundY, 0.f});
    object.AddComponent<platform::WalkableArea2D>().size = {width, kGroundHeight};
    return object;
}

}  // namespace

std::string BattlefieldContent::MapPiecePath(int id) {
    return std::string(kMapPiecePrefix) + "map" + std::to_string(id);
}

void BattlefieldContent::RegisterTemplates(platform::TemplateRegistry& templates) {
    for (const mapRow& row : map::Instance().Rows) {
        templates.RegisterMissing(MapPiecePath(row._id), &BuildMapPiece);
    }
}

void BattlefieldContent::BuildMap(platform::GameObject& root, CtrMap& ctrMap, bool arcade) {
    for (const mapRow& row : map::Instance().Rows) {
        ctrMap.mapPieceTemplates.push_back(platform::TemplateRef{MapPiecePath(row._id)});
    }
    ctrMap.objFenceLeft = MakeSprite("BlackFog_Left", root, kFogSortingOrder, {kFogClosedX, 0.f, 0.f});
    ctrMap.objFenceRight = MakeSprite("BlackFog_Right", root, kFogSortingOrder, {-kFogClosedX, 0.f, 0.f});

    platform::GameObject& gate = MakeInactive("NextWaveGate", root);
    gate.transform().localPosition({kGateX, kGroundY, 0.f});
    platform::BoxCollider2D& trigger = gate.AddComponent<platform::BoxCollider2D>();
    trigger.isTrigger = true;
    trigger.size = {kGateWidth, kGroundHeight};
    gate.AddComponent<CheckBox_NextWave>();
    ctrMap.objNextWaveGate = gate;

    if (arcade) {
        BuildMapPiece(platform::GameObject::Create("map_arcade", &root));
    }
}

void BattlefieldContent::BuildEnemyManager(platform::GameObject& root, MgrEnermy& enemies) {
    for (std::size_t k = 0; k < kNavWidths.size(); ++k) {
        const std::string name = "Nav_" + std::to_string(k);
        enemies.objNavs.push_back(MakeNav(name.c_str(), root, kNavWidths[k]));
    }
    enemies.objNavArcade = MakeNav("Nav_Arcade", root, kArcadeNavWidth);

    for (auto [name, field] :
         {std::pair{"Layer_Fog", &enemies.objFog}, std::pair{"Layer_Night", &enemies.objNight},
          std::pair{"Layer_Rain", &enemies.objRain}}) {
        platform::GameObject& layer = MakeSprite(name, root, kLayerSortingOrder);
        layer.SetActive(false);
        *field = layer;
    }
    enemies.objEffectWarning = MakeInactive("Effect_Warning", root);
    enemies.objEffectGo = MakeInactive("Effect_Go", root);
    enemies.objEffectHelpMap = MakeInactive("Effect_HelpMap", root);
}
