#include "platform/http/HttpCompletionQueue.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/Log.h"

namespace platform {

void HttpCompletionQueue::Push(HttpTransferId id, HttpResponse response,
                               HttpTransport::Completion completion) {
    entries_.push_back({id, ++lastOrder_, std::move(response), std::move(completion)});
}

void HttpCompletionQueue::RunQueued() {
    const std::uint64_t last = lastOrder_;
    while (!entries_.empty() && entries_.front().order <= last) {
        Entry entry = std::move(entries_.front());
        entries_.pop_front();
        if (!entry.completion) {
            continue;
        }
        try {
            entry.completion(std::move(entry.response));
        } catch (const std::exception& failure) {
            Log::Error(std::string("[Http] a request's completion failed: ") + failure.what());
        } catch (...) {
            Log::Error("[Http] a request's completion failed");
        }
    }
}

bool HttpCompletionQueue::Remove(HttpTransferId id) {
    return std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; }) > 0;
}

bool HttpCompletionQueue::Contains(HttpTransferId id) const {
    return Find(id) != nullptr;
}

const HttpResponse* HttpCompletionQueue::Find(HttpTransferId id) const {
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& entry) { return entry.id == id; });
    return it == entries_.end() ? nullptr : &it->response;
}

std::optional<HttpDownloadProgress> HttpCompletionQueue::QueuedProgress(HttpTransferId id) const {
    const HttpResponse* response = Find(id);
    if (response == nullptr) {
        return std::nullopt;
    }
    return HttpDownloadProgress{static_cast<std::int64_t>(response->body.size()), 1.f};
}

}  // namespace platform
