/*
 * Shows three World counters as text, first by a direct read and then through subscriptions that
 * rewrite one text per change. A missing text is skipped.
 */
#include "world_map/store/PanelStore_ResourceInfo.h"

#include <string>

#include "game_state/world/World.h"

namespace {

void Write(const platform::Ref<platform::Text>& text, int32_t value) {
    if (platform::Text* live = text.get()) {
        live->text(std::to_string(value));
    }
}

// A subscriber that writes into the header's text while the header exists.
auto Follow(const platform::Ref<PanelStore_ResourceInfo>& self,
            platform::Ref<platform::Text> PanelStore_ResourceInfo::*text) {
    // Keeps the member pointer, not the text, so the field is looked up on each change and a
    // header that is gone is left alone.
    return [self, text](int32_t value) {
        if (const PanelStore_ResourceInfo* live = self.get()) {
            Write(live->*text, value);
        }
    };
}

}  // namespace

void PanelStore_ResourceInfo::Start() {
    // Fills the texts straight away, without relying on a change to arrive first.
    SetData();
    World& world = *World::Instance();
    const platform::Ref<PanelStore_ResourceInfo> self(*this);
    // The subscriptions are kept in members so that they last as long as the header.
    vip_ = world.PointVipRp.Subscribe(Follow(self, &PanelStore_ResourceInfo::textCountVip));
    bullet_ = world.CountBulletRp.Subscribe(Follow(self, &PanelStore_ResourceInfo::textCountBullet));
    cap_ = world.CountCapRp.Subscribe(Follow(self, &PanelStore_ResourceInfo::textCountCap));
}

void PanelStore_ResourceInfo::SetData() const {
    const World& world = *World::Instance();
    Write(textCountVip, world.PointVip());
    Write(textCountBullet, world.CountBullet());
    Write(textCountCap, world.CountCap());
}
