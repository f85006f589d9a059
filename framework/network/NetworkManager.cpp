/*
 * Forwards HTTP calls to a worker component that InitAsync creates, and answers for that worker
 * while it does not exist. The four queued methods go through ToWorker, which either hands the
 * arguments on or gives the callback an empty reply. The worker reaches back through two closures,
 * one for the bearer token and one for logout, and both look the account session up when they run.
 * Hosts allowed the token are also remembered here, so they can be registered before InitAsync.
 */
#include "framework/network/NetworkManager.h"

#include <utility>

#include "framework/Managers.h"
#include "framework/network/InternetReachability.h"
#include "framework/network/NetworkWebRequest.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"

namespace OrvaneLib {
namespace {

// Hands a request to the worker. Before the manager has started there is none: the callback gets the
// empty reply at once, so it still runs exactly once.
template <class Hand>
void ToWorker(INetworkImpl* impl, std::string_view method, const NetworkCallback& callback, Hand&& hand) {
    // The lambda passed as hand moves from the very object that callback refers to, so callback
    // must not be used once hand has run. On the null path hand never runs and callback is still
    // whole.
    if (impl != nullptr) {
        hand(*impl);
        return;
    }
    platform::Log::Warning("[NetworkManager] " + std::string(method) +
                           " before the network manager started: the callback gets the empty reply");
    // The callback runs inside the caller's own Post or Get here, so an exception let through
    // would surface at the place that made the request.
    try {
        callback.Invoke(std::nullopt);
    } catch (...) {
        platform::Log::Error("[NetworkManager] The reply callback of a " + std::string(method) +
                             " failed; the failure is dropped");
    }
}

}  // namespace

void NetworkManager::RaiseMaintenanceResponse(std::string_view responseJson) {
    // The view is copied into a string only when someone is subscribed, because the event passes a
    // const std::string&.
    if (!_onMaintenanceResponse.empty()) {
        _onMaintenanceResponse.Invoke(std::string(responseJson));
    }
}

platform::Task<bool> NetworkManager::InitAsync(std::string orvaneServerUrl) {
    _baseUrl = orvaneServerUrl;
    // A second call skips this block, so no second child object is made and requests already
    // queued in the worker stay there.
    if (_impl.get() == nullptr) {
        platform::GameObject& child = platform::GameObject::Create("Network", &gameObject());
        NetworkWebRequest& worker = child.AddComponent<NetworkWebRequest>();
        worker.transport(transport_);
        _impl.Set(worker);
    }
    // This runs on a repeated call too, which is how the worker gets a new address. The closures
    // capture this and not a session, so a session replaced later is used from the next token read
    // or logout.
    _impl.get()->Init(
        std::move(orvaneServerUrl), [this] { return CurrentBearerToken(); }, [this] { LogoutSession(); });
    // Passes on the hosts collected so far, including those added while there was no worker.
    for (const std::string& host : tokenHosts_) {
        _impl.get()->AllowBearerTokenFor(host);
    }
    return platform::Task<bool>::FromResult(true);
}

IAccountSession* NetworkManager::Session() const {
    return accountSession_ ? accountSession_() : Managers::Account();
}

std::optional<std::string> NetworkManager::CurrentBearerToken() const {
    const IAccountSession* session = Session();
    if (session == nullptr || !session->HasBearerToken()) {
        return std::nullopt;
    }
    return session->BearerToken();
}

void NetworkManager::LogoutSession() const {
    if (IAccountSession* session = Session()) {
        session->Logout();
    }
}

void NetworkManager::Post(std::string url, std::string body, NetworkCallback callback,
                          ProgressCallback progressCallback, platform::CancellationToken abandon) {
    ToWorker(_impl.get(), "POST", callback, [&](INetworkImpl& impl) {
        impl.Post(std::move(url), std::move(body), std::move(callback), std::move(progressCallback),
                  std::move(abandon));
    });
}

void NetworkManager::Get(std::string url, NetworkCallback callback, ProgressCallback progressCallback,
                         platform::CancellationToken abandon) {
    ToWorker(_impl.get(), "GET", callback, [&](INetworkImpl& impl) {
        impl.Get(std::move(url), std::move(callback), std::move(progressCallback), std::move(abandon));
    });
}

void NetworkManager::Put(std::string url, std::string body, NetworkCallback callback,
                         ProgressCallback progressCallback, platform::CancellationToken abandon) {
    ToWorker(_impl.get(), "PUT", callback, [&](INetworkImpl& impl) {
        impl.Put(std::move(url), std::move(body), std::move(callback), std::move(progressCallback),
                 std::move(abandon));
    });
}

void NetworkManager::Delete(std::string url, NetworkCallback callback, ProgressCallback progressCallback,
                            platform::CancellationToken abandon) {
    ToWorker(_impl.get(), "DELETE", callback, [&](INetworkImpl& impl) {
        impl.Delete(std::move(url), std::move(callback), std::move(progressCallback), std::move(abandon));
    });
}

bool NetworkManager::PostSyncBlocking(std::string url, std::string body, std::int32_t timeoutMs) {
    INetworkImpl* impl = _impl.get();
    // The null test short-circuits, so without a worker nothing is sent and the result is false.
    return impl != nullptr && impl->PostSyncBlocking(std::move(url), std::move(body), timeoutMs);
}

void NetworkManager::AllowBearerTokenFor(std::string url) {
    // The worker gets url before the push_back below moves it away; in the other order it would
    // receive a moved-from string.
    if (INetworkImpl* impl = _impl.get()) {
        impl->AllowBearerTokenFor(url);
    }
    tokenHosts_.push_back(std::move(url));
}

bool NetworkManager::IsOfflineMode() const {
    return InternetUnreachable();
}

}  // namespace OrvaneLib
