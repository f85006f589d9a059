#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class PanelItemChange;
class PanelMapDetail;
class PanelPlayerChange;

// The sortie preparation of the search lobby: a map chosen on the region map opens the map detail in
// search mode over the lobby's own view, and the detail's survivor and item choices open in its place.
class CtrSearch : public platform::Behaviour {
public:
    static CtrSearch* Instance() { return instance_.get(); }

    // The search lobby's own view, hidden while the detail or a choice shows.
    platform::Ref<platform::GameObject> canvasLobbySearch;
    platform::Ref<PanelMapDetail> panelMapDetail;
    platform::Ref<PanelPlayerChange> panelPlayerChange;
    platform::Ref<PanelItemChange> panelItemChange;
    // The fuel in stock.
    platform::Ref<platform::Text> textFuelCount;

    // The detail in search mode for World's map.
    void OpenMapDetail();
    void OpenPlayerChange();
    void ClosePlayerChange();
    void OpenItemChange();
    void CloseItemChange();
    // The lobby's view again, the given view hidden.
    void ClosePanel(platform::GameObject& view);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The detail again in place of a choice panel, with the current survivor.
    void BackToDetail(platform::GameObject* choice);

    static inline platform::Ref<CtrSearch> instance_;
};
