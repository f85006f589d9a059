/*
 * Puts the fake game API together: the constructor loads any saved accounts, registers the route
 * groups on one table, adds the token check and then starts the loopback server. Each request goes
 * through Serve, which dispatches it, saves the account book if it changed and logs the outcome.
 * The routes share the account book and the mailbox through shared pointers.
 */
#include "tools/fake_server/DevServer.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "platform/random/Guid.h"
#include "tools/fake_server/FakeAccountRoutes.h"
#include "tools/fake_server/FakeArcadeRoutes.h"
#include "tools/fake_server/FakeBundleStoreRoute.h"
#include "tools/fake_server/FakeGiftRoutes.h"
#include "tools/fake_server/FakeMailRoutes.h"
#include "tools/fake_server/FakeTimestampRoute.h"

namespace campz::fake {

namespace {

// Whole seconds since 1970 from the system clock; the mail, timestamp, arcade and gift routes all
// take their time from here.
std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// Handed to the account book as its token source, so the exception surfaces wherever the book asks
// for a token.
std::string DevServer::NewToken() {
    std::optional<std::string> token = platform::Guid::NewText();
    if (!token) {
        // A guessable token would let anyone on the machine act as a player: refuse rather than count.
        throw std::runtime_error("no entropy for a token");
    }
    return std::move(*token);
}

DevServer::DevServer(Options options)
    : options_(std::move(options)),
      book_(std::make_shared<FakeAccountBook>(&DevServer::NewToken)),
      mailBox_(std::make_shared<FakeMailBox>(&UnixNow)),
      userData_("/api/user-data", book_) {
    // Loaded before the server exists, so the first request already sees the saved accounts. Only
    // the account book is kept; the mailbox is not part of the state.
    if (!options_.statePath.empty()) {
        state_.emplace(options_.statePath);
        stateLoaded_ = state_->LoadInto(*book_);
    }
    AddAccountRoutes(routes_, book_);
    AddGameEventsRoute(routes_, book_);
    AddTimestampRoute(routes_, &UnixNow);
    userData_.AddTo(routes_);
    AddMailRoutes(routes_, mailBox_);
    AddArcadeRoutes(routes_, book_, &UnixNow);
    AddGiftRoutes(routes_, book_, &UnixNow);
    AddPublisherServiceRoute(routes_);
    AddPublisherArcadeRoute(routes_, book_, options_.publisherKey);
    // Copied into the check below, which outlives this constructor. Without a bundles folder,
    // paths under the store's prefix get no exemption from the token.
    const bool bundleStore = !options_.bundlesPath.empty();
    if (bundleStore) {
        AddBundleStoreRoute(routes_, std::string(kBundleStorePrefix), options_.bundlesPath);
    }
    // The publisher's requests carry its key, not a token; the bundle store asks neither.
    RequireKnownToken(routes_, book_, [bundleStore](const FakeRequest& request) {
        return IsPublisherRequest(request) ||
               (bundleStore && IsBundleStoreRequest(request, kBundleStorePrefix));
    });
    // Created last, because a request may arrive as soon as it listens and Serve needs the routes
    // and the state in place.
    server_ = std::make_unique<LoopbackServer>([this](const FakeRequest& request) { return Serve(request); },
                                               LoopbackServer::Options{options_.port, kMaxBodyBytes});
}

DevServer::~DevServer() {
    // The handler uses this object's members, so the server is stopped before any of them is
    // destroyed.
    server_->Stop();
}

FakeReply DevServer::Serve(const FakeRequest& request) {
    const FakeReply reply = routes_.Dispatch(request);
    // The save is tested before the log, so it is tried even when no log is set. A failed save is
    // only logged; the client still gets its reply.
    if (state_ && !state_->SaveIfChanged(*book_) && options_.log) {
        options_.log("could not write the state file " + state_->path().string());
    }
    if (options_.log) {
        options_.log(request.method + " " + request.path + " " + std::to_string(reply.status));
    }
    return reply;
}

}  // namespace campz::fake
