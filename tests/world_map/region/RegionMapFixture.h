#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/ui/PointerInput.h"
#include "tests/world_map/sortie/SortieFixture.h"
#include "world_map/region/MapControl.h"
#include "world_map/region/MapUIControl.h"
#include "world_map/region/RegionMapScene.h"

namespace campz::test {

// The region map on the sortie fixture's canvas, without a preparation controller, measured by a main
// camera of the default view (72 screen pixels a world unit on the default screen); "Lobby Main" records
// its loads. The group at level 1.
class RegionMapFixture : public SortieFixture {
protected:
    static constexpr float kPixelsPerUnit = 72.f;
    static constexpr float kSwipeY = 60.f;  // below the buttons

    RegionMapFixture() {
        engine().sceneRegistry().Register("Lobby Main", [this](platform::Scene&) { ++lobbyLoads; });
        world().groupInfo.Level(1);
        RegionMapScene::EnsureMainCamera();
        map = RegionMapScene::BuildRegionMap(*platform::GameObject::Find("Canvas_Map"));
    }

    // Lets the view open (the first page change after 0.1 s) and end its first change.
    void Open() { Run(kFramesPerSecond / 2); }
    MapUIControl& Layer(int32_t page) { return *map->Layer(page); }
    float Scale() { return map->mapScalePanel->transform().localScale().x; }
    float PictureAlpha(int32_t page) { return map->Picture(page)->alpha(); }
    // A swipe along x by the world units, from the screen's middle.
    void SwipeUnits(float units, int steps = 4) {
        const float from = 640.f - units * kPixelsPerUnit / 2.f;
        engine().System<platform::PointerInput>().Drag({from, kSwipeY},
                                                       {from + units * kPixelsPerUnit, kSwipeY}, steps);
    }

    platform::Ref<MapControl> map;
    int lobbyLoads = 0;
};

}  // namespace campz::test
