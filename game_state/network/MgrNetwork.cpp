/*
 * Sets up the device's identity and hosts, passes section saves on to the data store, and runs
 * single web requests on the frame loop. Awake settles the identifier and settings, then Start
 * names the group and signs the user in. A section save goes through SaveToServerAuto:
 * _SaveToLocal rebuilds the whole record and writes it on the device, after which the store is
 * told which section is dirty. The auto-save flag and the running mark decide whether that path is
 * entered.
 */
#include "game_state/network/MgrNetwork.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

#include "framework/Managers.h"
#include "framework/interfaces/IAccountManager.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/network/GameServerAuth.h"
#include "game_state/network/GameServerSettings.h"
#include "game_state/save/DataConverter.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/screens/ILobbyController.h"
#include "game_state/util/RunningMark.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/http/WebRequestService.h"
#include "platform/random/Guid.h"
#include "platform/sdk/GameService.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"
#include "tables/character.h"

namespace {

constexpr std::string_view kUuidKey = "UUID";
constexpr std::string_view kNoIdentifier = "None";

// A new identifier as 32 upper-case hexadecimal digits in groups 8-4-4-4-12; nothing when the system
// had no entropy to give.
std::optional<std::string> NewDeviceIdentifier() {
    const std::optional<std::string> digits = platform::Guid::NewText();
    // The length is checked because the groups below add up to exactly 32, and substr throws when
    // it starts past the end. For example, 0123456789abcdef0123456789abcdef becomes
    // 01234567-89AB-CDEF-0123-456789ABCDEF.
    if (!digits || digits->size() != 32) {
        return std::nullopt;
    }
    std::string text;
    std::size_t at = 0;
    for (const std::size_t group : {8u, 4u, 4u, 4u, 12u}) {
        if (!text.empty()) {
            text += '-';
        }
        text += digits->substr(at, group);
        at += group;
    }
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

void MgrNetwork::Awake() {
    strPlatform = "AOS";
    versionCode = 97;

    platform::Preferences& preferences = platform::Engine::Current().preferences();
    const std::string stored = preferences.GetString(kUuidKey);
    // A stored "None" counts as no identifier, like an empty preference, so it is replaced by a
    // new one.
    if (!stored.empty() && stored != kNoIdentifier) {
        UUID = stored;
    } else if (const std::optional<std::string> made = NewDeviceIdentifier()) {
        UUID = *made;
        preferences.SetString(kUuidKey, UUID);
    } else {
        // UUID keeps its default "None" and nothing is stored, so the next start tries again.
        platform::Log::Warning("[MgrNetwork] no entropy for a device identifier");
    }

    if (const std::optional<GameServerSettings> settings = GameServerSettings::Load()) {
        arcadeHost_ = settings->arcadeHost;
        publisherHost_ = settings->publisherHost;
        // A malformed key does not discard the hosts: they are already set, and only serviceKey_
        // stays empty.
        if (GameServerSettings::IsServiceKey(settings->serviceKey)) {
            serviceKey_ = settings->serviceKey;
        } else {
            platform::Log::Warning("[MgrNetwork] the publisher's service key is not 32 hexadecimal digits");
        }
    }
}

void MgrNetwork::Start() {
    AuthenticateUser();
}

void MgrNetwork::AuthenticateUser() {
    if (World* world = World::Instance()) {
        const std::string& groupName = world->groupInfo.GroupName();
        // With an empty character table the random name is empty too; the group then stays
        // nameless and is given a name on a later start. Without a World the nickname is left
        // alone, but the sign-in below still runs.
        if (groupName == kNoIdentifier || groupName.empty()) {
            strNickname = RandomNickName();
            world->groupInfo.GroupName(strNickname);
            world->SaveData();
        } else {
            strNickname = groupName;
        }
    }
    // The answer changes nothing in the game.
    platform::Engine::Current().System<platform::GameService>().SignInAsync().Forget();
}

std::string MgrNetwork::RandomNickName() const {
    const std::vector<characterRow>& rows = character::Instance().Rows;
    if (rows.empty()) {
        return std::string();
    }
    // The row count is passed as the upper bound, so the index is valid only because that bound is
    // excluded: five rows give 0 to 4. The empty table has to return earlier, as it has no valid
    // index.
    const int32_t index = platform::Engine::Current().random().RangeInt(0, static_cast<int32_t>(rows.size()));
    return rows[static_cast<std::size_t>(index)]._name;
}

bool MgrNetwork::HasBearerToken() {
    const OrvaneLib::IAccountManager* account = OrvaneLib::Managers::Account();
    return account != nullptr && account->HasBearerToken();
}

void MgrNetwork::SaveToServerAuto(std::string cursorKey, std::any cursorData) {
    // Only the presence of cursorData is tested; its content is not used, since the record is
    // rebuilt from the live state.
    if (!_isAutoSaveReady || !cursorData.has_value() || !HasBearerToken() || _isSavingToLocal) {
        return;
    }
    {
        // The block limits the mark to the local write. A section save raised from inside that
        // write stops at the guard above instead of recursing.
        const RunningMark running(_isSavingToLocal);
        _SaveToLocal();
    }
    if (UserGameDataStore* store = UserGameDataStore::Instance()) {
        store->MarkDirty(cursorKey);
    }
    const auto now = static_cast<float>(platform::Time::realtimeSinceStartup());
    // After a push at 10.0 seconds, a save at 11.5 pushes nothing and one at 12.0 pushes again.
    // The time is noted even when no logger exists yet.
    if (now - _lastEventFlushTime >= EVENT_FLUSH_INTERVAL) {
        _lastEventFlushTime = now;
        if (ServerEventLogger* logger = ServerEventLogger::ExistingInstance()) {
            logger->FlushAll();
        }
    }
}

void MgrNetwork::_SaveToLocal() {
    // Before the start-up load the live state holds the defaults: they must not replace the save that the
    // login sync chose (the daily missions it draws save their section).
    if (const World* world = World::ExistingInstance(); world != nullptr && !world->IsInitialized()) {
        return;
    }
    std::optional<GameData::UserGameData> record = DataConverter::CreateUserGameData();
    if (!record) {
        return;
    }
    UserGameDataStore* store = UserGameDataStore::Instance();
    if (store == nullptr) {
        return;
    }
    // SaveLocalNow takes no record, so the new one has to be made current first.
    store->SetCurrent(std::move(record));
    store->SaveLocalNow();
}

void MgrNetwork::LobbyLoading(bool isLoading) {
    if (ILobbyController* lobby = ILobbyController::slot.get()) {
        lobby->SetLoading(isLoading);
    }
}

platform::Routine MgrNetwork::Exchange(platform::HttpRequest request, platform::HttpResponse* response) {
    // Replaces any timeout the caller had set on the request.
    request.timeout = kRequestTimeout;
    const platform::Task<platform::HttpResponse> sending =
        platform::WebRequestService::Current().Send(std::move(request), destroyCancellationToken());
    // The task is a local of this routine, so the reference the lambda holds stays valid across
    // the suspensions. Result is read only after completion. The caller must keep *response alive
    // until this routine ends.
    co_await platform::WaitUntil([&sending] { return sending.IsCompleted(); });
    try {
        *response = sending.Result();
    } catch (...) {
        // Cancelled with this object, which then runs no further step.
        *response = platform::HttpResponse::Failure(platform::HttpOutcome::Failed, "cancelled");
    }
}
