#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/result/CtrSuffleBox.h"
#include "battle/result/ItemBox.h"
#include "battle/result/PanelSearchVictory.h"
#include "battle/result/ResultScenes.h"
#include "battle/result/TimedGift.h"
#include "battle/tutorial/Result_ResourceDataLink.h"
#include "framework/Managers.h"
#include "game_state/data/MgrData.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/util/StoredDate.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "tests/game_state/GameManagerFixture.h"
#include "tests/support/ScriptedAds.h"

namespace campz::test {

// The tutorial's anchors on the result screen, noting the pointers asked for.
class RecordingResultLink : public Result_ResourceDataLink {
public:
    void Action_Step06() override { steps.push_back(6); }
    void Action_Step11() override { steps.push_back(11); }
    void Action_Step16() override { steps.push_back(16); }
    void Action_Step21() override { steps.push_back(21); }
    std::vector<int> steps;
};

// The result scene over the game state: a battle won on map 101 in search mode, the tutorial over, the
// gift held back unless a test offers it, the scripted advert manager and a stand-in lobby.
class ResultFixture : public GameManagerFixture {
protected:
    static constexpr int kSecond = 60;
    // The intro: the banner's rest, three rows and the rest after them, with a margin.
    static constexpr int kIntroFrames = 100;

    void SetUp() override {
        ResultScenes::Register(engine());
        engine().sceneRegistry().Register("Lobby Main", [](platform::Scene&) {});
        platform::GameObject& services = platform::GameObject::Create("Scripted ads");
        platform::Object::DontDestroyOnLoad(services);
        ads = &services.AddComponent<ScriptedAds>();
        OrvaneLib::Managers::Instance()->_ads.Set(*ads);
        World& w = world();
        w.battleType = BattleMode_Type::SearchMode;
        w.mapID = 101;
        w.countEnermyKill = 10;
        MgrTutorial::Instance()->indexTutorial = MgrTutorial::kTutorialOver;
        MgrData::Instance()->mapIdBoss = 0;
        HoldGift();
    }

    void HoldGift() { StoredDate::SetLocal(TimedGift::kTimeKey, platform::Time::Now().AddHours(1)); }

    // Loads the scene and runs its first frame.
    void LoadResult() {
        platform::SceneManager::LoadScene(ResultScenes::kResultScene);
        engine().Step();
        engine().Step();
    }
    // The scene's live panel of the type; throws when none is shown.
    template <class T>
    static T& Shown() {
        T* panel = platform::Object::FindFirstObjectByType<T>();
        if (panel == nullptr || !panel->gameObject().activeInHierarchy()) {
            throw std::logic_error("the result scene shows no such panel");
        }
        return *panel;
    }
    template <class T>
    static bool IsShown() {
        const T* panel = platform::Object::FindFirstObjectByType<T>();
        return panel != nullptr && panel->gameObject().activeInHierarchy();
    }
    PanelSearchVictory& Open() {
        LoadResult();
        panel_ = Shown<PanelSearchVictory>();
        return panel();
    }
    bool InLobby() { return engine().activeScene().name() == "Lobby Main"; }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine().Step();
        }
    }
    PanelSearchVictory& OpenBoxes() {
        PanelSearchVictory& panel = Open();
        Run(kIntroFrames);
        return panel;
    }
    PanelSearchVictory& panel() { return *panel_.get(); }
    ItemBox& Box(std::size_t i) { return *panel().ctrSuffleBox->itemBox.at(i).get(); }
    // A press of the box's button: false when it takes none.
    bool Click(std::size_t i) { return Box(i).button()->Press(); }
    bool Press(const platform::Ref<platform::GameObject>& object) {
        return object->GetComponent<platform::Button>()->Press();
    }
    // How often the sound has played so far.
    std::size_t Played(std::string_view clip) {
        return engine().System<platform::AudioSystem>().PlayCount(clip);
    }
    static float HomeScale(PanelSearchVictory& panel) {
        return panel.objButtonHome->transform().localScale().x;
    }

    ScriptedAds* ads = nullptr;

private:
    platform::Ref<PanelSearchVictory> panel_;
};

}  // namespace campz::test
