#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/ManagerStarters.h"
#include "platform/audio/AudioListener.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Wait.h"

namespace campz::test {

// Stand-in starts for the fifteen steps of the start-up that note what the start-up asks of them: each
// notes its step's name when it begins and when it ends, with the audio pause and the context it was
// handed. A start takes `frames` frames (0: it ends at once), and the step named in `failAt` fails: by a
// throw from the starter itself, or by a task that fails when it ends.
struct StartRecorder {
    enum class Failure { Throws, Faults };

    struct Begun {
        std::string name;
        bool audioPaused = false;
        bool hasSettings = false;
        bool hasGlue = false;
        OrvaneLib::OrientationType orientationType = OrientationTypeUnset();
    };

    std::vector<Begun> begun;
    std::vector<std::string> ended;
    std::optional<std::string> failAt;
    Failure failure = Failure::Faults;
    int frames = 1;

    std::vector<std::string> BegunNames() const {
        std::vector<std::string> names;
        for (const Begun& step : begun) {
            names.push_back(step.name);
        }
        return names;
    }

    static constexpr OrvaneLib::OrientationType OrientationTypeUnset() {
        return static_cast<OrvaneLib::OrientationType>(-1);
    }

    static platform::Task<void> Start(std::shared_ptr<StartRecorder> recorder, std::string name,
                                      const OrvaneLib::ManagerStartContext& context) {
        recorder->begun.push_back({name, platform::AudioListener::pause(), context.settings != nullptr,
                                   context.focusHandler && context.onLoginAsync, context.orientationType});
        const bool fails = recorder->failAt == name;
        if (fails && recorder->failure == Failure::Throws) {
            throw std::runtime_error(name + " would not start");
        }
        return Run(std::move(recorder), std::move(name), fails);
    }

    static platform::Task<void> Run(std::shared_ptr<StartRecorder> recorder, std::string name, bool fails) {
        for (int frame = 0; frame < recorder->frames; ++frame) {
            platform::WaitAwaiter next = platform::NextFrame();
            co_await next;
        }
        recorder->ended.push_back(name);
        if (fails) {
            throw std::runtime_error(name + " failed to start");
        }
    }
};

template <class I>
OrvaneLib::ManagerStarter<I> RecordingStart(const std::shared_ptr<StartRecorder>& recorder,
                                            const char* name) {
    return [recorder, name](OrvaneLib::ManagerRef<I>&, const OrvaneLib::ManagerStartContext& context) {
        return StartRecorder::Start(recorder, name, context);
    };
}

// Every step recorded, named as the start-up names its steps.
inline OrvaneLib::ManagerStarters RecordingStarters(const std::shared_ptr<StartRecorder>& recorder) {
    OrvaneLib::ManagerStarters starters;
    starters.ui = RecordingStart<OrvaneLib::IUIManager>(recorder, "UI");
    starters.remoteAssets = RecordingStart<OrvaneLib::IRemoteAssetManager>(recorder, "RemoteAssets");
    starters.backendSdk = RecordingStart<OrvaneLib::IBackendSdkManager>(recorder, "BackendSdk");
    starters.account = RecordingStart<OrvaneLib::IAccountManager>(recorder, "Account");
    starters.ads = RecordingStart<OrvaneLib::IAdsManager>(recorder, "Ads");
    starters.leaderboard = RecordingStart<OrvaneLib::ILeaderboardManager>(recorder, "Leaderboard");
    starters.util = RecordingStart<OrvaneLib::IUtilManager>(recorder, "Util");
    starters.dataStore = RecordingStart<OrvaneLib::IDataStoreManager>(recorder, "DataStore");
    starters.analytics = RecordingStart<OrvaneLib::IAnalyticsManager>(recorder, "Analytics");
    starters.network = RecordingStart<OrvaneLib::INetworkManager>(recorder, "Network");
    starters.friends = RecordingStart<OrvaneLib::IFriendsManager>(recorder, "Friends");
    starters.mail = RecordingStart<OrvaneLib::IMailManager>(recorder, "Mail");
    starters.time = RecordingStart<OrvaneLib::ITimeManager>(recorder, "Time");
    starters.promotion = RecordingStart<OrvaneLib::IPromotionManager>(recorder, "Promotion");
    starters.system = RecordingStart<OrvaneLib::ISystemManager>(recorder, "System");
    return starters;
}

}  // namespace campz::test
