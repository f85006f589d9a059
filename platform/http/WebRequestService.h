#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/events/Event.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"
#include "platform/http/HttpTransport.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Completion.h"
#include "platform/tasks/Task.h"

namespace platform {

class Engine;

// The engine's web requests: one request in (method, URL, headers, body, time-out), an awaitable
// response out. Requests go through one transport, libcurl's unless a test installs another, which the
// engine polls once a frame; the responses of the transfers that ended are handed out after the poll,
// so the code they resume never runs inside the transport. Unlike the framework's queued HTTP, requests
// are sent at once, side by side, with exactly the headers given: adding credentials is the caller's
// affair. Main thread only; reached as Engine::System<WebRequestService>().
class WebRequestService final : public EngineSystem {
public:
    explicit WebRequestService(Engine& engine);
    ~WebRequestService() override;
    WebRequestService(const WebRequestService&) = delete;
    WebRequestService& operator=(const WebRequestService&) = delete;

    static WebRequestService& Current();

    void Step(FramePhase phase) override;

    // Replaces the transport (for tests); requests already out on the old one stop and end cancelled.
    void UseTransport(std::shared_ptr<HttpTransport> transport);

    // Sends the request; the task ends with the whole exchange's response, whatever its status. A
    // network failure (the request's time-out included) ends it with that outcome, never with an
    // exception. Cancelling the token stops the transfer and ends the task with
    // OperationCanceledException.
    Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

    // Requests sent and not yet handed out.
    std::size_t pendingCount() const { return pending_.size(); }

private:
    struct Pending {
        Completion<HttpResponse> done;
        Subscription cancellation;
    };
    struct Ended {
        HttpTransferId id;
        HttpResponse response;
    };

    HttpTransport& transport();
    void Cancel(HttpTransferId id);

    std::shared_ptr<HttpTransport> transport_;
    std::map<HttpTransferId, Pending> pending_;
    std::vector<Ended> ended_;
};

}  // namespace platform
