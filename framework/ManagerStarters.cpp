#include "framework/ManagerStarters.h"

#include <utility>

#include "framework/account/AccountManager.h"
#include "framework/data_store/DataStoreManager.h"
#include "framework/network/NetworkManager.h"
#include "framework/system/SystemManager.h"
#include "framework/time/TimeManager.h"
#include "framework/ui/UIManager.h"
#include "platform/Engine.h"
#include "platform/EngineSystem.h"
#include "platform/scene/Ref.h"

namespace OrvaneLib {

namespace {

using platform::Task;

// The table belongs to the engine whose start-up reads it, so every engine (each test's) starts afresh.
class InstalledStarters final : public platform::EngineSystem {
public:
    explicit InstalledStarters(platform::Engine& /*engine*/)
        : starters(ManagerStarters::FrameworkDefaults()) {}
    void Step(platform::FramePhase /*phase*/) override {}

    ManagerStarters starters;
};

// The data store reports a failed set-up as its answer, which the start-up turns into the step's
// failure. A store that is set up already (a start-up run again after a later step failed) is left as
// it is: it refuses a second set-up.
Task<void> StartDataStoreAsync(platform::Ref<DataStoreManager> store,
                               std::shared_ptr<const OrvaneLibSettings> settings) {
    DataStoreManager* manager = store.get();
    if (manager == nullptr || manager->isInitialized()) {
        co_return;
    }
    Task<Outcome<>> init = manager->InitAsync(*settings);
    const Outcome<> ready = co_await init;
    if (!ready) {
        throw std::runtime_error("the data store was not set up: " + ready.failure().message +
                                 (ready.failure().detail.empty() ? "" : " (" + ready.failure().detail + ")"));
    }
}

}  // namespace

Task<void> IgnoreAnswer(Task<bool> start) {
    co_await start;
}

ManagerStarters ManagerStarters::FrameworkDefaults() {
    ManagerStarters starters;
    starters.ui = [](ManagerRef<IUIManager>& field, const ManagerStartContext&) {
        return TakeManager<UIManager>(field).InitAsync();
    };
    starters.account = [](ManagerRef<IAccountManager>& field, const ManagerStartContext& context) {
        return TakeManager<AccountManager>(field).InitAsync(context.settings, context.focusHandler,
                                                            context.onLoginAsync);
    };
    starters.dataStore = [](ManagerRef<IDataStoreManager>& field, const ManagerStartContext& context) {
        return StartDataStoreAsync(platform::Ref<DataStoreManager>(TakeManager<DataStoreManager>(field)),
                                   context.settings);
    };
    starters.network = [](ManagerRef<INetworkManager>& field, const ManagerStartContext& context) {
        return IgnoreAnswer(
            TakeManager<NetworkManager>(field).InitAsync(context.settings->OrvaneServerUrlLive));
    };
    starters.time = [](ManagerRef<ITimeManager>& field, const ManagerStartContext& context) {
        return TakeManager<TimeManager>(field).InitAsync(context.settings->OrvaneServerUrlLive);
    };
    starters.system = [](ManagerRef<ISystemManager>& field, const ManagerStartContext& context) {
        return TakeManager<SystemManager>(field).InitAsync(context.focusHandler);
    };
    return starters;
}

ManagerStarters& ManagerStarters::Installed() {
    return platform::Engine::Current().System<InstalledStarters>().starters;
}

}  // namespace OrvaneLib
