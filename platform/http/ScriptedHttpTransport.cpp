/*
 * Plays scripted HTTP exchanges without a network. Start checks the URL, takes an answer from the
 * script, records the request and parks it in the pending list; Poll moves the entries that are
 * due to the finished queue and then runs their completions. Send takes the same path up to the
 * record, but answers on the spot. The mutex covers the script and the record, which Send may
 * reach from another thread; the pending list, ids and poll counter have no lock and belong to the
 * thread that polls.
 */
#include "platform/http/ScriptedHttpTransport.h"

#include <algorithm>
#include <variant>

#include "platform/http/HttpUrl.h"

namespace platform {

namespace {

std::chrono::milliseconds SteadyNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

HttpResponse TimedOut() {
    return HttpResponse::Failure(HttpOutcome::TimedOut, "scripted: the request's time-out passed");
}

// The path a request is scripted by, or the failure the real transport would end it with.
std::variant<std::string, HttpResponse> ScriptPath(const std::string& url) {
    // The same parser and refusal rules as elsewhere, so a test sees a bad URL fail before any
    // scripted answer is used up.
    const auto parsed = HttpUrl::Parse(url);
    if (!parsed) {
        return HttpResponse::Failure(HttpOutcome::InvalidRequest, "the URL could not be read");
    }
    if (auto refusal = parsed->Refusal()) {
        return *std::move(refusal);
    }
    return parsed->path;
}

}  // namespace

ScriptedHttpTransport::ScriptedHttpTransport(Clock clock)
    : clock_(clock ? std::move(clock) : Clock(&SteadyNow)), otherwise_(ScriptedHttpReply::Status(404)) {}

void ScriptedHttpTransport::On(HttpMethod method, std::string path, ScriptedHttpReply reply) {
    const std::lock_guard lock(mutex_);
    // Replaces the route's earlier standing answer but leaves its queued one-offs, which still go
    // first.
    routes_[{method, std::move(path)}].standing = std::move(reply);
}

void ScriptedHttpTransport::Once(HttpMethod method, std::string path, ScriptedHttpReply reply) {
    const std::lock_guard lock(mutex_);
    routes_[{method, std::move(path)}].once.push_back(std::move(reply));
}

void ScriptedHttpTransport::Next(ScriptedHttpReply reply) {
    const std::lock_guard lock(mutex_);
    next_.push_back(std::move(reply));
}

void ScriptedHttpTransport::Otherwise(ScriptedHttpReply reply) {
    const std::lock_guard lock(mutex_);
    otherwise_ = std::move(reply);
}

void ScriptedHttpTransport::Otherwise(Responder responder) {
    const std::lock_guard lock(mutex_);
    responder_ = std::move(responder);
}

std::vector<ScriptedHttpTransport::Sent> ScriptedHttpTransport::sent() const {
    const std::lock_guard lock(mutex_);
    return sent_;
}

std::size_t ScriptedHttpTransport::sentCount() const {
    const std::lock_guard lock(mutex_);
    return sent_.size();
}

std::vector<HttpRequest> ScriptedHttpTransport::SentTo(HttpMethod method, std::string_view path) const {
    const std::lock_guard lock(mutex_);
    std::vector<HttpRequest> matching;
    for (const Sent& entry : sent_) {
        const auto parsed = HttpUrl::Parse(entry.request.url);
        if (entry.request.method == method && parsed && parsed->path == path) {
            matching.push_back(entry.request);
        }
    }
    return matching;
}

void ScriptedHttpTransport::ClearSent() {
    const std::lock_guard lock(mutex_);
    sent_.clear();
}

// Picks and consumes an answer under one lock, so two threads sending at once cannot take the same
// queued reply. Standing and fixed answers are copied and stay for later requests.
ScriptedHttpReply ScriptedHttpTransport::TakeReply(const HttpRequest& request, const std::string& path) {
    Responder responder;
    {
        const std::lock_guard lock(mutex_);
        if (!next_.empty()) {
            ScriptedHttpReply reply = std::move(next_.front());
            next_.pop_front();
            return reply;
        }
        const auto route = routes_.find({request.method, path});
        if (route != routes_.end() && !route->second.once.empty()) {
            ScriptedHttpReply reply = std::move(route->second.once.front());
            route->second.once.pop_front();
            return reply;
        }
        if (route != routes_.end() && route->second.standing) {
            return *route->second.standing;
        }
        if (!responder_) {
            return otherwise_;
        }
        // Copied so that the call can run unlocked: the mutex is not recursive, and a responder
        // that calls On or sentCount would otherwise deadlock.
        responder = responder_;
    }
    // Outside the lock: the responder is the test's code.
    return responder(request);
}

void ScriptedHttpTransport::Record(HttpTransferId id, const HttpRequest& request, bool blocking) {
    const std::lock_guard lock(mutex_);
    sent_.push_back({id, request, blocking});
}

HttpTransferId ScriptedHttpTransport::Start(HttpRequest request, Completion completion) {
    // The first id is 1, which leaves 0 free to mark blocking sends in the record.
    const HttpTransferId id = ++lastId_;
    auto path = ScriptPath(request.url);
    if (auto* refusal = std::get_if<HttpResponse>(&path)) {
        // Queued rather than completed here, because the caller does not have the id yet and
        // completions belong to Poll.
        finished_.Push(id, std::move(*refusal), std::move(completion));
        return id;
    }
    ScriptedHttpReply reply = TakeReply(request, std::get<std::string>(path));
    // Recorded after the answer is chosen, so a responder that reads sent() does not find the
    // current request there.
    Record(id, request, false);
    const std::chrono::milliseconds now = clock_();
    std::optional<std::chrono::milliseconds> deadline;
    if (request.timeout.count() > 0) {
        deadline = now + request.timeout;
    }
    pending_.push_back({id, std::move(reply), polls_, now, deadline, std::move(completion)});
    return id;
}

std::optional<HttpResponse> ScriptedHttpTransport::DueResponse(const Pending& pending,
                                                               std::chrono::milliseconds now) const {
    const bool timedOut = pending.deadline && now >= *pending.deadline;
    const ScriptedHttpReply& reply = pending.reply;
    const std::chrono::milliseconds readyAt = pending.startTime + reply.delay;
    // An answer not ready before the deadline can never win, even if the clock jumps past both:
    // with a delay of 500 ms and a time-out of 300 ms, a poll at 600 ms still gives a time-out.
    if (reply.hang || (pending.deadline && readyAt >= *pending.deadline)) {
        return timedOut ? std::optional(TimedOut()) : std::nullopt;
    }
    // Poll has already raised polls_, so a request started at count 5 with delayPolls 0 is due at
    // 6, and with 2 at 8. This comes before the time-out below: an answer ready at 100 ms with a
    // deadline of 300 ms is still delivered by a first poll at 400 ms.
    if (polls_ - pending.startPoll > reply.delayPolls && now >= readyAt) {
        return reply.response;
    }
    return timedOut ? std::optional(TimedOut()) : std::nullopt;
}

void ScriptedHttpTransport::Poll() {
    if (polling_) {
        return;  // a completion that polls again
    }
    polling_ = true;
    ++polls_;
    const std::chrono::milliseconds now = clock_();
    // All due entries leave the list before any completion runs. A completion may call Start or
    // Cancel, which change pending_ and would invalidate this iterator.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (auto response = DueResponse(*it, now)) {
            finished_.Push(it->id, *std::move(response), std::move(it->completion));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    finished_.RunQueued();
    polling_ = false;
}

bool ScriptedHttpTransport::Cancel(HttpTransferId id) {
    const auto it = std::find_if(pending_.begin(), pending_.end(),
                                 [id](const Pending& pending) { return pending.id == id; });
    // A request can also have ended and be waiting in the finished queue; removing it there keeps
    // its completion from running.
    const bool stopped = it != pending_.end() ? (pending_.erase(it), true) : finished_.Remove(id);
    if (stopped) {
        cancelled_.push_back(id);
    }
    return stopped;
}

std::optional<HttpDownloadProgress> ScriptedHttpTransport::DownloadProgress(HttpTransferId id) const {
    const bool pending =
        std::any_of(pending_.begin(), pending_.end(), [id](const Pending& entry) { return entry.id == id; });
    if (pending) {
        // A scripted body arrives in one piece, so a pending request reports zero bytes until it
        // ends.
        return HttpDownloadProgress{};
    }
    return finished_.QueuedProgress(id);
}

std::vector<HttpTransferId> ScriptedHttpTransport::hanging() const {
    std::vector<HttpTransferId> ids;
    for (const Pending& pending : pending_) {
        if (pending.reply.hang) {
            ids.push_back(pending.id);
        }
    }
    return ids;
}

bool ScriptedHttpTransport::Release(HttpTransferId id, ScriptedHttpReply reply) {
    const auto it = std::find_if(pending_.begin(), pending_.end(), [id](const Pending& pending) {
        return pending.id == id && pending.reply.hang;
    });
    if (it == pending_.end()) {
        return false;
    }
    // The delays restart here but the deadline stays as set by Start. With a time-out of 300 ms
    // and a release at 200 ms, a delay of 50 ms gets through, while one of 150 ms ends as a
    // time-out.
    it->reply = std::move(reply);
    it->startPoll = polls_;
    it->startTime = clock_();
    return true;
}

std::size_t ScriptedHttpTransport::ReleaseAll(const ScriptedHttpReply& reply) {
    std::size_t released = 0;
    // Walks a copy of the ids, so each request is released once even if the new reply hangs as
    // well.
    for (const HttpTransferId id : hanging()) {
        released += Release(id, reply) ? 1 : 0;
    }
    return released;
}

HttpResponse ScriptedHttpTransport::Send(const HttpRequest& request) {
    auto path = ScriptPath(request.url);
    if (auto* refusal = std::get_if<HttpResponse>(&path)) {
        return std::move(*refusal);
    }
    const ScriptedHttpReply reply = TakeReply(request, std::get<std::string>(path));
    Record(0, request, true);
    // Reaching the limit exactly counts as a time-out: 300 ms against 300 ms fails, 299 ms is
    // answered. delayPolls has no effect here, since no poll is involved.
    const bool reachesTimeOut = request.timeout.count() > 0 && reply.delay >= request.timeout;
    if (reply.hang || reachesTimeOut) {
        return TimedOut();
    }
    return reply.response;
}

}  // namespace platform
