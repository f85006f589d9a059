#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/http/HttpCompletionQueue.h"
#include "platform/http/HttpTransport.h"
#include "platform/http/ScriptedHttpReply.h"

namespace platform {

// A transport for tests: answers come from a script by method and path (the URL's path, without its
// query), every request sent is recorded, and nothing touches the network. It keeps the real
// transport's contract: completions run only inside Poll, requests the real one would refuse (a bad
// URL, plain http off loopback) are refused here too and are not recorded.
//
// Which answer a request gets: the next of the Next() queue; else the next one-off for its route
// (Once); else its route's standing answer (On); else the Otherwise() answer: the responder's answer to
// the request when one is set (a stand-in server answering in the process), or a fixed answer, at first
// a 404 with headers and an empty body.
//
// Time for delays and time-outs comes from the clock given (milliseconds); the default is the steady
// clock. A test that must not depend on the wall clock passes its own.
class ScriptedHttpTransport : public HttpTransport {
public:
    using Clock = std::function<std::chrono::milliseconds()>;
    // Answers a request that nothing in the script answers; called on the thread that sends it.
    using Responder = std::function<ScriptedHttpReply(const HttpRequest&)>;

    struct Sent {
        HttpTransferId id = 0;  // 0 for a blocking Send
        HttpRequest request;
        bool blocking = false;
    };

    explicit ScriptedHttpTransport(Clock clock = {});

    void On(HttpMethod method, std::string path, ScriptedHttpReply reply);
    void Once(HttpMethod method, std::string path, ScriptedHttpReply reply);
    void Next(ScriptedHttpReply reply);
    void Otherwise(ScriptedHttpReply reply);
    // Replaces the fixed Otherwise() answer; an empty responder goes back to it.
    void Otherwise(Responder responder);

    // Every request sent so far, in order, blocking ones included.
    std::vector<Sent> sent() const;
    std::size_t sentCount() const;
    // The requests sent to one method and path, in order.
    std::vector<HttpRequest> SentTo(HttpMethod method, std::string_view path) const;
    void ClearSent();

    // Requests held by a hanging answer, in the order they started.
    std::vector<HttpTransferId> hanging() const;
    // Ends a held request with the reply (its delays count from now); false when it is not held.
    bool Release(HttpTransferId id, ScriptedHttpReply reply);
    // Releases every held request with the reply; how many there were.
    std::size_t ReleaseAll(const ScriptedHttpReply& reply);
    // Requests cancelled while in flight, in order.
    const std::vector<HttpTransferId>& cancelled() const { return cancelled_; }
    // Polls run so far.
    std::int64_t polls() const { return polls_; }

    HttpTransferId Start(HttpRequest request, Completion completion) override;
    void Poll() override;
    bool Cancel(HttpTransferId id) override;
    std::optional<HttpDownloadProgress> DownloadProgress(HttpTransferId id) const override;
    std::size_t inFlight() const override { return pending_.size() + finished_.size(); }

    // Blocking: records the request and answers at once. A hanging answer, or a delay that reaches
    // the request's time-out, ends as a time-out without waiting.
    HttpResponse Send(const HttpRequest& request) override;

private:
    struct Pending {
        HttpTransferId id;
        ScriptedHttpReply reply;
        std::int64_t startPoll;  // delays count from here
        std::chrono::milliseconds startTime;
        std::optional<std::chrono::milliseconds> deadline;  // from the request's time-out
        Completion completion;
    };
    using Route = std::pair<HttpMethod, std::string>;
    struct RouteScript {
        std::deque<ScriptedHttpReply> once;
        std::optional<ScriptedHttpReply> standing;
    };

    ScriptedHttpReply TakeReply(const HttpRequest& request, const std::string& path);
    void Record(HttpTransferId id, const HttpRequest& request, bool blocking);
    // The response due for a pending request now, if it ends in this poll.
    std::optional<HttpResponse> DueResponse(const Pending& pending, std::chrono::milliseconds now) const;

    Clock clock_;
    // Guards the script and the record, which a blocking Send on another thread also uses.
    mutable std::mutex mutex_;
    std::deque<ScriptedHttpReply> next_;
    std::map<Route, RouteScript> routes_;
    ScriptedHttpReply otherwise_;
    Responder responder_;
    std::vector<Sent> sent_;

    std::vector<Pending> pending_;
    HttpCompletionQueue finished_;
    std::vector<HttpTransferId> cancelled_;
    HttpTransferId lastId_ = 0;
    std::int64_t polls_ = 0;
    bool polling_ = false;
};

}  // namespace platform
