#include "game_state/events/ServerEventLogger.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "framework/Managers.h"
#include "framework/requests/EventsRequestBody.h"
#include "game_state/network/GameServerAuth.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"
#include "platform/http/WebRequestService.h"

namespace {

constexpr std::string_view kEventsPath = "/api/game-events";

bool Delivered(const platform::HttpResponse& response) {
    return !response.networkError() && response.statusCode >= 200 && response.statusCode <= 299;
}

}  // namespace

void ServerEventLogger::Log(std::string eventType, std::string category, std::optional<std::string> detail) {
    try {
        if (ServerEventLogger* logger = Instance()) {
            logger->QueueEvent(std::move(eventType), std::move(category), std::move(detail).value_or(""));
        }
    } catch (...) {
        // Logging is a report on the side; the caller goes on whatever happens here.
    }
}

void ServerEventLogger::QueueEvent(std::string eventType, std::string category, std::string detail) {
    const std::lock_guard guard(_lock);
    _queue.push_back({std::move(eventType), std::move(category), std::move(detail)});
}

void ServerEventLogger::LogCurrencyChange(std::string_view currencyType, int32_t before, int32_t after) {
    const int64_t delta = static_cast<int64_t>(after) - before;
    platform::Json detail = platform::Json::object();
    detail["before"] = std::to_string(before);
    detail["after"] = std::to_string(after);
    detail["delta"] = delta >= 1 ? "+" + std::to_string(delta) : std::to_string(delta);
    detail["source"] = delta > 0 ? "earn" : "spend";
    QueueEvent("CURRENCY_CHANGE", std::string(currencyType), platform::JsonDump(detail));
}

void ServerEventLogger::LogEvent(std::string eventType,
                                 const std::vector<OrvaneLib::AnalyticsLogParam>& paramList) {
    if (paramList.empty()) {
        QueueEvent(std::move(eventType), "", "");
        return;
    }
    platform::Json detail = platform::Json::object();
    for (const OrvaneLib::AnalyticsLogParam& param : paramList) {
        detail[param.Key] = param.Value;
    }
    QueueEvent(std::move(eventType), paramList.front().Value, platform::JsonDump(detail));
}

void ServerEventLogger::FlushAll() {
    FlushAllAsync().Forget();
}

platform::Task<void> ServerEventLogger::FlushAllAsync() {
    return FlushLoop(platform::Ref<ServerEventLogger>(this));
}

platform::Task<bool> ServerEventLogger::FlushAsync() {
    return FlushPass(platform::Ref<ServerEventLogger>(this), destroyCancellationToken());
}

std::vector<ServerEventLogger::EventEntry> ServerEventLogger::QueuedEvents() const {
    const std::lock_guard guard(_lock);
    return {_queue.begin(), _queue.end()};
}

std::size_t ServerEventLogger::QueuedCount() const {
    const std::lock_guard guard(_lock);
    return _queue.size();
}

std::optional<std::string> ServerEventLogger::EventsUrl() {
    const OrvaneLib::INetworkManager* network = OrvaneLib::Managers::Network();
    if (network == nullptr || network->BaseUrl().empty()) {
        return std::nullopt;
    }
    return network->BaseUrl() + std::string(kEventsPath);
}

std::vector<ServerEventLogger::EventEntry> ServerEventLogger::TakeBatch() {
    const std::lock_guard guard(_lock);
    const auto count = std::min(_queue.size(), static_cast<std::size_t>(MAX_BATCH_SIZE));
    const auto end = _queue.begin() + static_cast<std::ptrdiff_t>(count);
    std::vector<EventEntry> batch(std::make_move_iterator(_queue.begin()), std::make_move_iterator(end));
    _queue.erase(_queue.begin(), end);
    return batch;
}

void ServerEventLogger::PutBack(std::vector<EventEntry> batch) {
    const std::lock_guard guard(_lock);
    _queue.insert(_queue.begin(), std::make_move_iterator(batch.begin()),
                  std::make_move_iterator(batch.end()));
}

platform::Task<bool> ServerEventLogger::FlushPass(platform::Ref<ServerEventLogger> self,
                                                  platform::CancellationToken token) {
    const std::optional<std::string> url = EventsUrl();
    const std::optional<std::string> bearer = url ? GameServerBearerToken(*url) : std::nullopt;
    if (!self.alive() || !bearer || self->QueuedCount() == 0) {
        co_return false;
    }
    std::vector<EventEntry> batch = self->TakeBatch();

    platform::HttpRequest request;
    request.method = platform::HttpMethod::Post;
    request.url = *url;
    request.headers.Add("Content-Type", "application/json");
    request.headers.Add("Authorization", "Bearer " + *bearer);
    request.body = platform::JsonEncodeText(OrvaneLib::EventsRequestBody<EventEntry>{batch});
    request.timeout = kRequestTimeout;

    const platform::Task<platform::HttpResponse> sending =
        platform::WebRequestService::Current().Send(std::move(request), std::move(token));
    bool delivered = false;
    try {
        const platform::HttpResponse response = co_await sending;
        delivered = Delivered(response);
    } catch (...) {
        // Cancelled with the logger: the batch goes with it.
    }
    if (!delivered && self.alive()) {
        self->PutBack(std::move(batch));
    }
    co_return delivered;
}

platform::Task<void> ServerEventLogger::FlushLoop(platform::Ref<ServerEventLogger> self) {
    while (self.alive() && self->QueuedCount() > 0) {
        const platform::Task<bool> pass = self->FlushAsync();
        const bool delivered = co_await pass;
        if (!delivered) {
            co_return;
        }
    }
}
