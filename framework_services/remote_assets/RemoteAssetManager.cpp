#include "framework_services/remote_assets/RemoteAssetManager.h"

#include <exception>
#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/AssetBundleSystem.h"

namespace OrvaneLib {

namespace {

platform::AssetBundleSystem& Store() {
    return platform::Engine::Current().System<platform::AssetBundleSystem>();
}

}  // namespace

platform::Task<void> RemoteAssetManager::InitAsync(std::optional<std::string> remotePath,
                                                   bool useRemoteAssets) {
    if (_isInitialized) {
        co_return;
    }
    if (!useRemoteAssets) {
        MarkUnavailable();
        co_return;
    }
    _remotePath = std::move(remotePath);
    if (!_IsRemoteAssetsConfigured()) {
        MarkUnavailable();
        co_return;
    }

    _currentState = DownloadState::Initializing;
    const platform::Ref<RemoteAssetManager> self(this);
    bool started = false;
    try {
        platform::Task<void> initialization = Store().InitializeAsync();
        co_await initialization;
        started = true;
    } catch (const std::exception& e) {
        platform::Log::Warning(std::string("[RemoteAssets] The asset-bundle system did not start: ") +
                               e.what());
    } catch (...) {
        platform::Log::Warning("[RemoteAssets] The asset-bundle system did not start");
    }
    if (!self.alive()) {
        co_return;
    }
    if (!started) {
        MarkUnavailable();
        co_return;
    }
    if (_remotePath && !_remotePath->empty()) {
        Store().SetInternalIdTransform([path = *_remotePath](const std::string& internalId) {
            return _TransformInternalId(internalId, path);
        });
    }
    _isInitialized = true;
    _isAvailable = true;
    _currentState = DownloadState::Idle;
}

void RemoteAssetManager::MarkUnavailable() {
    _isInitialized = true;
    _isAvailable = false;
    _currentState = DownloadState::Completed;
}

bool RemoteAssetManager::_IsRemoteAssetsConfigured() {
    try {
        return !Store().RuntimeDataPath().empty();
    } catch (const std::exception& e) {
        platform::Log::Warning(std::string("[RemoteAssets] The asset-bundle set-up is unreadable: ") +
                               e.what());
    } catch (...) {
        platform::Log::Warning("[RemoteAssets] The asset-bundle set-up is unreadable");
    }
    return false;
}

std::string RemoteAssetManager::_TransformInternalId(const std::string& internalId,
                                                     const std::string& remotePath) {
    std::string address;
    std::size_t from = 0;
    for (std::size_t at = internalId.find(kRemotePathPlaceholder); at != std::string::npos;
         at = internalId.find(kRemotePathPlaceholder, from)) {
        address.append(internalId, from, at - from).append(remotePath);
        from = at + kRemotePathPlaceholder.size();
    }
    return address.append(internalId, from, std::string::npos);
}

platform::Task<void> RemoteAssetManager::StartLazilyAsync() {
    if (_isInitialized) {
        return platform::CompletedTask();
    }
    return InitAsync(std::nullopt, true);
}

platform::Task<std::int64_t> RemoteAssetManager::GetDownloadSizeAsync(std::string /*label*/) {
    const platform::Ref<RemoteAssetManager> self(this);
    platform::Task<void> start = StartLazilyAsync();
    co_await start;
    if (self.alive() && _isAvailable) {
        _currentState = DownloadState::Idle;
    }
    co_return 0;
}

platform::Task<void> RemoteAssetManager::StartDownloadAsync(std::string /*label*/) {
    const platform::Ref<RemoteAssetManager> self(this);
    platform::Task<void> start = StartLazilyAsync();
    co_await start;
    if (!self.alive()) {
        co_return;
    }
    _currentState = DownloadState::Completed;
    _onDownloadFinished.Invoke(true);
}

platform::Task<bool> RemoteAssetManager::CheckAndDownloadAsync(std::string /*label*/) {
    platform::Task<void> start = StartLazilyAsync();
    co_await start;
    co_return true;
}

}  // namespace OrvaneLib
