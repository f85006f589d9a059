#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "world_map/region/MapUIControl.h"
#include "world_map/region/RegionMapRules.h"

// The paged region map: three pages, one per zone, turned by the arrows or by a swipe. Turning from page
// 0 to page 2 zooms the map out and cross-fades the pages' pictures; the current page's marker layer fades
// in and the others out, and for the change's 0.35 s a cover takes every touch. A drag zooms and fades as
// it goes; its release turns the page beyond 3 world units and springs back otherwise.
class MapControl : public platform::Behaviour {
public:
    static constexpr float kArrowX = 629.f;
    static constexpr float kArrowBob = 20.f;
    static constexpr float kArrowBobSeconds = 0.3f;
    static constexpr float kOpenDelay = 0.1f;

    int32_t mapState = 0;
    platform::Ref<platform::GameObject> mapScalePanel;
    platform::Ref<platform::Image> map_01;
    platform::Ref<platform::Image> map_02;
    platform::Ref<platform::Image> map_03;
    platform::Ref<MapUIControl> mapUIController01;
    platform::Ref<MapUIControl> mapUIController02;
    platform::Ref<MapUIControl> mapUIController03;
    platform::Ref<platform::Image> leftArrow;
    platform::Ref<platform::Image> rightArrow;
    // Covers the screen and takes every touch while a page change runs.
    platform::Ref<platform::GameObject> blockPanel;
    platform::Vector2 startPos;
    platform::Vector2 endPos;
    float mapScaleX = 1.f;
    float map01alpha = 1.f;
    float map02alpha = 0.f;
    float map03alpha = 0.f;
    float dragX = 0.f;
    float lastScale = 1.f;
    bool isFadeOut = false;
    float uiFadeingOutDistance = RegionMapRules::kFadeOutDistance;
    bool isPageing = false;

    // The touch events of the map area; the touch point is read from the pointer and turned into world
    // units by the main camera.
    void OnButtonDown();
    void OnDrag();
    void OnButtonUp();
    void LeftArrowClick();
    void RightArrowClick();
    void MapState(int32_t statenum);
    void EndPageing();
    void ArrowFade(platform::Image& image, float alpha);
    void CloseMap();

    // The page's picture and marker layer (page 0-2); null outside.
    platform::Image* Picture(int32_t page) const;
    MapUIControl* Layer(int32_t page) const;

protected:
    void Start() override;

private:
    // The pointer's place in world units; none without a main camera.
    static std::optional<platform::Vector2> TouchPoint();
    void SetScale(float scale);
    void PlaceArrows();

    std::optional<platform::Tween> endPageing_;
};
