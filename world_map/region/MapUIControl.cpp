/*
 * Runs one page of the region map: its map buttons, its help and boss markers and the start of a
 * sortie. FadeIn shows the layer, has InitData set up the buttons once, and pulses the markers
 * that bHelp and bBoss allow; FadeOut stops them and hides the layer. A tap goes to LoadMap, which
 * opens the detail panel if a CtrSearch exists and otherwise starts the battle through
 * StartDirect.
 */
#include "world_map/region/MapUIControl.h"

#include "game_state/data/MgrData.h"
#include "game_state/world/World.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "tables/map.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/region/CtrSearch.h"
#include "world_map/region/RegionMapRules.h"
#include "world_map/rules/StartSortie.h"
#include "world_map/sortie/PanelMapDetail.h"

void MapUIControl::Awake() {
    for (std::size_t index = 0; index < mapItems.size(); ++index) {
        const MapItem* item = mapItems[index].get();
        platform::Button* button = item != nullptr ? item->btnMap.get() : nullptr;
        if (button == nullptr) {
            continue;
        }
        // The position in mapItems is captured, and LoadMap derives the map from it. A missing
        // item is skipped without shifting the others, so the order of the list decides which map
        // a button opens.
        button->onClick.AddListener([self = platform::Ref<MapUIControl>(*this), index] {
            if (MapUIControl* live = self.get()) {
                live->LoadMap(static_cast<int32_t>(index));
            }
        });
    }
}

void MapUIControl::InitData() {
    // Later calls return here while bInit stays set, so locks and markers keep the state of the
    // first fade-in even if the group level rises.
    if (bInit) {
        return;
    }
    bInit = true;
    bHelp = false;
    bBoss = false;
    World& world = *World::Instance();
    const MgrData& data = *MgrData::Instance();
    const int32_t groupLevel = world.groupInfo.Level();
    bool anyOpen = false;
    for (std::size_t index = 0; index < mapItems.size(); ++index) {
        MapItem* item = mapItems[index].get();
        if (item == nullptr) {
            continue;
        }
        const int32_t id = RegionMapRules::MapIdOf(stageLevel, static_cast<int32_t>(index));
        item->mapID = id;
        const mapRow* row = MgrData::GetMapData(id);
        item->unlockLevel = row != nullptr ? row->_level : 0;
        // A map without a table row is locked as well, with unlockLevel 0. A map of level 5 is
        // locked for group level 4 and open for 5. The early continue also means that a locked map
        // gets no marker.
        if (row == nullptr || groupLevel < item->unlockLevel) {
            item->EnableItem(false);
            continue;
        }
        item->EnableItem(true);
        anyOpen = true;
        if (id == data.mapIdHelp) {
            if (platform::Image* help = helpImage.get()) {
                help->gameObject().SetActive(true);
                PlaceAt(*help, *item);
                bHelp = true;
            }
        }
        if (id == data.mapIdBoss) {
            if (platform::Image* glow = bossBg.get()) {
                // For the boss map the glow is the image that is placed, for the help map the
                // marker itself; their partners are not moved here.
                PlaceAt(*glow, *item);
                bBoss = true;
            }
        }
    }
    if (platform::Image* picture = ImageMap.get()) {
        // The first picture is for a page with at least one open map, the second for a page that
        // is locked throughout.
        picture->sprite(spriteMaps[anyOpen ? 0 : 1].name);
    }
}

void MapUIControl::PlaceAt(platform::Image& marker, const MapItem& item) const {
    // Markers and buttons share the layer, so the button's place plus the offset is the marker's.
    const platform::Vector2 at = item.transform().anchoredPosition();
    marker.transform().anchoredPosition({at.x + kMarkerOffsetX, at.y + kMarkerOffsetY});
}

// The glow's pulse loops without end and would work against the next fade. Stopping the help
// marker matters too: FadeOut hides the layer when that fade completes, which would blank a page
// that is fading in again.
void MapUIControl::StopMarkers() {
    for (const platform::Ref<platform::Image>* marker : {&helpImage, &helpBg, &bossImage, &bossBg}) {
        if (platform::Image* live = marker->get()) {
            platform::Tween::Kill(*live);
        }
    }
}

void MapUIControl::FadeInAndPulse(platform::Image& marker, platform::Image& glow, float duration) {
    platform::WidgetTween::Fade(marker, 1.f, duration);
    // The pulse starts only when the fade-in is complete, so two tweens never drive the glow's
    // alpha together. The marker stays at 1 while the glow swings between 1 and 0.
    platform::WidgetTween::Fade(glow, 1.f, duration).OnComplete([ref = platform::Ref<platform::Image>(glow)] {
        if (platform::Image* live = ref.get()) {
            platform::WidgetTween::Fade(*live, 0.f, kPulseSeconds)
                .SetEase(platform::Ease::InOutCubic)
                .SetLoops(-1, platform::LoopType::Yoyo);
        }
    });
}

void MapUIControl::FadeIn(float duration) {
    ScreenLayout::Show(uiObject, true);
    // Has to come before the marker checks below, since it sets bBoss and bHelp.
    InitData();
    if (platform::CanvasGroup* group = canvasGroup.get()) {
        platform::Tween::Kill(*group);
        platform::WidgetTween::Fade(*group, 1.f, duration);
    }
    StopMarkers();
    if (bBoss && bossImage && bossBg) {
        bossBg->gameObject().SetActive(true);
        FadeInAndPulse(*bossImage, *bossBg, duration);
    }
    if (bHelp && helpImage && helpBg) {
        helpImage->gameObject().SetActive(true);
        FadeInAndPulse(*helpImage, *helpBg, duration);
    }
}

void MapUIControl::FadeOut(float duration) {
    if (platform::CanvasGroup* group = canvasGroup.get()) {
        platform::Tween::Kill(*group);
        platform::WidgetTween::Fade(*group, 0.f, duration);
    }
    StopMarkers();
    for (const platform::Ref<platform::Image>* marker : {&bossImage, &bossBg}) {
        if (platform::Image* live = marker->get()) {
            platform::WidgetTween::Fade(*live, 0.f, duration);
        }
    }
    platform::Image* help = helpImage.get();
    // Without a help image there is no fade to wait for, so the layer disappears at once.
    if (help == nullptr) {
        ScreenLayout::Show(uiObject, false);
        return;
    }
    // This fade also serves as the timer for hiding the layer, whether or not the page has a help
    // map.
    platform::WidgetTween::Fade(*help, 0.f, duration).OnComplete([self = platform::Ref<MapUIControl>(*this)] {
        if (MapUIControl* live = self.get()) {
            ScreenLayout::Show(live->uiObject, false);
        }
    });
}

void MapUIControl::LoadMap(int32_t index) {
    const int32_t id = RegionMapRules::MapIdOf(stageLevel, index);
    // Set before the detail opens, because OpenMapDetail takes the map from World.
    World::Instance()->mapID = id;
    if (CtrSearch* search = CtrSearch::Instance()) {
        search->OpenMapDetail();
        return;
    }
    StartDirect(id);
}

void MapUIControl::StartDirect(int32_t mapID) {
    const mapRow* row = MgrData::GetMapData(mapID);
    // The flag is set only after a successful start, so a refused sortie can be tried again, while
    // a second tap during the black fade does not begin another.
    if (bStarting_ || row == nullptr) {
        return;
    }
    World& world = *World::Instance();
    const StartSortie::Outcome outcome =
        StartSortie::Begin(MgrData::Instance()->GetBestWeaponType(mapID), row->_gas_waste);
    if (outcome != StartSortie::Outcome::Started) {
        PanelMapDetail::ShowRefusal(outcome);
        return;
    }
    // The battle reads its mode from World: a search, whatever the last battle was.
    world.battleType = BattleMode_Type::SearchMode;
    bStarting_ = true;
    LoadScene();
}

void MapUIControl::LoadScene() {
    platform::Image* black = blackFade.get();
    if (black == nullptr) {
        World::Instance()->bFromSearch = true;
        StartSortie::LoadBattle();
        return;
    }
    black->gameObject().SetActive(true);
    // The battle loads once the screen is fully black. The callback holds nothing of this layer
    // and goes through World and StartSortie alone; without a black image the same two steps run
    // at once.
    platform::WidgetTween::Fade(*black, 1.f, kBlackFadeSeconds).OnComplete([] {
        World::Instance()->bFromSearch = true;
        StartSortie::LoadBattle();
    });
}
