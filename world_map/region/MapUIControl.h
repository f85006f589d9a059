#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "world_map/region/MapItem.h"

// The marker layer of one page of the region map: a button per map of the page's zone, locked below the
// map's group level, and the markers of the day's help map and boss map. It is set up once, at its first
// fade-in, so its locks and markers stay as they were then.
//
// A button chooses its map: with the preparation controller of the scene it opens the sortie detail;
// without one it starts the search sortie at once through the start rule and fades to black before the
// battle loads.
class MapUIControl : public platform::Behaviour {
public:
    static constexpr float kMarkerOffsetX = 100.f;
    static constexpr float kMarkerOffsetY = 50.f;
    static constexpr float kPulseSeconds = 1.f;
    static constexpr float kBlackFadeSeconds = 1.5f;

    // The page's zone: 0, 1 or 2.
    int32_t stageLevel = 0;
    std::vector<platform::Ref<MapItem>> mapItems;
    platform::Ref<platform::GameObject> uiObject;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Image> helpImage;
    // The help marker's glow, its first child.
    platform::Ref<platform::Image> helpBg;
    platform::Ref<platform::Image> bossImage;
    platform::Ref<platform::Image> bossBg;
    bool bHelp = false;
    bool bBoss = false;
    bool bInit = false;
    platform::Ref<platform::Image> ImageMap;
    // [0] while a map of the page is open, [1] while all are locked.
    std::array<platform::Sprite, 2> spriteMaps;
    platform::Ref<platform::Image> blackFade;

    void InitData();
    void FadeIn(float duration);
    void FadeOut(float duration);
    // The fade to black, then the battle scene.
    void LoadScene();
    void LoadMap(int32_t index);

protected:
    void Awake() override;

private:
    void StopMarkers();
    void PlaceAt(platform::Image& marker, const MapItem& item) const;
    static void FadeInAndPulse(platform::Image& marker, platform::Image& glow, float duration);
    // The start without a preparation: the start rule's checks and payment, then the fade.
    void StartDirect(int32_t mapID);

    // A start has been accepted; the fade runs and no other start is taken.
    bool bStarting_ = false;
};
