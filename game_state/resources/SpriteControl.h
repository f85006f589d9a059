#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

// The item icons, found by item id ("Resource_item_" + id), with the server's reward ids mapped onto the
// game's item ids. The first one made lives across scene loads; a later one destroys its own object.
class SpriteControl : public platform::Behaviour {
public:
    static constexpr std::string_view kIconPrefix = "Resource_item_";

    // The live icon set, or null.
    static SpriteControl* Instance() { return instance_.get(); }

    // Set on the template; empty slots are passed over.
    std::vector<std::optional<platform::Sprite>> sprites;

    // The icon of the item (a server reward id is mapped first), or none.
    std::optional<platform::Sprite> GetSprite(int32_t idx) const;
    // The game's item id of a server reward id; any other value unchanged.
    static int32_t ConvertServerIdxToLocal(int32_t serverIdx);

protected:
    void Awake() override;

private:
    static inline platform::Ref<SpriteControl> instance_;
};
