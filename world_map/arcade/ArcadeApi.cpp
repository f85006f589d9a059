/*
 * Builds the arcade's GET requests and runs them through one shared coroutine. Each of the four
 * reads is an ordinary function that builds its request at once and hands it, or nothing, to
 * Exchange, which turns a missing request into NotSent with a warning and otherwise sends it,
 * waits and fills the caller's answer. The answer is written through a plain pointer while the
 * routine runs, so it has to outlive the routine. Exchange is static and takes its arguments by
 * value, so it keeps nothing of the ArcadeApi object.
 */
#include "world_map/arcade/ArcadeApi.h"

#include <utility>

#include "game_state/network/GameServerAuth.h"
#include "game_state/network/MgrNetwork.h"
#include "platform/Log.h"
#include "platform/http/UrlEscape.h"
#include "platform/http/WebRequestService.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Wait.h"
#include "platform/time/Time.h"
#include "platform/time/TimeSpan.h"

namespace {

constexpr std::string_view kInitPath = "/api/arcade/init";
constexpr std::string_view kRankPath = "/api/arcade/rank";
// Ends in its open parameter, so the weapon number is appended as it is: type 3 gives
// "/api/arcade/world_rank?weapon=3".
constexpr std::string_view kWorldRankPath = "/api/arcade/world_rank?weapon=";
constexpr std::string_view kBestRecordsPath = "/velkrast/v1/arcade/world_rank";

platform::HttpRequest Get(std::string url) {
    platform::HttpRequest request;
    request.method = platform::HttpMethod::Get;
    request.url = std::move(url);
    request.timeout = MgrNetwork::kRequestTimeout;
    return request;
}

}  // namespace

ArcadeApi::ArcadeApi(GameServerSettings settings) : settings_(std::move(settings)) {}

ArcadeApi ArcadeApi::FromSettings() {
    return ArcadeApi(GameServerSettings::Load().value_or(GameServerSettings{}));
}

std::optional<platform::HttpRequest> ArcadeApi::GameApiRequest(std::string_view pathAndQuery) const {
    const std::optional<std::string> url = GameServerSettings::UrlOn(settings_.arcadeHost, pathAndQuery);
    // No token is looked up when the host gave no URL, so a bearer that is present below proves
    // that the URL is present too.
    const std::optional<std::string> bearer =
        url ? BearerTokenForHost(*url, settings_.arcadeHost) : std::nullopt;
    if (!bearer) {
        return std::nullopt;
    }
    platform::HttpRequest request = Get(*url);
    request.headers.Add("Authorization", "Bearer " + *bearer);
    return request;
}

std::optional<platform::HttpRequest> ArcadeApi::BestRecordsRequest(int32_t weaponType,
                                                                   std::string_view uuid) const {
    if (!GameServerSettings::IsServiceKey(settings_.serviceKey)) {
        return std::nullopt;
    }
    // The key and the device id are escaped so that a character such as & in them cannot split the
    // query. The weapon and the offset are digits with at most a minus sign and need no escaping.
    const std::string query = "?key=" + platform::EscapeDataString(settings_.serviceKey) +
                              "&uuid=" + platform::EscapeDataString(uuid) +
                              "&weapon=" + std::to_string(weaponType) + "&offset=" + LocalOffsetText() +
                              "&page=1";
    const std::optional<std::string> url =
        GameServerSettings::UrlOn(settings_.publisherHost, std::string(kBestRecordsPath) + query);
    if (!url) {
        return std::nullopt;
    }
    return Get(*url);
}

std::string ArcadeApi::LocalOffsetText() {
    const platform::TimeSpan offset = platform::Time::LocalZone().OffsetAtUtc(platform::Time::UtcNow());
    // The division drops any part of a second and keeps the sign: three and a half hours behind
    // UTC gives "-12600".
    return std::to_string(offset.Ticks() / platform::TimeSpan::TicksPerSecond);
}

platform::Routine ArcadeApi::GetInit(platform::CancellationToken token, ArcadeAnswer* answer) const {
    return Exchange(GameApiRequest(kInitPath), Party::GameApi, std::move(token), answer);
}

platform::Routine ArcadeApi::GetRank(platform::CancellationToken token, ArcadeAnswer* answer) const {
    return Exchange(GameApiRequest(kRankPath), Party::GameApi, std::move(token), answer);
}

platform::Routine ArcadeApi::GetWorldRank(int32_t weaponType, platform::CancellationToken token,
                                          ArcadeAnswer* answer) const {
    return Exchange(GameApiRequest(std::string(kWorldRankPath) + std::to_string(weaponType)), Party::GameApi,
                    std::move(token), answer);
}

platform::Routine ArcadeApi::GetBestRecords(int32_t weaponType, platform::CancellationToken token,
                                            ArcadeAnswer* answer) const {
    const MgrNetwork* network = MgrNetwork::Instance();
    // The device id is read during the call, not when the routine runs; without a MgrNetwork there
    // is no request and the exchange ends NotSent.
    std::optional<platform::HttpRequest> request =
        network != nullptr ? BestRecordsRequest(weaponType, network->UUID) : std::nullopt;
    return Exchange(std::move(request), Party::Publisher, std::move(token), answer);
}

platform::Routine ArcadeApi::Exchange(std::optional<platform::HttpRequest> request, Party party,
                                      platform::CancellationToken token, ArcadeAnswer* answer) {
    *answer = ArcadeAnswer{};
    if (!request) {
        platform::Log::Warning(
            party == Party::GameApi
                ? "[ArcadeApi] an arcade request was not sent: no usable host or token"
                : "[ArcadeApi] the best-records request was not sent: no usable host or key");
        co_return;
    }
    const platform::Task<platform::HttpResponse> sending =
        platform::WebRequestService::Current().Send(std::move(*request), std::move(token));
    // The lambda's reference to the task stays valid across the wait because the task lives in the
    // coroutine's frame.
    co_await platform::WaitUntil([&sending] { return sending.IsCompleted(); });
    platform::HttpResponse response;
    try {
        response = sending.Result();
    } catch (...) {
        // Cancelled by the caller.
        answer->outcome = ArcadeAnswer::Outcome::Failed;
        co_return;
    }
    // Stored before the checks, so a failed answer still carries its status while its body stays
    // empty: a 500 from the arcade host ends Failed with statusCode 500.
    answer->statusCode = response.statusCode;
    // Only 200 to 299 counts as good. A 404 fails for the arcade host, but from the publisher it
    // goes on to Answered, with 404 beside its body.
    const bool errorStatus = response.statusCode < 200 || response.statusCode > 299;
    if (response.networkError() || (party == Party::GameApi && errorStatus)) {
        platform::Log::Warning("[ArcadeApi] an arcade request failed: " +
                               (response.networkError()
                                    ? std::string(platform::HttpOutcomeName(response.outcome))
                                    : "status " + std::to_string(response.statusCode)));
        answer->outcome = ArcadeAnswer::Outcome::Failed;
        co_return;
    }
    answer->outcome = ArcadeAnswer::Outcome::Answered;
    answer->body = std::move(response.body);
}
