/*
 * Start draws one template and instantiates it as a child of this object; with no templates the
 * map stays empty.
 */
#include "battle/raid/CtrMap_Raid.h"

#include "platform/Engine.h"
#include "platform/random/RandomSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

void CtrMap_Raid::Start() {
    if (mapPieceTemplates.empty()) {
        return;
    }
    const int32_t count = static_cast<int32_t>(mapPieceTemplates.size());
    const int32_t index = platform::Engine::Current().random().RangeInt(0, count);
    const platform::TemplateRef& chosen = mapPieceTemplates[static_cast<std::size_t>(index)];
    if (platform::GameObject* piece = platform::Object::Instantiate(chosen.path, &gameObject())) {
        // The piece is a child, so these local values put it at the map's origin at unit scale,
        // whatever placement its template has.
        piece->transform().localPosition(platform::Vector3::zero());
        piece->transform().localScale(platform::Vector3::one());
    }
}
