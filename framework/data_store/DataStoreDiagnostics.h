#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Outcome.h"

namespace OrvaneLib {

// The data store's diagnostic hooks: a summariser per key that describes a document's bytes in a few
// words, and a sequence that numbers the summarised writes. Only keys with a summariser are
// reported, one information line per write or start-up read, with the summariser's text and never
// the document itself; with no summariser nothing is numbered and nothing is logged.
class DataStoreDiagnostics {
public:
    using Summarizer = std::function<std::string(std::span<const std::uint8_t>)>;

    // What is known of one write before it runs: its sequence number (-1 without a summary).
    struct Prepared {
        std::int64_t seq = -1;
        std::optional<std::string> summary;
    };

    // Replaces the key's summariser; an empty key or function is ignored.
    void RegisterSummary(std::string key, Summarizer summarize);
    // The summary of the key's bytes, "summary-err=" plus the reason when the summariser fails, or
    // nothing when the key has none.
    std::optional<std::string> TrySummary(std::string_view key, std::span<const std::uint8_t> bytes) const;
    // 1, 2, 3, … from any thread.
    std::int64_t NextSeq();

    // The summary and sequence number of a write that is about to run.
    Prepared Prepare(std::string_view key, std::span<const std::uint8_t> bytes);
    // The line of a finished write; nothing for a write without a summary.
    static void Report(std::string_view key, const Prepared& prepared, const Outcome<>& written);
    // The keys that have a summariser, in key order.
    std::vector<std::string> Keys() const;
    static void ReportStored(std::string_view key, std::string_view summary);

private:
    mutable std::mutex _lock;
    std::map<std::string, Summarizer, std::less<>> _diagSummaries;
    std::atomic<std::int64_t> _diagSaveSeq{0};
};

}  // namespace OrvaneLib
