/*
 * Picks the reply for a request from three layers: faults, then the guard, then the routes. Tests
 * change these under the mutex while Dispatch reads them under the same one. Dispatch copies the
 * guard and the handler out and calls them after unlocking, so either may change the table itself,
 * and a handler replaced meanwhile still finishes the request it began.
 */
#include "tools/fake_server/FakeRouteTable.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace campz::fake {

void FakeRouteTable::On(std::string method, std::string path, Handler handler) {
    const std::lock_guard lock(mutex_);
    const auto same = std::find_if(routes_.begin(), routes_.end(), [&](const Route& route) {
        return route.method == method && route.path == path;
    });
    if (same != routes_.end()) {
        // The route keeps its place in the list, which matters because overlapping wildcard routes
        // are tried in the order added.
        same->handler = std::move(handler);
        return;
    }
    routes_.push_back({std::move(method), std::move(path), std::move(handler)});
}

void FakeRouteTable::Answer(std::string method, std::string path, FakeReply reply) {
    On(std::move(method), std::move(path), [reply = std::move(reply)](const FakeRequest&) { return reply; });
}

void FakeRouteTable::Remove(std::string_view method, std::string_view path) {
    const std::lock_guard lock(mutex_);
    std::erase_if(routes_, [&](const Route& route) { return route.method == method && route.path == path; });
}

void FakeRouteTable::Clear() {
    const std::lock_guard lock(mutex_);
    routes_.clear();
}

void FakeRouteTable::SetGuard(Guard guard) {
    const std::lock_guard lock(mutex_);
    guard_ = std::move(guard);
}

void FakeRouteTable::Fault(std::string method, std::string path, FakeReply reply) {
    const std::lock_guard lock(mutex_);
    // Unlike a route set again through On, a repeated fault moves to the back, behind other faults
    // whose patterns overlap with its own.
    std::erase_if(faults_,
                  [&](const Switched& fault) { return fault.method == method && fault.path == path; });
    faults_.push_back({std::move(method), std::move(path), std::move(reply)});
}

void FakeRouteTable::ClearFaults() {
    const std::lock_guard lock(mutex_);
    faults_.clear();
}

FakeReply FakeRouteTable::Dispatch(const FakeRequest& request) const {
    Guard guard;
    Handler handler;
    {
        const std::lock_guard lock(mutex_);
        const auto fault = std::find_if(faults_.begin(), faults_.end(), [&](const Switched& candidate) {
            return candidate.method == request.method && PathMatches(candidate.path, request.path);
        });
        if (fault != faults_.end()) {
            return fault->reply;
        }
        guard = guard_;
        const auto matches = [&](const Route& candidate) {
            return candidate.method == request.method && PathMatches(candidate.path, request.path);
        };
        auto route = std::find_if(routes_.begin(), routes_.end(), [&](const Route& candidate) {
            return candidate.path.find('*') == std::string::npos && matches(candidate);
        });
        if (route == routes_.end()) {
            route = std::find_if(routes_.begin(), routes_.end(), matches);
        }
        if (route != routes_.end()) {
            handler = route->handler;
        }
    }
    // Exceptions become a 500 here instead of reaching the thread that dispatches.
    try {
        if (guard) {
            if (std::optional<FakeReply> refusal = guard(request)) {
                return std::move(*refusal);
            }
        }
        // Checked after the guard, so a path without a route can still get the guard's refusal
        // instead of a 404.
        if (!handler) {
            return FakeReply::Text(404, "no route for " + request.method + " " + request.path);
        }
        return handler(request);
    } catch (const std::exception& failure) {
        return FakeReply::Text(500, std::string("route failed: ") + failure.what());
    } catch (...) {
        return FakeReply::Text(500, "route failed");
    }
}

bool FakeRouteTable::PathMatches(std::string_view pattern, std::string_view path) {
    while (true) {
        // Searching from 1 skips the leading slash, so each segment carries its own: "/cdn/a" is
        // compared as "/cdn" and "/a".
        const auto patternEnd = pattern.find('/', 1);
        const auto pathEnd = path.find('/', 1);
        const std::string_view patternSegment = pattern.substr(0, patternEnd);
        const std::string_view pathSegment = path.substr(0, pathEnd);
        if (patternSegment == "/**" && patternEnd == std::string_view::npos) {
            return pathSegment.size() > 1;
        }
        const bool wildcard = patternSegment == "/*" && pathSegment.size() > 1;
        if (!wildcard && patternSegment != pathSegment) {
            return false;
        }
        if (patternEnd == std::string_view::npos || pathEnd == std::string_view::npos) {
            return patternEnd == pathEnd;
        }
        pattern.remove_prefix(patternEnd);
        path.remove_prefix(pathEnd);
    }
}

}  // namespace campz::fake
