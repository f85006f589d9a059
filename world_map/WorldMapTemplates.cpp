/*
 * Hands the registry to the sortie, map, store and gift parts in turn, so callers need to know
 * only this one call.
 */
#include "world_map/WorldMapTemplates.h"

#include "world_map/gift/GiftTemplates.h"
#include "world_map/map/MapTemplates.h"
#include "world_map/sortie/SortieTemplates.h"
#include "world_map/store/StoreTemplates.h"

void WorldMapTemplates::Register(platform::TemplateRegistry& templates) {
    SortieTemplates::Register(templates);
    MapTemplates::Register(templates);
    StoreTemplates::Register(templates);
    GiftTemplates::Register(templates);
}
