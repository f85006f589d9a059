#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "title_lobby/neighbours/IPanelMapDetail.h"
#include "title_lobby/neighbours/SelectStage.h"

// The world map, as the lobby, its back key and the tutorial reach it.
class CtrMapPanel : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "WorldMap/CtrMapPanel";

    // The live world map, or null.
    static CtrMapPanel* Instance() { return instance_.get(); }

    // The scrolling map list.
    platform::Ref<platform::GameObject> scrollPanel;
    // The stage icons; the tutorial points at 1, 2 and 3.
    std::vector<platform::Ref<SelectStage>> stages;
    platform::Ref<IPanelMapDetail> PanelMapDetail_;
    // The map view, hidden while a map's detail covers it.
    platform::Ref<platform::GameObject> objMap;

    // Opens the selected map's detail in search mode.
    virtual void ClickMapReady() = 0;
    // Closes the map back to the lobby: its sound and music, the stage selection reset, the lobby view
    // restored and the map hidden.
    virtual void GoAgit() = 0;

protected:
    // An implementation that overrides Awake calls this one first.
    void Awake() override { instance_ = *this; }

private:
    static inline platform::Ref<CtrMapPanel> instance_;
};
