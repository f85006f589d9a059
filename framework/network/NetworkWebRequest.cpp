/*
 * Sends queued HTTP requests one after another, driven by the frame update. The public methods
 * only queue an item; UpdateCo later drops abandoned items, polls the transport and lets RunCo
 * start the next one. OnReply then takes the item back out of inFlight_ and either finishes it or
 * queues it again. _currentStatus is Running from the moment RunCo takes an item until that item
 * is finished, requeued or aborted, so a path that leaves it Running with nothing out would stop
 * the queue for good.
 */
#include "framework/network/NetworkWebRequest.h"

#include <chrono>
#include <exception>
#include <utility>

#include "framework/network/InternetReachability.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/http/HttpHeaders.h"
#include "platform/http/HttpUrl.h"

namespace OrvaneLib {
namespace {

platform::HttpMethod ToHttpMethod(RequestMethod method) {
    switch (method) {
        case RequestMethod::Get:
            return platform::HttpMethod::Get;
        case RequestMethod::Post:
            return platform::HttpMethod::Post;
        case RequestMethod::Put:
            return platform::HttpMethod::Put;
        case RequestMethod::Delete:
            return platform::HttpMethod::Delete;
    }
    // Reached only by a value outside the enumeration, which is then sent as GET.
    return platform::HttpMethod::Get;
}

// Ended before anything went out: the URL could not be read or may not be used. The server never saw
// the request, so it says nothing about the session.
bool NotSent(const platform::HttpResponse& response) {
    return response.outcome == platform::HttpOutcome::InvalidRequest ||
           response.outcome == platform::HttpOutcome::InsecureUrl;
}

bool Decodable(std::int32_t status) {
    // 400 is let through with the 2xx range so that its body still reaches the callback: 204 and
    // 400 pass, 302 and 404 do not.
    return status == 400 || (status >= 200 && status <= 299);
}

// "POST /api/users": the method and the path, never the query (it may carry an account key).
std::string RequestName(const RequestItem& item) {
    // A URL that does not parse is replaced by a fixed text and never logged raw, since its query
    // could not be cut off reliably.
    const std::optional<platform::HttpUrl> url = platform::HttpUrl::Parse(item.url);
    return std::string(platform::HttpMethodName(ToHttpMethod(item.method))) + " " +
           (url ? url->path : std::string("(unreadable URL)"));
}

}  // namespace

NetworkWebRequest::~NetworkWebRequest() {
    // The reply handler given to the transport captures this, so the transfer has to be cancelled
    // before the worker is gone. No callback is called for it, nor for items still queued.
    if (inFlight_ && transport() != nullptr) {
        transport()->Cancel(inFlight_->id);
    }
}

void NetworkWebRequest::Init(std::string baseUrl, BearerTokenSource getBearerToken, LogoutAction logout) {
    NetworkImplBase::Init(std::move(baseUrl), std::move(getBearerToken), std::move(logout));
    // Init can run again while a transfer is out. The status then stays Running until that
    // transfer ends.
    if (!inFlight_) {
        _currentStatus = NetworkStatus::Idle;
    }
    // With Init in frame 10, Update does nothing in frame 10 and pumps from frame 11. Running Init
    // again moves this mark forward in the same way.
    initFrame_ = platform::Engine::Current().time().frameCount;
}

void NetworkWebRequest::Post(std::string url, std::string body, NetworkCallback callback,
                             ProgressCallback progressCallback, platform::CancellationToken abandon) {
    EnqueueRequest(std::move(url), std::move(body), RequestMethod::Post, std::move(callback),
                   std::move(progressCallback), std::move(abandon));
}

void NetworkWebRequest::Get(std::string url, NetworkCallback callback, ProgressCallback progressCallback,
                            platform::CancellationToken abandon) {
    EnqueueRequest(std::move(url), "", RequestMethod::Get, std::move(callback), std::move(progressCallback),
                   std::move(abandon));
}

void NetworkWebRequest::Put(std::string url, std::string body, NetworkCallback callback,
                            ProgressCallback progressCallback, platform::CancellationToken abandon) {
    EnqueueRequest(std::move(url), std::move(body), RequestMethod::Put, std::move(callback),
                   std::move(progressCallback), std::move(abandon));
}

void NetworkWebRequest::Delete(std::string url, NetworkCallback callback, ProgressCallback progressCallback,
                               platform::CancellationToken abandon) {
    EnqueueRequest(std::move(url), "", RequestMethod::Delete, std::move(callback),
                   std::move(progressCallback), std::move(abandon));
}

void NetworkWebRequest::EnqueueRequest(std::string url, std::string body, RequestMethod method,
                                       NetworkCallback callback, ProgressCallback progressCallback,
                                       platform::CancellationToken abandon) {
    RequestItem item;
    item.url = std::move(url);
    item.body = std::move(body);
    item.method = method;
    item.callback = std::move(callback);
    item.progressCallback = std::move(progressCallback);
    item.abandon = std::move(abandon);
    // Nothing is sent and no callback runs here, even when the worker is idle; the item waits for
    // a later Update.
    _requestQueue.push_back(std::move(item));
}

void NetworkWebRequest::Update() {
    // While initFrame_ is empty, before Init, queued requests simply wait.
    if (initFrame_ && platform::Engine::Current().time().frameCount > *initFrame_) {
        UpdateCo();
    }
}

void NetworkWebRequest::UpdateCo() {
    // Before the poll, so that an abandoned request's reply can no longer reach its callback. Once its
    // transfer is aborted nothing is out, and the next request may go in this frame.
    DropAbandoned();
    // Read before Poll, because a reply handled during the poll empties inFlight_ and would make
    // the frame look as if nothing had been out.
    const bool wasOut = inFlight_.has_value();
    transport()->Poll();
    if (inFlight_) {
        ReportProgress();
        return;
    }
    // A frame that handled a reply starts nothing more: a re-send, like any next request, goes out in
    // a later frame.
    if (!wasOut && _currentStatus != NetworkStatus::Running && queuedCount() > 0) {
        RunCo();
    }
}

void NetworkWebRequest::RunCo() {
    std::deque<RequestItem>& queue =
        _highPriorityRequestQueue.empty() ? _requestQueue : _highPriorityRequestQueue;
    if (queue.empty()) {
        return;
    }
    // Set before the early exits below; they all go through Finish, which sets the status back to
    // Idle.
    _currentStatus = NetworkStatus::Running;
    RequestItem item = std::move(queue.front());
    queue.pop_front();

    // Offline, the queue drains one item per frame: three waiting requests get their empty replies
    // over three frames.
    if (InternetUnreachable()) {
        Finish(item, std::nullopt);
        return;
    }
    platform::HttpRequest request = BuildRequest(item);
    // The token is asked for at the time of sending, not of queuing, so a re-send picks up a token
    // that has changed since. Without a value the request goes out with no Authorization header.
    if (const std::optional<std::string> token = BearerTokenFor(item.url)) {
        // A token that cannot stand in a header value ends the request unsent, with the empty
        // reply and no logout.
        if (!platform::HttpHeaders::FitsInValue(*token)) {
            Finish(item, std::nullopt);
            return;
        }
        request.headers.Set("Authorization", "Bearer " + *token);
        request.headers.Set("Accept", "application/json");
    }
    // OnReply reads inFlight_, which is filled only after Start returns, so the reply has to be
    // delivered later, as from Poll, and not from within Start.
    const platform::HttpTransferId id = transport()->Start(
        std::move(request), [this](platform::HttpResponse response) { OnReply(std::move(response)); });
    inFlight_ = InFlight{std::move(item), id};
    ReportProgress();
}

void NetworkWebRequest::DropAbandoned() {
    std::erase_if(_requestQueue, [](const RequestItem& item) { return item.abandoned(); });
    std::erase_if(_highPriorityRequestQueue, [](const RequestItem& item) { return item.abandoned(); });
    if (!inFlight_ || !inFlight_->item.abandoned()) {
        return;
    }
    platform::Log::Info("[NetworkWebRequest] " + RequestName(inFlight_->item) +
                        " was given up by its caller; its transfer is aborted");
    // The id lives in inFlight_, so the cancel comes before the reset. Setting Idle afterwards
    // lets RunCo start another item in the same frame.
    transport()->Cancel(inFlight_->id);
    inFlight_.reset();
    _currentStatus = NetworkStatus::Idle;
}

platform::HttpRequest NetworkWebRequest::BuildRequest(const RequestItem& item) const {
    platform::HttpRequest request;
    request.method = ToHttpMethod(item.method);
    // The URL and body are copied, not moved, because the item must stay complete for a possible
    // re-send.
    request.url = item.url;
    request.headers.Set("Content-Type", "application/json");
    request.headers.Set("Accept", "application/json");
    if (item.method == RequestMethod::Post || item.method == RequestMethod::Put) {
        request.body = item.body;
    }
    request.timeout = std::chrono::seconds(MAX_TIMEOUT);
    return request;
}

void NetworkWebRequest::OnReply(platform::HttpResponse response) {
    // The item is moved out and inFlight_ cleared before any outside code runs, so the logout and
    // the callback already see no transfer out.
    RequestItem item = std::move(inFlight_->item);
    inFlight_.reset();
    const std::int32_t status = response.statusCode;

    // Tested before the status, so that an unsent request cannot fall through to a branch that
    // logs the player out.
    if (NotSent(response)) {
        Finish(item, std::nullopt);
    } else if (status == 500 || status == 401) {
        // Logout comes before Finish, so by the time the callback runs the logout action has
        // already been called.
        Logout(item);
        Finish(item, std::nullopt);
    } else if (Decodable(status) && response.hasHeaders()) {
        // A good status with headers does not prove that the whole body arrived, so a network
        // error still gives the empty reply.
        if (response.networkError()) {
            Finish(item, std::nullopt);
        } else {
            // The view points into response, which dies when OnReply returns; a callback that
            // needs the text later must copy it.
            Finish(item, std::string_view(response.body));
        }
    } else if (Decodable(status)) {
        // The count is compared before it is raised: values 0 to 5 each allow a re-send, and 6
        // gives up. A request that never gets headers is therefore sent seven times in all.
        if (item.retryCount <= MAX_RETRY_COUNT) {
            ++item.retryCount;
            _highPriorityRequestQueue.push_back(std::move(item));
            // This branch does not call Finish, since the callback must wait for the final
            // outcome, so it has to set Idle itself or the re-send would never start.
            _currentStatus = NetworkStatus::Idle;
        } else {
            Finish(item, std::nullopt);
        }
    } else {
        Logout(item);
        Finish(item, std::nullopt);
    }
}

void NetworkWebRequest::ReportProgress() {
    const RequestItem& item = inFlight_->item;
    if (!item.progressCallback) {
        return;
    }
    const std::optional<platform::HttpDownloadProgress> received =
        transport()->DownloadProgress(inFlight_->id);
    // Reports 0 while the transport has no progress to give, as can happen in the call made right
    // after Start.
    const float progress = received ? received->fraction : 0.f;
    Guarded(item, "progress callback", [&item, progress] { item.progressCallback(progress); });
}

void NetworkWebRequest::Logout(const RequestItem& item) {
    if (_logout) {
        Guarded(item, "logout", _logout);
    }
}

void NetworkWebRequest::Finish(const RequestItem& item, std::optional<std::string_view> body) {
    // The callback runs while the status is still Running. A request it makes is only queued, and
    // currentStatus read inside it does not yet say Idle.
    InvokeCallback(item, body);
    _currentStatus = NetworkStatus::Idle;
}

void NetworkWebRequest::InvokeCallback(const RequestItem& item, std::optional<std::string_view> body) {
    if (!item.callback) {
        return;
    }
    Guarded(item, "reply callback", [&item, body] { item.callback.Invoke(body); });
}

void NetworkWebRequest::Guarded(const RequestItem& item, std::string_view what,
                                const std::function<void()>& call) const {
    // An exception that escaped from a reply callback would skip the line in Finish that sets
    // Idle, and no later request would start. The calls run before this returns, so the lambdas
    // may capture the item by reference.
    try {
        call();
    } catch (...) {
        platform::Log::Error("[NetworkWebRequest] The " + std::string(what) + " of " + RequestName(item) +
                             " failed; the failure is dropped");
    }
}

}  // namespace OrvaneLib
