#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

// The camp's survivor tab.
class CampMgr_SurvivorMgr : public platform::Behaviour {
public:
    // The live survivor tab, or null.
    static CampMgr_SurvivorMgr* Instance() { return instance_.get(); }

    // Refreshes the tab: count, slot grid, resources.
    virtual void UpdatePlayerInfo() = 0;

protected:
    // An implementation that overrides Awake calls this one first.
    void Awake() override { instance_ = *this; }

private:
    static inline platform::Ref<CampMgr_SurvivorMgr> instance_;
};
