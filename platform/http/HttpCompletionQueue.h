#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/http/HttpTransport.h"

namespace platform {

// The ended requests of a transport whose completions have not run yet. RunQueued runs those queued
// before the call, in the order they ended; one queued meanwhile (a request started from a completion
// and refused at once) waits for the next run, so a completion never sees its follow-up complete in
// the same poll. A completion that throws is logged and the rest still run.
class HttpCompletionQueue {
public:
    void Push(HttpTransferId id, HttpResponse response, HttpTransport::Completion completion);
    void RunQueued();
    // Drops a request's completion; false when none was queued for it.
    bool Remove(HttpTransferId id);
    bool Contains(HttpTransferId id) const;
    // The response queued for a request; null when none is.
    const HttpResponse* Find(HttpTransferId id) const;
    // The progress of a request whose response is queued: its whole body; nothing when none is queued.
    std::optional<HttpDownloadProgress> QueuedProgress(HttpTransferId id) const;
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        HttpTransferId id;
        std::uint64_t order;
        HttpResponse response;
        HttpTransport::Completion completion;
    };

    std::deque<Entry> entries_;
    std::uint64_t lastOrder_ = 0;
};

}  // namespace platform
