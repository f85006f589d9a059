#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/scene/TemplateRegistry.h"
#include "tests/support/ScreenDriver.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/LobbyMainScene.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "title_lobby/neighbours/NeighbourStandIns.h"

namespace campz::test {

// "Lobby Main" from its builder under the screen driver, with the recording stand-ins of the camp's and
// world map's screens. A test sets up World (and the tutorial) as it wants them, then opens the lobby.
class LobbyFixture : public ::testing::Test {
protected:
    LobbyFixture() { SetUp_(); }
    // With the real account manager, for instance (ScreenOptions).
    explicit LobbyFixture(ScreenOptions options) : options_(options) { SetUp_(); }

    // A fresh app (the old one ends first), as a new run.
    void Restart() {
        driver_.reset();
        SetUp_();
    }

    ScreenDriver& driver() { return *driver_; }
    World& world() { return *World::Instance(); }
    LobbyController& lobby() { return *LobbyController::Instance(); }
    MgrPopupObject& popups() { return *MgrPopupObject::Instance(); }

    // Loads the lobby and runs its first frame.
    void OpenLobby() {
        driver_->LoadScene(LobbyMainScene::kName);
        driver_->Step();
        ASSERT_NE(LobbyController::Instance(), nullptr);
    }

    // The children of the object copied from the template: a copy takes the last part of the key, a blank
    // of this fixture the whole key.
    static int CountChildren(const platform::GameObject& parent, std::string_view key) {
        const std::string blank = std::string(key) + "(Clone)";
        const std::string copy = std::string(key.substr(key.rfind('/') + 1)) + "(Clone)";
        int count = 0;
        for (const platform::GameObject* child : parent.children()) {
            count += child->name() == copy || child->name() == blank ? 1 : 0;
        }
        return count;
    }

    // What the stand-in on the object was asked, or nothing when it is none.
    static std::vector<std::string> CallsOf(const platform::GameObject* object) {
        const RecordingStandIn* standIn =
            object != nullptr ? object->GetComponent<RecordingStandIn>() : nullptr;
        return standIn != nullptr ? standIn->calls : std::vector<std::string>{};
    }

    // The clips played since the last call, in order.
    std::vector<std::string> SoundsSince() {
        platform::AudioSystem& audio = driver_->engine().System<platform::AudioSystem>();
        std::vector<std::string> clips;
        for (const platform::AudioPlayRecord& play : audio.log().entries()) {
            clips.push_back(play.clip);
        }
        audio.ClearLog();
        return clips;
    }

    std::unique_ptr<ScreenDriver> driver_;

private:
    ScreenOptions options_;

    void SetUp_() {
        driver_ = std::make_unique<ScreenDriver>(options_);
        platform::Engine& engine = driver_->engine();
        LobbyMainScene::Register(engine.sceneRegistry(), engine.templates());
        engine.sceneRegistry().Register(std::string(LobbyController::kArcadeScene), [](platform::Scene&) {});
        // The lobby's own panels that have no template yet, as blanks named by their key.
        for (std::string_view key : {LobbyController::kDefeatPanel, LobbyController::kLevelUpPanel,
                                     LobbyController::kNetworkWarning}) {
            engine.templates().RegisterMissing(
                std::string(key), [name = std::string(key)](platform::GameObject& root) { root.name(name); });
        }
        SoundManager::Instance()->IsSoundPreloaded(true);
    }
};

}  // namespace campz::test
