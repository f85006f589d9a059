#include "platform/http/WebRequestService.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/http/CurlHttpTransport.h"

namespace platform {

WebRequestService::WebRequestService(Engine& engine) {
    engine.StepAt(FramePhase::WebRequests, *this);
}

WebRequestService::~WebRequestService() {
    // The transport may outlive the service (a test keeps it): its completions must not reach back here.
    if (transport_) {
        for (const auto& [id, pending] : pending_) {
            transport_->Cancel(id);
        }
    }
}

WebRequestService& WebRequestService::Current() {
    return Engine::Current().System<WebRequestService>();
}

HttpTransport& WebRequestService::transport() {
    if (!transport_) {
        transport_ = std::make_shared<CurlHttpTransport>();
    }
    return *transport_;
}

void WebRequestService::UseTransport(std::shared_ptr<HttpTransport> transport) {
    std::map<HttpTransferId, Pending> stranded = std::exchange(pending_, {});
    ended_.clear();
    if (transport_) {
        for (const auto& [id, pending] : stranded) {
            transport_->Cancel(id);
        }
    }
    transport_ = std::move(transport);
    for (auto& [id, pending] : stranded) {
        pending.done.TrySetCanceled();
    }
}

Task<HttpResponse> WebRequestService::Send(HttpRequest request, CancellationToken token) {
    Completion<HttpResponse> done;
    if (token.IsCancellationRequested()) {
        done.TrySetCanceled();
        return done.AsTask();
    }
    // Completions run only inside a poll, so the transfer's id is known by the time this one runs.
    auto named = std::make_shared<HttpTransferId>(0);
    const HttpTransferId id = transport().Start(std::move(request), [this, named](HttpResponse response) {
        ended_.push_back({*named, std::move(response)});
    });
    *named = id;
    Pending& pending = pending_[id];
    pending.done = done;
    if (token.CanBeCanceled()) {
        pending.cancellation = token.Register([this, id] { Cancel(id); });
    }
    return done.AsTask();
}

void WebRequestService::Cancel(HttpTransferId id) {
    const auto found = pending_.find(id);
    if (found == pending_.end()) {
        return;
    }
    Completion<HttpResponse> done = found->second.done;
    pending_.erase(found);
    transport().Cancel(id);
    done.TrySetCanceled();
}

void WebRequestService::Step(FramePhase phase) {
    if (phase != FramePhase::WebRequests || !transport_) {
        return;
    }
    transport_->Poll();
    // Handed out after the poll: the code a response resumes may send again, or cancel other requests.
    std::vector<Ended> ended = std::exchange(ended_, {});
    for (Ended& reply : ended) {
        const auto found = pending_.find(reply.id);
        if (found == pending_.end()) {
            continue;
        }
        Completion<HttpResponse> done = found->second.done;
        pending_.erase(found);
        done.TrySetResult(std::move(reply.response));
    }
}

}  // namespace platform
