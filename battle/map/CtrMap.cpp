/*
 * Runs the opening of a battle scene and moves the fog fences. CoStart sets the fences to their
 * starting place, waits, places the map piece, waits again, then opens the fog and shows any
 * tutorial message due. OpenBlackFog and CloseBlackFog can also be called later from outside; both
 * work through MoveFences and FadeFences, which start tweens and return without waiting for them.
 */
#include "battle/map/CtrMap.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "battle/enemy/MgrEnermy.h"
#include "battle/tutorial/Play_ResourceDataLink.h"
#include "game_state/loading/GameManager.h"
#include "game_state/time/MgrTime.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Localization.h"

namespace {

constexpr float kPieceWait = 0.1f;
constexpr float kOpenWait = 0.5f;
constexpr float kMoveSeconds = 1.f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kOpenAlpha = 0.8f;
constexpr float kClosedAlpha = 1.f;
// Where the fences meet at the first frame, and where they close to between waves.
constexpr float kStartX = 1.f;
// Applied with the sign turned round: when closed, the left fence stands at +1.3 and the right one
// at -1.3, so each has passed the centre.
constexpr float kClosedX = 1.3f;
// A fence sits one unit inside the fog's edge.
constexpr float kFenceInset = 1.f;
// The fog's edge by size class 0 to 3, and for every other class.
constexpr std::array<float, 4> kFogEdge = {1.6f, 1.8f, 2.0f, 2.2f};
constexpr float kWidestFogEdge = 2.4f;
constexpr int32_t kRebornDay = 8;

void MiddleToastOf(const char* key) {
    if (GameManager* manager = GameManager::Instance()) {
        manager->MiddleToast(platform::Localization::Current().Translate(key), false);
    }
}

}  // namespace

void CtrMap::Start() {
    StartCoroutine(CoStart());
}

platform::Routine CtrMap::CoStart() {
    // A duration of zero, because the fences have to be in place at the start rather than slide
    // in.
    MoveFences(kStartX, -kStartX, 0.f);
    co_await platform::WaitForSeconds(kPieceWait);
    if (World::Instance()->battleType != BattleMode_Type::ArcadeMode) {
        // The arcade scene carries its piece itself.
        PlaceMapPiece();
    }
    co_await platform::WaitForSeconds(kOpenWait);
    OpenBlackFog();
    ShowTutorialMessages();
}

void CtrMap::PlaceMapPiece() {
    // The match is exact, so map id 3 needs a template called "map3".
    const std::string name = "map" + std::to_string(World::Instance()->mapID);
    const auto found = std::find_if(mapPieceTemplates.begin(), mapPieceTemplates.end(),
                                    [&name](const platform::TemplateRef& t) { return t.name() == name; });
    if (found == mapPieceTemplates.end()) {
        // Without a matching template the battle goes on with no piece placed.
        return;
    }
    if (platform::GameObject* piece = platform::Object::Instantiate(found->path, &gameObject())) {
        // The piece becomes a child of the map root, and resetting its local position and scale
        // lines it up with that root.
        piece->transform().localPosition(platform::Vector3::zero());
        piece->transform().localScale(platform::Vector3::one());
    }
}

void CtrMap::ShowTutorialMessages() {
    MgrTutorial& tutorial = *MgrTutorial::Instance();
    switch (tutorial.indexTutorial) {
        case 5:
            MiddleToastOf("튜토리얼_STEP 8");
            break;
        case 10:
            MiddleToastOf("튜토리얼_STEP 13");
            break;
        case 15:
            // Set before the link is told, so that the flag already stands when Action_Bullet
            // runs.
            MgrTime::Instance()->bBulletBuff = true;
            if (Play_ResourceDataLink* link = Play_ResourceDataLink::Instance()) {
                link->Action_Bullet();
            }
            break;
        default:
            break;
    }
    // Independent of the switch above, so both messages can come up in one battle.
    if (tutorial.stateReborn == 0 && World::Instance()->CountDay() >= kRebornDay) {
        MiddleToastOf("튜토리얼_STEP 33");
        // Stored and saved at once, so the message is not repeated in later battles.
        tutorial.stateReborn = 1;
        tutorial.SaveData_Tutorial();
    }
}

void CtrMap::OpenBlackFog() {
    const MgrEnermy* enemies = MgrEnermy::Instance();
    const int32_t sizeLevel = enemies != nullptr ? enemies->mapSizeLevel : 0;
    // Size class 2 gives an edge of 2.0 and puts the fences at -1 and 1. A negative class, or one
    // above 3, takes the widest edge, with fences at -1.4 and 1.4; with no enemy manager, class 0
    // applies.
    const bool listed = sizeLevel >= 0 && sizeLevel < static_cast<int32_t>(kFogEdge.size());
    const float edge = listed ? kFogEdge[static_cast<std::size_t>(sizeLevel)] : kWidestFogEdge;
    posX_Left = -edge;
    posX_Right = edge;
    MoveFences(posX_Left + kFenceInset, posX_Right - kFenceInset, kMoveSeconds);
    FadeFences(kOpenAlpha);
}

// Leaves posX_Left and posX_Right as they are, so they still describe the last opening.
void CtrMap::CloseBlackFog() {
    MoveFences(kClosedX, -kClosedX, kMoveSeconds);
    FadeFences(kClosedAlpha);
}

void CtrMap::MoveFences(float left, float right, float duration) {
    for (auto [fence, x] : {std::pair{objFenceLeft.get(), left}, std::pair{objFenceRight.get(), right}}) {
        // Each fence is checked by itself, so one that is missing does not stop the other.
        if (fence != nullptr) {
            platform::TransformTween::LocalMoveX(fence->transform(), x, duration);
        }
    }
}

void CtrMap::FadeFences(float alpha) {
    for (platform::GameObject* fence : {objFenceLeft.get(), objFenceRight.get()}) {
        platform::SpriteRenderer* sprite =
            fence != nullptr ? fence->GetComponent<platform::SpriteRenderer>() : nullptr;
        if (sprite != nullptr) {
            platform::WidgetTween::Fade(*sprite, alpha, kFadeSeconds);
        }
    }
}
