#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_state/records/GiftBoxData.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

// The gift box's two requests to the game API server, sent through the framework's queue (bearer token,
// transport rules, one reply per request):
//   GET  "/api/gifts"        {"status":"ok","gifts":[{"uid","item_code","message","item_count",
//                            "expire_sec"}, …]}: the account's unexpired gifts, with the seconds left;
//   POST "/api/gifts/claim"  {"uid":…}: {"status":"ok","uid","item_code","item_count"} the first time a
//                            listed gift is claimed, else another status ("claimed", "not_found").
// Nothing is sent without a bearer token. Neither a gift's uid nor a request body is ever logged.
class GiftService {
public:
    static constexpr std::string_view kListPath = "/api/gifts";
    static constexpr std::string_view kClaimPath = "/api/gifts/claim";

    // What the server confirmed of a claim.
    struct Claim_Reply {
        std::string status;
        // Set for "ok" only.
        std::string uid;
        std::string item_code;
        int32_t item_count = 0;

        bool granted() const { return status == "ok"; }
    };

    // Fills MgrNetwork::listGiftItem with the server's list, in its order; false, the list left as it
    // was, without a token or a readable reply.
    static platform::Task<bool> List(platform::CancellationToken token = {});
    // Claims the gift; nothing without a token or a readable reply.
    static platform::Task<std::optional<Claim_Reply>> Claim(std::string uid,
                                                            platform::CancellationToken token = {});

    // The gifts of a list reply, skipping entries that are not gifts (no uid or code, a count or time that
    // is not a whole 32-bit number); nothing for a reply that is not a list.
    static std::optional<std::vector<GiftBoxData>> ReadList(std::string_view body);
    // A claim reply: "ok" only with its uid, code and count; nothing for one without a status.
    static std::optional<Claim_Reply> ReadClaim(std::string_view body);
};
