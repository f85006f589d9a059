#include "game_state/network/MgrNetwork.h"

#include <optional>
#include <utility>

#include "framework/Managers.h"
#include "framework/interfaces/IAccountManager.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/save/DataConverter.h"
#include "game_state/save/UserGameDataStore.h"
#include "platform/time/Time.h"

namespace {

// Clears the running mark on every way out of the local write, an exception included.
class RunningMark {
public:
    explicit RunningMark(bool& mark) : mark_(mark) { mark_ = true; }
    ~RunningMark() { mark_ = false; }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    bool& mark_;
};

}  // namespace

bool MgrNetwork::HasBearerToken() {
    const OrvaneLib::IAccountManager* account = OrvaneLib::Managers::Account();
    return account != nullptr && account->HasBearerToken();
}

void MgrNetwork::SaveToServerAuto(std::string cursorKey, std::any cursorData) {
    if (!_isAutoSaveReady || !cursorData.has_value() || !HasBearerToken() || _isSavingToLocal) {
        return;
    }
    {
        const RunningMark running(_isSavingToLocal);
        _SaveToLocal();
    }
    if (UserGameDataStore* store = UserGameDataStore::Instance()) {
        store->MarkDirty(cursorKey);
    }
    const auto now = static_cast<float>(platform::Time::realtimeSinceStartup());
    if (now - _lastEventFlushTime >= EVENT_FLUSH_INTERVAL) {
        _lastEventFlushTime = now;
        if (ServerEventLogger* logger = ServerEventLogger::ExistingInstance()) {
            logger->FlushAll();
        }
    }
}

void MgrNetwork::_SaveToLocal() {
    std::optional<GameData::UserGameData> record = DataConverter::CreateUserGameData();
    if (!record) {
        return;
    }
    UserGameDataStore* store = UserGameDataStore::Instance();
    if (store == nullptr) {
        return;
    }
    store->SetCurrent(std::move(record));
    store->SaveLocalNow();
}
