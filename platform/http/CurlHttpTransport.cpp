#include "platform/http/CurlHttpTransport.h"

#include <algorithm>
#include <utility>

#include "platform/http/CurlGlobal.h"

namespace platform {

CurlHttpTransport::CurlHttpTransport(std::size_t maxResponseBytes)
    : maxResponseBytes_(maxResponseBytes), multi_(CurlGlobalReady() ? curl_multi_init() : nullptr) {}

CurlHttpTransport::~CurlHttpTransport() {
    for (const Running& running : running_) {
        curl_multi_remove_handle(multi_.get(), running.transfer->handle());
    }
}

HttpTransferId CurlHttpTransport::Start(HttpRequest request, Completion completion) {
    const HttpTransferId id = ++lastId_;
    auto prepared = CurlTransfer::Prepare(std::move(request), maxResponseBytes_);
    if (auto* refusal = std::get_if<HttpResponse>(&prepared)) {
        finished_.Push(id, std::move(*refusal), std::move(completion));
        return id;
    }
    auto transfer = std::get<std::unique_ptr<CurlTransfer>>(std::move(prepared));
    if (!multi_ || curl_multi_add_handle(multi_.get(), transfer->handle()) != CURLM_OK) {
        finished_.Push(id, HttpResponse::Failure(HttpOutcome::Failed, "libcurl could not start the transfer"),
                       std::move(completion));
        return id;
    }
    running_.push_back({id, std::move(transfer), std::move(completion)});
    return id;
}

void CurlHttpTransport::Poll() {
    if (polling_) {
        return;  // a completion that polls again
    }
    polling_ = true;
    CollectDone();
    finished_.RunQueued();
    polling_ = false;
}

void CurlHttpTransport::CollectDone() {
    if (!multi_ || running_.empty()) {
        return;
    }
    int stillRunning = 0;
    curl_multi_perform(multi_.get(), &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        const auto it = std::find_if(running_.begin(), running_.end(), [message](const Running& running) {
            return running.transfer->handle() == message->easy_handle;
        });
        if (it == running_.end()) {
            continue;
        }
        const CURLcode result = message->data.result;
        curl_multi_remove_handle(multi_.get(), it->transfer->handle());
        HttpResponse response = it->transfer->Finish(result);
        Running done = std::move(*it);
        running_.erase(it);
        finished_.Push(done.id, std::move(response), std::move(done.completion));
    }
}

bool CurlHttpTransport::Cancel(HttpTransferId id) {
    const auto running =
        std::find_if(running_.begin(), running_.end(), [id](const Running& entry) { return entry.id == id; });
    if (running != running_.end()) {
        curl_multi_remove_handle(multi_.get(), running->transfer->handle());
        running_.erase(running);
        return true;
    }
    return finished_.Remove(id);
}

std::optional<HttpDownloadProgress> CurlHttpTransport::DownloadProgress(HttpTransferId id) const {
    const auto running =
        std::find_if(running_.begin(), running_.end(), [id](const Running& entry) { return entry.id == id; });
    if (running != running_.end()) {
        return running->transfer->DownloadProgress();
    }
    return finished_.QueuedProgress(id);
}

HttpResponse CurlHttpTransport::Send(const HttpRequest& request) {
    auto prepared = CurlTransfer::Prepare(request, maxResponseBytes_);
    if (auto* refusal = std::get_if<HttpResponse>(&prepared)) {
        return std::move(*refusal);
    }
    const auto transfer = std::get<std::unique_ptr<CurlTransfer>>(std::move(prepared));
    return transfer->Finish(curl_easy_perform(transfer->handle()));
}

}  // namespace platform
