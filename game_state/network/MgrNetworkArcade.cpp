/*
 * Talks to two HTTP services in JSON: an arcade server that takes play records and reward claims
 * under a bearer token, and a publisher service queried with a key in the URL. Arcade calls build
 * their request in ArcadePost, wait in Exchange and read the answer through ReplyObject, so a
 * failed reply changes no game data. A reward claim is checked against the World's state before
 * sending and again in RewardPaid, and only then does PayReward credit bullets and save. The
 * service reply is kept whole in serviceInfoJson, then spread over serviceInfo and listBanner.
 */
#include <algorithm>
#include <limits>
#include <utility>

#include "game_state/loading/GameManager.h"
#include "game_state/network/GameServerAuth.h"
#include "game_state/network/GameServerSettings.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/records/ArcadeRecordRequest.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/screens/ICtrArcadeLobby.h"
#include "game_state/screens/ICtrTitle.h"
#include "game_state/screens/IPanelArcadeLobby_RewardInfo_Day.h"
#include "game_state/screens/IPanelArcadeLobby_RewardInfo_Season.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/http/UrlEscape.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"

namespace {

constexpr std::string_view kRecordPath = "/api/arcade/record";
constexpr std::string_view kDayRewardPath = "/api/arcade/day_reward";
constexpr std::string_view kSeasonRewardPath = "/api/arcade/season_reward";
constexpr std::string_view kServicePath = "/velkrast/v1/service/init";
constexpr const char* kBulletToastTerm = "강화 총알 {[value01]}개를 획득했습니다.";
// Claimable, as the arcade server reports a reward's state.
constexpr int32_t kRewardClaimable = 1;

// The reply's JSON object; nothing for a network error, an error status or another shape.
std::optional<platform::Json> ReplyObject(const platform::HttpResponse& response) {
    // Both ends of the range count as success: 200 and 299 pass, 199 and 300 do not.
    if (response.networkError() || response.statusCode < 200 || response.statusCode > 299) {
        return std::nullopt;
    }
    std::optional<platform::Json> reply = platform::JsonParse(response.body);
    if (!reply || !reply->is_object()) {
        return std::nullopt;
    }
    return reply;
}

// Empty text stands alike for a missing key, a value of another type and a string that really is
// empty. Callers that must tell these apart use OptionalTextOf.
std::string TextOf(const platform::Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::optional<std::string> OptionalTextOf(const platform::Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? std::optional(found->get<std::string>())
                                                       : std::nullopt;
}

// Falls back to otherwise when the key is missing or its value is not an integer, so a width sent
// as the string "320" counts as not sent.
int32_t IntOf(const platform::Json& object, const char* key, int32_t otherwise) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? static_cast<int32_t>(found->get<int64_t>())
                                                               : otherwise;
}

// Leaves the field as it was unless the key holds a JSON boolean, so a reply that omits the key
// does not reset what an earlier one set.
void SetIfBoolean(const platform::Json& object, const char* key, bool& field) {
    const auto found = object.find(key);
    if (found != object.end() && found->is_boolean()) {
        field = found->get<bool>();
    }
}

}  // namespace

// Arcade.

std::optional<platform::HttpRequest> MgrNetwork::ArcadePost(const std::string& host, std::string_view path,
                                                            std::string body) {
    const std::optional<std::string> url = GameServerSettings::UrlOn(host, path);
    // The token is looked up only when the URL could be built, so a present bearer implies a
    // present URL and the one check below covers both dereferences.
    const std::optional<std::string> bearer = url ? BearerTokenForHost(*url, host) : std::nullopt;
    if (!bearer) {
        return std::nullopt;
    }
    platform::HttpRequest request;
    request.method = platform::HttpMethod::Post;
    request.url = *url;
    request.headers.Add("Content-Type", "application/json");
    request.headers.Add("Authorization", "Bearer " + *bearer);
    request.body = std::move(body);
    return request;
}

void MgrNetwork::SendData_ArcadePlayRecord(int32_t _score, const PlayerInfo& _playerInfo) {
    if (!HasBearerToken()) {
        return;
    }
    // The values are copied out of _playerInfo here, so the routine holds no reference to it while
    // it waits for the server.
    StartCoroutine(GameAPIPost_ArcadePlayRecord(_score, _playerInfo.playerID, _playerInfo.playerGrade,
                                                _playerInfo.playerWeaponType));
}

platform::Routine MgrNetwork::GameAPIPost_ArcadePlayRecord(int32_t _score, int32_t _playerID,
                                                           int32_t _playerGrade, int32_t _weaponType) {
    const ArcadeRecordRequest record{_score, _playerID, _playerGrade, _weaponType, strNickname};
    std::optional<platform::HttpRequest> request =
        ArcadePost(arcadeHost_, kRecordPath, platform::JsonEncodeText(record));
    if (!request) {
        platform::Log::Warning("[MgrNetwork] the arcade play record was not sent: no usable host or token");
        co_return;
    }
    platform::HttpResponse response;
    // The response lives in the coroutine's frame, so the pointer handed to Exchange stays valid
    // while the routine is suspended.
    co_await Exchange(std::move(*request), &response);
    const std::optional<platform::Json> reply = ReplyObject(response);
    // The key is tested before it is indexed because reply is const and operator[] cannot insert a
    // missing key. Without a usable count the old countPlay stays.
    if (reply && reply->contains("play_count") && (*reply)["play_count"].is_number_integer()) {
        if (World* world = World::Instance()) {
            world->arcadeInfo.countPlay = static_cast<int32_t>((*reply)["play_count"].get<int64_t>());
        }
    }
}

void MgrNetwork::SendData_Reward_Day() {
    SendRewardClaim(RewardKind::Day);
}

void MgrNetwork::SendData_Reward_Season() {
    SendRewardClaim(RewardKind::Season);
}

platform::Routine MgrNetwork::GameAPIPost_Reward_Day() {
    return ClaimReward(RewardKind::Day);
}

platform::Routine MgrNetwork::GameAPIPost_Reward_Season() {
    return ClaimReward(RewardKind::Season);
}

namespace {

// Points into the live World, or is null when there is none. Callers fetch it afresh instead of
// holding it across a co_await, since the World could be gone by then.
int32_t* RewardStateOf(bool daily) {
    World* world = World::Instance();
    if (world == nullptr) {
        return nullptr;
    }
    return daily ? &world->arcadeInfo.stateReceiveDailyReward : &world->arcadeInfo.stateReceiveSeasonReward;
}

}  // namespace

void MgrNetwork::SendRewardClaim(RewardKind kind) {
    const int32_t* state = RewardStateOf(kind == RewardKind::Day);
    // Drops the call silently when there is no token, a claim of this kind is already waiting, or
    // the World does not show the reward as claimable. Day and Season are tracked apart, so one
    // does not block the other.
    if (!HasBearerToken() || ClaimRunning(kind) || state == nullptr || *state != kRewardClaimable) {
        return;
    }
    StartCoroutine(ClaimReward(kind));
}

platform::Routine MgrNetwork::ClaimReward(RewardKind kind) {
    const std::string_view path = kind == RewardKind::Day ? kDayRewardPath : kSeasonRewardPath;
    std::optional<platform::HttpRequest> request = ArcadePost(arcadeHost_, path, "{}");
    // Checked again because GameAPIPost_Reward_Day and GameAPIPost_Reward_Season reach this
    // routine without passing SendRewardClaim.
    if (ClaimRunning(kind) || !request) {
        co_return;
    }
    // Raised only after the early exits, so that an abandoned start cannot leave the kind marked
    // as running and block later claims.
    ClaimRunning(kind) = true;
    platform::HttpResponse response;
    co_await Exchange(std::move(*request), &response);
    // Lowered as soon as the exchange ends, whatever its result, so a failed claim can be tried
    // again.
    ClaimRunning(kind) = false;
    if (const std::optional<int32_t> paid = RewardPaid(kind, response)) {
        PayReward(kind, *paid);
    }
}

// Turns a reply into the number of items to credit, or nothing if it must not be paid. Zero is a
// valid count and still leads to PayReward.
std::optional<int32_t> MgrNetwork::RewardPaid(RewardKind kind, const platform::HttpResponse& response) const {
    const std::optional<platform::Json> reply = ReplyObject(response);
    const int32_t* state = RewardStateOf(kind == RewardKind::Day);
    // The state is read again after the wait: if it stopped being claimable while the request was
    // under way, the reply pays nothing.
    if (!reply || TextOf(*reply, "status") != "ok" || state == nullptr || *state != kRewardClaimable) {
        return std::nullopt;
    }
    const auto count = reply->find("item_count");
    if (count == reply->end() || !count->is_number_integer()) {
        return std::nullopt;
    }
    // An unsigned count is compared as uint64_t before it is narrowed, so a value beyond int32_t
    // is refused instead of wrapping into range. Both branches accept 0 up to and including
    // kMaxRewardItems.
    if (count->is_number_unsigned()) {
        const auto n = count->get<uint64_t>();
        return n <= static_cast<uint64_t>(kMaxRewardItems) ? std::optional(static_cast<int32_t>(n))
                                                           : std::nullopt;
    }
    const auto n = count->get<int64_t>();
    return n >= 0 && n <= kMaxRewardItems ? std::optional(static_cast<int32_t>(n)) : std::nullopt;
}

void MgrNetwork::PayReward(RewardKind kind, int32_t count) {
    if (kind == RewardKind::Day) {
        if (IPanelArcadeLobby_RewardInfo_Day* panel = IPanelArcadeLobby_RewardInfo_Day::slot.get()) {
            panel->RecieveReward_Day();
        }
    } else if (IPanelArcadeLobby_RewardInfo_Season* panel = IPanelArcadeLobby_RewardInfo_Season::slot.get()) {
        panel->RecieveReward_Season();
    }
    if (World* world = World::Instance()) {
        // Summed in 64 bits and then capped, since the int32_t sum could overflow: 2147483640
        // bullets plus 10 gives 2147483650, which is stored as 2147483647.
        const int64_t bullets = static_cast<int64_t>(world->CountBullet()) + count;
        world->CountBullet(
            static_cast<int32_t>(std::min<int64_t>(bullets, std::numeric_limits<int32_t>::max())));
        // Saved after the new count is set, so the credited bullets are part of what is written.
        world->SaveData();
    }
    if (GameManager* manager = GameManager::Instance()) {
        manager->MiddleToastWithVaule(kBulletToastTerm, std::to_string(count), false);
    }
    // Refreshed last, once the World holds the new count.
    if (ICtrArcadeLobby* lobby = ICtrArcadeLobby::slot.get()) {
        if (IPanelArcadeLobby_PlayInfo* playInfo = lobby->playInfo()) {
            playInfo->UpdateResourceInfo();
        }
    }
}

// Publisher.

std::string MgrNetwork::GetOffset() const {
    const platform::DateTime local = platform::Time::Now();
    const platform::DateTime utc = platform::Time::UtcNow();
    return OffsetText(local, utc);
}

// Gives the signed distance from UTC in whole seconds: a local time nine hours ahead yields
// "32400", one five hours behind yields "-18000".
std::string MgrNetwork::OffsetText(const platform::DateTime& local, const platform::DateTime& utc) {
    return std::to_string((local.Ticks() - utc.Ticks()) / platform::TimeSpan::TicksPerSecond);
}

// Matches the name exactly, including case, and falls back to "ko_KR", so "Italian" and "english"
// both give Korean. The returned view stays valid because the table has static storage.
std::string_view MgrNetwork::LanguageCode(std::string_view language) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kCodes{{
        {"Korean", "ko_KR"},
        {"English", "en_US"},
        {"Chinese", "zh_CN"},
        {"Taiwan", "zh_TW"},
        {"Japanese", "ja_JP"},
        {"Spanish", "es-ES"},
        {"Portuguese", "pt-PT"},
        {"German", "de-DE"},
        {"French", "fr-FR"},
        {"Russian", "ru-RU"},
    }};
    for (const auto& [name, code] : kCodes) {
        if (name == language) {
            return code;
        }
    }
    return "ko_KR";
}

platform::Routine MgrNetwork::GameAPIGet_Service() {
    const std::string language(LanguageCode(platform::Localization::Current().currentLanguage()));
    // The text values are escaped so that a character such as & or = cannot split the query. The
    // build number needs no escaping.
    const std::string query = "?key=" + platform::EscapeDataString(serviceKey_) +
                              "&language=" + platform::EscapeDataString(language) +
                              "&platform=" + platform::EscapeDataString(strPlatform) +
                              "&build_number=" + std::to_string(versionCode);
    const std::optional<std::string> url =
        GameServerSettings::UrlOn(publisherHost_, std::string(kServicePath) + query);
    // An empty key stops the request just as an unusable host does.
    if (serviceKey_.empty() || !url) {
        platform::Log::Warning("[MgrNetwork] the service request was not sent: no usable host or key");
        co_return;
    }
    platform::HttpRequest request;
    request.method = platform::HttpMethod::Get;
    request.url = *url;
    platform::HttpResponse response;
    co_await Exchange(std::move(request), &response);
    if (response.networkError()) {
        co_return;
    }
    // The body is parsed whatever the HTTP status; only a network error stops earlier. A body that
    // does not parse leaves the previous serviceInfoJson in place.
    std::optional<platform::Json> reply = platform::JsonParse(response.body);
    if (!reply) {
        co_return;
    }
    serviceInfoJson = std::move(reply);
    // Any valid JSON is stored above, but only an object whose status is "ok" is applied to the
    // game's settings.
    if (serviceInfoJson->is_object() && TextOf(*serviceInfoJson, "status") == "ok") {
        ApplyServiceReply(*serviceInfoJson);
    }
}

// The reply passed in is the content of serviceInfoJson itself, so that member must not be
// replaced while this runs.
void MgrNetwork::ApplyServiceReply(const platform::Json& reply) {
    SetIfBoolean(reply, "update", serviceInfo.bForceUpdate);
    // Tests the stored flag and not the reply, so an update demanded earlier shows the notice
    // again even when this reply omits the key.
    if (serviceInfo.bForceUpdate) {
        if (ICtrTitle* title = ICtrTitle::slot.get()) {
            if (platform::GameObject* notice = title->objUpdateCheck()) {
                notice->SetActive(true);
            }
        }
    }
    SetIfBoolean(reply, "block", serviceInfo.bBlockService);
    // Three cases: an object turns the promotion on and refreshes its data, an explicit null turns
    // it off but keeps the links, and a missing key changes nothing. Within an object, absent
    // links are cleared while absent sizes keep their old values.
    if (const auto cross = reply.find("crosspromotion"); cross != reply.end()) {
        if (cross->is_object()) {
            serviceInfo.bCrossProm = true;
            serviceInfo.cross_Link_aos = OptionalTextOf(*cross, "aos_link");
            serviceInfo.cross_Link_ios = OptionalTextOf(*cross, "ios_link");
            serviceInfo.url = OptionalTextOf(*cross, "image");
            serviceInfo.width = IntOf(*cross, "image_width", serviceInfo.width);
            serviceInfo.height = IntOf(*cross, "image_height", serviceInfo.height);
        } else if (cross->is_null()) {
            serviceInfo.bCrossProm = false;
        }
    }
    // Cleared before the key is looked up, so a reply without a banner array leaves the list empty
    // and repeated replies do not pile up duplicates.
    listBanner.clear();
    if (const auto banners = reply.find("banner"); banners != reply.end() && banners->is_array()) {
        for (const platform::Json& banner : *banners) {
            if (banner.is_object()) {
                // Missing fields do not drop a banner: it is listed with empty text and sizes of
                // 0. Only entries that are not objects are skipped.
                listBanner.emplace_back(TextOf(banner, "title"), TextOf(banner, "url"),
                                        TextOf(banner, "image"), IntOf(banner, "image_width", 0),
                                        IntOf(banner, "image_height", 0));
            }
        }
    }
}
