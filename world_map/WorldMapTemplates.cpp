#include "world_map/WorldMapTemplates.h"

#include "world_map/sortie/SortieTemplates.h"
#include "world_map/store/StoreTemplates.h"

void WorldMapTemplates::Register(platform::TemplateRegistry& templates) {
    SortieTemplates::Register(templates);
    StoreTemplates::Register(templates);
}
