#pragma once

#include <cstdint>
#include <string>

#include "game_state/screens/ILobbyController.h"
#include "game_state/screens/IUICanvasView.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "tests/world_map/sortie/SortieFixture.h"
#include "world_map/map/MapPanel.h"
#include "world_map/map/SelectStageIcon.h"
#include "world_map/stage/CtrStagePanel.h"

namespace campz::test {

// The lobby as the world map reaches it: its main view, which records whether it is on.
class LobbyViewDouble final : public platform::Behaviour, public ILobbyController, public IUICanvasView {
public:
    void SetLoading(bool) override {}
    void InitLobbyData() override {}
    platform::GameObject* objNews() override { return nullptr; }
    IUICanvasView* CanvasViewLobby() override { return this; }
    ICtrExpBuff* ctrExpBuff() override { return nullptr; }
    void SetView(bool isOn) override { viewOn = isOn; }
    bool viewOn = false;
};

// The world map placed on the lobby-like canvas of the sortie fixture, hidden as the lobby places it,
// with its own detail as the detail under test; the group at level 1 and the tutorial over.
class MapFixture : public SortieFixture {
protected:
    static constexpr float kBottomRest = -275.f;

    MapFixture() {
        lobby = platform::GameObject::Create("LobbyController").AddComponent<LobbyViewDouble>();
        ILobbyController::slot.Fill(*lobby);
        MgrTutorial::Instance()->indexTutorial = MgrTutorial::Instance()->indexTutorialEnd + 1;
        world().groupInfo.Level(1);
        platform::GameObject& canvas = *platform::GameObject::Find("Canvas_Map");
        platform::GameObject* copy = platform::Object::Instantiate(CtrMapPanel::kTemplate, &canvas);
        copy->SetActive(false);
        panel = *copy->GetComponent<MapPanel>();
        detail = panel->_PanelMapDetail;
    }

    // As the lobby's map button does.
    void ShowMap() {
        panel->gameObject().SetActive(true);
        panel->map->SetActive(true);
    }
    SelectStageIcon& Icon(std::size_t number) { return *panel->icons.at(number); }
    // A tap on the icon, then the frames of the bottom panel's moves.
    void Choose(std::size_t number, int frames = kFramesPerSecond) {
        Press(Icon(number)._button);
        Run(frames);
    }
    float BottomY() { return panel->bottomPanel->transform().anchoredPosition().y; }
    std::string Music() { return Clip(SoundManager::Instance()->activeBGM); }
    std::string Ambience() { return Clip(SoundManager::Instance()->activeSubBGM); }
    static std::string Clip(const platform::Ref<platform::AudioSource>& source) {
        if (!source || !source->isPlaying() || !source->clip()) {
            return "";
        }
        const std::string& name = source->clip()->name;
        const std::size_t slash = name.rfind('/');
        return slash == std::string::npos ? name : name.substr(slash + 1);
    }

    platform::Ref<LobbyViewDouble> lobby;
    platform::Ref<MapPanel> panel;
};

}  // namespace campz::test
