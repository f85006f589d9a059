#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ManagerRef.h"
#include "framework/base/SingletonMB.h"
#include "framework/interfaces/IAccountSession.h"
#include "framework/interfaces/INetworkManager.h"
#include "framework/network/INetworkImpl.h"
#include "platform/events/Event.h"
#include "platform/http/HttpTransport.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// The HTTP facade: it makes the worker (a NetworkWebRequest on its child object "Network") when it
// starts and hands every request to it unchanged. The worker reads the bearer token from the account
// session for each send and logs that session out when the server turns it down.
class NetworkManager : public SingletonMB<NetworkManager>, public INetworkManager {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.NetworkManager";

    // The reply codes the framework names, compared with an envelope's Code.
    struct ResponseCode {
        // The server's copy of the data was changed elsewhere.
        static constexpr std::string_view OnChangedSeverData = "3001";
        // The server is under maintenance.
        static constexpr std::string_view OnMaintenance = "1003";
    };

    // The account session the worker reads the token from and logs out; null when there is none.
    using AccountSessionSource = std::function<IAccountSession*()>;

    std::string BaseUrl() const override { return _baseUrl; }
    platform::Event<const std::string&>& OnMaintenanceResponse() override { return _onMaintenanceResponse; }
    void RaiseMaintenanceResponse(std::string_view responseJson) override;
    // Sets the base address and makes the worker; yields true. Run again, it keeps the worker and gives
    // it the new address.
    platform::Task<bool> InitAsync(std::string orvaneServerUrl) override;

    using INetworkManager::Delete;
    using INetworkManager::Get;
    using INetworkManager::Post;
    using INetworkManager::PostSyncBlocking;
    using INetworkManager::Put;
    // Before InitAsync there is no worker: the callback gets the empty reply at once.
    void Post(std::string url, std::string body, NetworkCallback callback, ProgressCallback progressCallback,
              platform::CancellationToken abandon) override;
    void Get(std::string url, NetworkCallback callback, ProgressCallback progressCallback,
             platform::CancellationToken abandon) override;
    void Put(std::string url, std::string body, NetworkCallback callback, ProgressCallback progressCallback,
             platform::CancellationToken abandon) override;
    void Delete(std::string url, NetworkCallback callback, ProgressCallback progressCallback,
                platform::CancellationToken abandon) override;
    // False before InitAsync.
    bool PostSyncBlocking(std::string url, std::string body, std::int32_t timeoutMs) override;
    void AllowBearerTokenFor(std::string url) override;

    // True when the platform reports that the internet is not reachable.
    bool IsOfflineMode() const;

    // Replaces the libcurl transport (for tests); takes effect for a worker made later.
    void UseTransport(std::shared_ptr<platform::HttpTransport> transport) {
        transport_ = std::move(transport);
    }
    // Replaces the account session, Managers::Account() by default (for tests).
    void UseAccountSession(AccountSessionSource source) { accountSession_ = std::move(source); }

    // The worker; null before InitAsync.
    INetworkImpl* impl() const { return _impl.get(); }

private:
    IAccountSession* Session() const;
    // The token function handed to the worker: the token while one is held, else nothing.
    std::optional<std::string> CurrentBearerToken() const;
    void LogoutSession() const;

    std::string _baseUrl;
    ManagerRef<INetworkImpl> _impl;
    platform::Event<const std::string&> _onMaintenanceResponse;
    std::shared_ptr<platform::HttpTransport> transport_;
    AccountSessionSource accountSession_;
    // Hosts allowed the token besides the base address, kept for a worker made later.
    std::vector<std::string> tokenHosts_;
};

}  // namespace OrvaneLib
