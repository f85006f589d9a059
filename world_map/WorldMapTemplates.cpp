#include "world_map/WorldMapTemplates.h"

#include "world_map/map/MapTemplates.h"
#include "world_map/sortie/SortieTemplates.h"

void WorldMapTemplates::Register(platform::TemplateRegistry& templates) {
    SortieTemplates::Register(templates);
    MapTemplates::Register(templates);
}
