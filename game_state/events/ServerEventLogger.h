#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Singleton.h"
#include "framework/interfaces/AnalyticsLogParam.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/Json.h"

// The server event log: notable events (currency changes, upgrades, recruits, dispatches, rewards) are
// queued in memory and sent in batches of at most MAX_BATCH_SIZE to the game API server's
// "/api/game-events". Adding an event never fails. The queue has no size limit and is never stored on
// the device: what is not sent when the process ends is lost.
//
// A batch leaves the head of the queue under the lock and counts as delivered only on a 2xx reply;
// anything else (an error status, no reply, the 10-second time-out) puts it back at the head, ahead of
// what was queued meanwhile. Several flush loops may run at once: each takes its own batch. Nothing is
// sent without a bearer token and a server address. Game-wide singleton.
class ServerEventLogger : public OrvaneLib::Singleton<ServerEventLogger> {
public:
    static constexpr std::string_view kTypeName = "ServerEventLogger";

    struct EventEntry {
        std::string event_type;
        std::string category;
        // A JSON object as text, or "".
        std::string detail;

        bool operator==(const EventEntry&) const = default;
    };

    static constexpr int32_t MAX_BATCH_SIZE = 50;
    static constexpr std::chrono::milliseconds kRequestTimeout{10'000};

    // Queues one event on the logger (made on first use); no detail becomes "". Never fails.
    static void Log(std::string eventType, std::string category, std::optional<std::string> detail);
    void QueueEvent(std::string eventType, std::string category, std::string detail);
    // Queues a "CURRENCY_CHANGE" of the currency with the detail
    // {"before":"<before>","after":"<after>","delta":"+<d>" or "<d>","source":"earn" or "spend"}.
    void LogCurrencyChange(std::string_view currencyType, int32_t before, int32_t after);
    // Queues an event built from analytics parameters: the category is the first parameter's value and
    // the detail maps each key to its value (a repeated key keeps its first place, with the later
    // value); an empty list gives "" for both.
    void LogEvent(std::string eventType, const std::vector<OrvaneLib::AnalyticsLogParam>& paramList);

    // Starts FlushAllAsync without waiting for it.
    void FlushAll();
    // Sends batches until the queue is empty or a pass delivers nothing.
    platform::Task<void> FlushAllAsync();
    // One pass: at most one request; true when it delivered a batch.
    platform::Task<bool> FlushAsync();

    // The events waiting, oldest first.
    std::vector<EventEntry> QueuedEvents() const;
    std::size_t QueuedCount() const;

private:
    // The server's events address; nothing without a network manager or a server address.
    static std::optional<std::string> EventsUrl();
    // Takes up to MAX_BATCH_SIZE events off the head.
    std::vector<EventEntry> TakeBatch();
    // Puts a batch back at the head, in its order.
    void PutBack(std::vector<EventEntry> batch);

    static platform::Task<bool> FlushPass(platform::Ref<ServerEventLogger> self,
                                          platform::CancellationToken token);
    static platform::Task<void> FlushLoop(platform::Ref<ServerEventLogger> self);

    std::deque<EventEntry> _queue;
    mutable std::mutex _lock;
};

CAMPZ_JSON_RECORD(ServerEventLogger::EventEntry, event_type, category, detail)
