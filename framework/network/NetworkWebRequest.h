#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/network/NetworkImplBase.h"
#include "framework/network/NetworkStatus.h"
#include "framework/network/RequestItem.h"
#include "platform/http/HttpResponse.h"
#include "platform/http/HttpTransport.h"

namespace OrvaneLib {

// The HTTP worker: requests wait in a queue and go out one at a time, at most one new send per frame,
// re-sends first. Each frame, from the frame after Init, it polls the transport and reports the
// download progress of the request out; when none is out and no reply was handled in this frame, it
// starts the next send.
//
// A reply is handled by its status: 500, 401 and every status but 400 and 2xx (no reply at all
// included) log the player out, then the callback gets the empty reply; 400 or 2xx with headers is
// decoded for the callback (empty after a network error or a body that does not decode); 400 or 2xx
// without headers is sent again ahead of the queue, up to MAX_RETRY_COUNT + 1 times, then the
// callback gets the empty reply. With no internet a request's turn gives its callback the empty reply
// and sends nothing. A callback's failure is logged (method and path only) and dropped. A request its
// caller abandons is dropped from the queue, or its transfer aborted, before the frame's poll, with no
// callback and no logout (see INetworkRequests).
class NetworkWebRequest : public NetworkImplBase {
public:
    static constexpr std::int32_t MAX_RETRY_COUNT = 5;
    // Seconds a request may take, from connecting to its last byte.
    static constexpr std::int32_t MAX_TIMEOUT = 1000;

    ~NetworkWebRequest() override;

    void Init(std::string baseUrl, BearerTokenSource getBearerToken, LogoutAction logout) override;
    void Post(std::string url, std::string body, NetworkCallback callback, ProgressCallback progressCallback,
              platform::CancellationToken abandon) override;
    void Get(std::string url, NetworkCallback callback, ProgressCallback progressCallback,
             platform::CancellationToken abandon) override;
    void Put(std::string url, std::string body, NetworkCallback callback, ProgressCallback progressCallback,
             platform::CancellationToken abandon) override;
    void Delete(std::string url, NetworkCallback callback, ProgressCallback progressCallback,
                platform::CancellationToken abandon) override;

    NetworkStatus currentStatus() const { return _currentStatus; }
    // Requests waiting, re-sends included (not the one out).
    std::size_t queuedCount() const { return _requestQueue.size() + _highPriorityRequestQueue.size(); }

protected:
    void Update() override;

private:
    struct InFlight {
        RequestItem item;
        platform::HttpTransferId id = 0;
    };

    void EnqueueRequest(std::string url, std::string body, RequestMethod method, NetworkCallback callback,
                        ProgressCallback progressCallback, platform::CancellationToken abandon);
    // Takes abandoned requests out of the queues, and aborts the one out when it is abandoned.
    void DropAbandoned();
    // One frame of the pump.
    void UpdateCo();
    // Takes the next request and sends it.
    void RunCo();
    platform::HttpRequest BuildRequest(const RequestItem& item) const;
    void OnReply(platform::HttpResponse response);
    void ReportProgress();
    void Logout(const RequestItem& item);
    // Ends a send: the callback gets the body (nothing for the empty reply), and the worker is idle.
    void Finish(const RequestItem& item, std::optional<std::string_view> body);
    void InvokeCallback(const RequestItem& item, std::optional<std::string_view> body);
    // Runs a call into the caller's code; a failure is logged with the request's method and path (never
    // its headers, body, or the failure's text, which may quote the reply) and dropped.
    void Guarded(const RequestItem& item, std::string_view what, const std::function<void()>& call) const;

    NetworkStatus _currentStatus = NetworkStatus::Idle;
    std::deque<RequestItem> _requestQueue;
    // Only re-sends come here.
    std::deque<RequestItem> _highPriorityRequestQueue;
    std::optional<InFlight> inFlight_;
    // The frame Init ran in; the pump begins with the frame after it.
    std::optional<std::int64_t> initFrame_;
};

}  // namespace OrvaneLib
