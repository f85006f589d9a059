#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game_state/loading/GameManager.h"
#include "game_state/loading/PanelLoading.h"
#include "game_state/toasts/PanelTextAlram.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "tests/game_state/GameStateFixture.h"

namespace campz::test {

// The game state whose saves are seen: each SaveData call notes the frame and the unscaled time.
class CountingWorld : public World {
public:
    void SaveData() override {
        const platform::FrameTime& now = platform::Engine::Current().time();
        saves.push_back({now.frameCount, now.unscaledNs});
    }

    struct Save {
        std::int64_t frame;
        std::int64_t unscaledNs;
    };
    std::vector<Save> saves;
};

// The game manager with its two canvases, over a counting game state that lives across scene loads like
// the real one.
class GameManagerFixture : public GameStateFixture {
protected:
    GameManagerFixture() {
        platform::GameObject& object = platform::GameObject::Create("(Singleton) World");
        counting_ = object.AddComponent<CountingWorld>();
        platform::Object::DontDestroyOnLoad(object);
    }

    CountingWorld& countingWorld() { return *counting_; }
    GameManager& manager() { return *GameManager::Instance(); }
    PanelLoading& loading() { return *manager()._PanelLoading; }
    PanelTextAlram& toasts() { return *manager()._PanelTextAlram; }

private:
    platform::Ref<CountingWorld> counting_;
};

}  // namespace campz::test
