#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game_state/network/GameServerSettings.h"
#include "platform/http/HttpRequest.h"
#include "platform/scene/Routine.h"
#include "platform/tasks/CancellationToken.h"
#include "world_map/arcade/ArcadeAnswer.h"

// The arcade lobby's four reads: the season init, the season ranking and the world ranking by weapon
// from the arcade host (the game API server's arcade side), and the best records from the publisher's
// host. Each is one GET straight over the engine's web requests, past the framework's queue, sent once
// with no retry and the arcade requests' time-out; each is a routine the caller awaits in its own
// routine, and the caller's token cancels the exchange.
//
// The arcade host gets "Authorization: Bearer <token>" and nothing goes there without the account
// manager and its token. The publisher's host gets the service key, the device id, the weapon, the
// device's offset from UTC and page 1 in its query, and never the token. A host must be https unless it
// is on the loopback address; a request to a host that breaks this goes nowhere. Nothing of an address,
// a header or a body is logged.
//
// The request is made when the call is made (so a sign-out after it does not matter), and the routine
// only sends it and waits; the object itself may go once the call has returned.
class ArcadeApi {
public:
    explicit ArcadeApi(GameServerSettings settings);
    // Over the shipped settings asset; with none, every request ends NotSent.
    static ArcadeApi FromSettings();

    platform::Routine GetInit(platform::CancellationToken token, ArcadeAnswer* answer) const;
    platform::Routine GetRank(platform::CancellationToken token, ArcadeAnswer* answer) const;
    platform::Routine GetWorldRank(int32_t weaponType, platform::CancellationToken token,
                                   ArcadeAnswer* answer) const;
    // The device id is MgrNetwork's.
    platform::Routine GetBestRecords(int32_t weaponType, platform::CancellationToken token,
                                     ArcadeAnswer* answer) const;

    // The requests as they go out; nothing when they may not.
    std::optional<platform::HttpRequest> GameApiRequest(std::string_view pathAndQuery) const;
    std::optional<platform::HttpRequest> BestRecordsRequest(int32_t weaponType, std::string_view uuid) const;

    // The device's offset from UTC in whole seconds, as decimal text, from one reading of the engine
    // clock's zone at its current instant (UTC+9 gives exactly "32400").
    static std::string LocalOffsetText();

private:
    enum class Party { GameApi, Publisher };

    static platform::Routine Exchange(std::optional<platform::HttpRequest> request, Party party,
                                      platform::CancellationToken token, ArcadeAnswer* answer);

    GameServerSettings settings_;
};
