/*
 * Turns the region map's pages and lets a drag preview the turn. Start, the arrows and a drag's
 * release all hand a page number to MapState, which starts the zoom, the picture fades and the
 * marker layers' fades together and holds the cover until EndPageing. A press records the scale
 * and picture alphas, and OnDrag works out its look from these through RegionMapRules. Each step
 * stops the tween it replaces before it sets the same value.
 */
#include "world_map/region/MapControl.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "game_state/world/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/PointerInput.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

constexpr const char* kLobbyScene = "Lobby Main";

}  // namespace

platform::Image* MapControl::Picture(int32_t page) const {
    switch (page) {
        case 0:
            return map_01.get();
        case 1:
            return map_02.get();
        case 2:
            return map_03.get();
        default:
            return nullptr;
    }
}

MapUIControl* MapControl::Layer(int32_t page) const {
    switch (page) {
        case 0:
            return mapUIController01.get();
        case 1:
            return mapUIController02.get();
        case 2:
            return mapUIController03.get();
        default:
            return nullptr;
    }
}

void MapControl::Start() {
    platform::Input::multiTouchEnabled(false);
    // The page is read from mapState when the delay ends, so a page set within that 0.1 seconds is
    // the one that opens. Going through MapState also brings in the layer and the arrows.
    platform::Tween::DelayedCall(kOpenDelay, [self = platform::Ref<MapControl>(*this)] {
        if (MapControl* live = self.get()) {
            live->MapState(live->mapState);
            live->PlaceArrows();
        }
    }).SetTarget(gameObject());
}

void MapControl::PlaceArrows() {
    // Both arrows bob inwards: the left one from -629 to -609, the right one from 629 to 609, 0.3
    // seconds each way. Only their height is kept from the scene.
    for (const auto& [arrow, x, bob] : {std::tuple{leftArrow.get(), -kArrowX, kArrowBob},
                                        std::tuple{rightArrow.get(), kArrowX, -kArrowBob}}) {
        if (arrow == nullptr) {
            continue;
        }
        platform::Transform& place = arrow->transform();
        place.anchoredPosition({x, place.anchoredPosition().y});
        platform::TransformTween::AnchorMoveX(place, x + bob, kArrowBobSeconds)
            .SetEase(platform::Ease::OutCubic)
            .SetLoops(-1, platform::LoopType::Yoyo);
    }
}

std::optional<platform::Vector2> MapControl::TouchPoint() {
    const platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const platform::PointerInput& pointer = platform::PointerInput::Current();
    const platform::Vector2 screen = pointer.screenSize();
    const platform::Vector2 at = pointer.primaryPosition();
    if (screen.x <= 0.f || screen.y <= 0.f) {
        return std::nullopt;
    }
    // Pixels are divided by the screen size into the camera's 0 to 1 range, so x 540 on a screen
    // 1080 wide becomes 0.5. The check above keeps an empty screen from dividing by zero.
    const platform::Vector3 world = camera->ViewportToWorldPoint({at.x / screen.x, at.y / screen.y, 0.f});
    return platform::Vector2{world.x, world.y};
}

void MapControl::SetScale(float scale) {
    if (platform::GameObject* panel = mapScalePanel.get()) {
        panel->transform().localScale({scale, scale, scale});
    }
    // Recorded even without a panel to scale.
    lastScale = scale;
}

void MapControl::OnButtonDown() {
    const std::optional<platform::Vector2> at = TouchPoint();
    if (!at) {
        return;
    }
    if (platform::GameObject* panel = mapScalePanel.get()) {
        // A page change's zoom may still be running; it is stopped before the scale is read, so
        // that mapScaleX stays the true starting point for the drag.
        platform::Tween::Kill(panel->transform());
        mapScaleX = panel->transform().localScale().x;
    }
    startPos = *at;
    // The alphas are taken as they stand, possibly in mid-fade; a missing picture counts as 0.
    map01alpha = map_01 ? map_01->alpha() : 0.f;
    map02alpha = map_02 ? map_02->alpha() : 0.f;
    map03alpha = map_03 ? map_03->alpha() : 0.f;
}

void MapControl::OnDrag() {
    const std::optional<platform::Vector2> at = TouchPoint();
    if (!at) {
        return;
    }
    // Measured from the press and not from the last event: pressed at 2 and now at -0.5 gives
    // -2.5. Dragging back therefore takes the zoom and the picture alphas back as well.
    const float d = at->x - startPos.x;
    dragX = d;
    const RegionMapRules::DragLook look =
        RegionMapRules::Drag(mapState, d, mapScaleX, {map01alpha, map02alpha, map03alpha});
    if (look.scale) {
        SetScale(*look.scale);
    }
    for (int32_t page = 0; page < RegionMapRules::kPages; ++page) {
        // A page without a value is left alone, along with any fade still running on it.
        const std::optional<float>& alpha = look.pictures[static_cast<std::size_t>(page)];
        if (platform::Image* picture = Picture(page); picture != nullptr && alpha) {
            platform::Tween::Kill(*picture);
            picture->alpha(*alpha);
        }
    }
    // The layers' fade is started once per drag; without the flag each further drag event would
    // start it afresh. MapState clears the flag.
    if (look.fadingLayers && !isFadeOut && std::abs(d) > uiFadeingOutDistance) {
        isFadeOut = true;
        for (const int32_t page : {look.fadingLayers->first, look.fadingLayers->second}) {
            if (MapUIControl* layer = Layer(page)) {
                layer->FadeOut(RegionMapRules::kDragFadeSeconds);
            }
        }
    }
}

void MapControl::OnButtonUp() {
    const std::optional<platform::Vector2> at = TouchPoint();
    if (!at) {
        return;
    }
    endPos = *at;
    // This runs even if the page stays the same, because MapState is what restores the zoom, the
    // pictures and the layer that the drag faded out.
    MapState(RegionMapRules::ReleasePage(mapState, startPos.x, endPos.x));
}

// isPageing stays set until EndPageing, so a fast second click cannot skip a page. Page 0 has
// nothing to its left and returns here.
void MapControl::LeftArrowClick() {
    if (isPageing || (mapState != 1 && mapState != 2)) {
        return;
    }
    isPageing = true;
    MapState(mapState - 1);
}

void MapControl::RightArrowClick() {
    // On page 2 this returns before MapState, whose clamp would otherwise run a whole change
    // towards the same page.
    if (isPageing || (mapState != 0 && mapState != 1)) {
        return;
    }
    isPageing = true;
    MapState(mapState + 1);
}

void MapControl::MapState(int32_t statenum) {
    const RegionMapRules::PageLook look = RegionMapRules::Look(statenum);
    // A number outside the pages is stored as the nearest one: -1 becomes 0 and 3 becomes 2.
    mapState = std::clamp(statenum, 0, RegionMapRules::kPages - 1);
    ScreenLayout::Show(blockPanel, true);
    isFadeOut = false;
    if (leftArrow) {
        ArrowFade(*leftArrow, look.leftArrow);
    }
    if (rightArrow) {
        ArrowFade(*rightArrow, look.rightArrow);
    }
    if (platform::GameObject* panel = mapScalePanel.get()) {
        platform::Tween::Kill(panel->transform());
        platform::TransformTween::Scale(panel->transform(), look.scale, RegionMapRules::kPageSeconds)
            .SetEase(platform::Ease::OutCubic);
    }
    for (int32_t page = 0; page < RegionMapRules::kPages; ++page) {
        if (platform::Image* picture = Picture(page)) {
            platform::Tween::Kill(*picture);
            platform::WidgetTween::Fade(*picture, look.pictures[static_cast<std::size_t>(page)],
                                        RegionMapRules::kPageSeconds);
        }
        if (MapUIControl* layer = Layer(page)) {
            if (page == mapState) {
                layer->FadeIn(RegionMapRules::kPageSeconds);
            } else {
                layer->FadeOut(RegionMapRules::kPageSeconds);
            }
        }
    }
    // An earlier change's end must not lift the cover during this one: with changes at 0 and 0.2
    // seconds, the cover goes at 0.55 and not at 0.35.
    if (endPageing_) {
        endPageing_->Kill();
    }
    endPageing_ =
        platform::Tween::DelayedCall(RegionMapRules::kPageSeconds, [self = platform::Ref<MapControl>(*this)] {
            if (MapControl* live = self.get()) {
                live->EndPageing();
            }
        }).SetTarget(gameObject());
}

void MapControl::EndPageing() {
    ScreenLayout::Show(blockPanel, false);
    isPageing = false;
}

void MapControl::ArrowFade(platform::Image& image, float alpha) {
    // Only tweens on the image are stopped; the bob from PlaceArrows is set on the transform.
    platform::Tween::Kill(image);
    platform::WidgetTween::Fade(image, alpha, RegionMapRules::kArrowSeconds);
}

// With a lobby present the map is merely hidden and the lobby's interface returns; without one the
// lobby scene has to be loaded.
void MapControl::CloseMap() {
    LobbyController* lobby = LobbyController::Instance();
    if (lobby == nullptr) {
        World::Instance()->LoadScene(kLobbyScene, true);
        return;
    }
    lobby->UIOn();
    gameObject().SetActive(false);
}
