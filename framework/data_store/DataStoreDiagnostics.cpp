/*
 * Turns a document's bytes into one log line per write without logging the bytes themselves. The
 * manager calls Prepare before a write and Report after it, handing the Prepared value from one to
 * the other; its start-up dump takes Keys, then TrySummary and ReportStored. _lock guards the
 * table of summarisers, while the counter is atomic and needs no lock.
 */
#include "framework/data_store/DataStoreDiagnostics.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "platform/Log.h"

namespace OrvaneLib {

void DataStoreDiagnostics::RegisterSummary(std::string key, Summarizer summarize) {
    if (key.empty() || !summarize) {
        return;
    }
    const std::lock_guard lock(_lock);
    _diagSummaries.insert_or_assign(std::move(key), std::move(summarize));
}

std::optional<std::string> DataStoreDiagnostics::TrySummary(std::string_view key,
                                                            std::span<const std::uint8_t> bytes) const {
    Summarizer summarize;
    {
        const std::lock_guard lock(_lock);
        const auto found = _diagSummaries.find(key);
        if (found == _diagSummaries.end()) {
            return std::nullopt;
        }
        // Copied so that the call below runs without _lock: a slow summariser holds nobody up, and
        // one that registers another does not deadlock on the non-recursive mutex.
        summarize = found->second;
    }
    try {
        return summarize(bytes);
    } catch (const std::exception& error) {
        return std::string("summary-err=") + error.what();
    } catch (...) {
        return std::string("summary-err=unknown failure");
    }
}

std::int64_t DataStoreDiagnostics::NextSeq() {
    return ++_diagSaveSeq;
}

DataStoreDiagnostics::Prepared DataStoreDiagnostics::Prepare(std::string_view key,
                                                             std::span<const std::uint8_t> bytes) {
    Prepared prepared;
    prepared.summary = TrySummary(key, bytes);
    if (prepared.summary) {
        // A failed summariser is numbered too, since its error text counts as a summary. Numbers
        // follow the order of Prepare, so the lines of two overlapping writes may be logged as 2,
        // then 1.
        prepared.seq = NextSeq();
    }
    return prepared;
}

void DataStoreDiagnostics::Report(std::string_view key, const Prepared& prepared, const Outcome<>& written) {
    if (!prepared.summary) {
        return;
    }
    platform::Log::Info(fmt::format("[DataStoreManager] diag seq={} key={} summary={} written={}{}",
                                    prepared.seq, key, *prepared.summary, written.ok(),
                                    written.ok() ? "" : " error=" + written.failure().message));
}

std::vector<std::string> DataStoreDiagnostics::Keys() const {
    const std::lock_guard lock(_lock);
    std::vector<std::string> keys;
    keys.reserve(_diagSummaries.size());
    for (const auto& [key, summarize] : _diagSummaries) {
        keys.push_back(key);
    }
    return keys;
}

void DataStoreDiagnostics::ReportStored(std::string_view key, std::string_view summary) {
    platform::Log::Info(fmt::format("[DataStoreManager] diag stored key={} summary={}", key, summary));
}

}  // namespace OrvaneLib
