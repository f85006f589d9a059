#include <cstdio>
#include <memory>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Task.h"
#include "platform/Time.h"
#include "platform/Wait.h"

namespace {

// A small scene that exercises the frame loop: a few spinning objects and one waiting task.
class Spinner : public platform::Behaviour {
protected:
    void Update() override {
        transform().localEulerZ(transform().localEulerZ() + 90.f * platform::Time::deltaTime());
    }
};

platform::Task<void> Heartbeat(int* beats) {
    for (;;) {
        co_await platform::Delay(500);
        ++*beats;
    }
}

void BuildSmokeScene(platform::Scene&) {
    for (int i = 0; i < 8; ++i) {
        platform::GameObject& object = platform::GameObject::Create("Spinner " + std::to_string(i));
        object.AddComponent<Spinner>();
    }
}

}  // namespace

int main() {
    platform::EngineConfig config;
    config.clock = std::make_unique<platform::ManualClock>();
    platform::Engine engine(std::move(config));
    engine.sceneRegistry().Register("Smoke", BuildSmokeScene);
    platform::SceneManager::LoadScene("Smoke");

    int beats = 0;
    Heartbeat(&beats).Forget();
    while (platform::Time::time() < 2.0) {
        engine.Step();
    }
    std::printf("campz smoke run: %lld frames, %zu objects, %.3f s game time, %d heartbeats\n",
                static_cast<long long>(engine.time().frameCount), engine.objectCount(),
                platform::Time::time(), beats);
    return 0;
}
