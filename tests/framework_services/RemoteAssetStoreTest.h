#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "framework_services/remote_assets/RemoteAssetManager.h"
#include "platform/bundles/AssetBundleSystem.h"
#include "platform/bundles/Sha256.h"
#include "platform/storage/FileSystem.h"
#include "tests/framework_services/RemoteAssetsTest.h"
#include "tests/support/BundleSource.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/TempDir.h"
#include "tools/fake_server/FakeBundleStoreRoute.h"

namespace campz::test {

// The manager against a bundle store on the loopback fake server, packed from the test's asset files:
// "common" and "ui" (which needs common) carry the label "default", "extra" (which needs common) its own.
class RemoteAssetStoreTest : public RemoteAssetsTest {
protected:
    static constexpr const char* kStore = "/cdn";
    static constexpr std::int64_t kTimeoutMs = 1000;

    void SetUp() override {
        ASSERT_TRUE(server.listening());
        campz::fake::AddBundleStoreRoute(server.routes(), kStore, storeRoot.path());
        ShipRuntimeSettings(kTimeoutMs);
        catalog = source.Pack(Live());
    }

    // The store's remote folder for this build.
    std::filesystem::path Live() const { return storeRoot.path() / "live"; }
    std::string RemoteFolder() const { return server.Url(std::string(kStore) + "/live"); }
    std::string BundlePath(const std::string& id) const {
        return std::string(kStore) + "/live/" + id + ".bundle";
    }
    std::string StoreBytes(const std::string& id) const {
        return *platform::FileSystem::ReadText(Live() / (id + ".bundle"));
    }

    void StartManager() {
        Await(manager().InitAsync(RemoteFolder(), true));
        ASSERT_TRUE(manager().IsAvailable());
    }

    template <class T>
    T Await(const platform::Task<T>& task) {
        RunUntilRealTime([&task] { return task.IsCompleted(); });
        return task.Result();
    }

    std::int64_t Size(std::initializer_list<const char*> ids) const {
        std::int64_t total = 0;
        for (const char* id : ids) {
            total += catalog.Find(id)->size;
        }
        return total;
    }

    std::filesystem::path Cached(const std::string& id) const {
        return dataDir() / platform::AssetBundleSystem::kCacheFolder / "bundles" / (id + ".bundle");
    }
    // The cache holds the bundle as the catalog has it.
    bool HoldsVerified(const std::string& id) const {
        const std::optional<std::string> bytes = platform::FileSystem::ReadText(Cached(id));
        const platform::BundleEntry* entry = catalog.Find(id);
        return bytes && static_cast<std::int64_t>(bytes->size()) == entry->size &&
               platform::Sha256::Hex(*bytes) == entry->sha256;
    }
    // Nothing of the bundle is in the cache, not even a half-written file.
    bool LeftNothingOf(const std::string& id) const {
        return !platform::FileSystem::Exists(Cached(id)) &&
               !platform::FileSystem::Exists(platform::FileSystem::TempPathFor(Cached(id)));
    }

    // A new version of the store, with another title in the ui bundle.
    void PublishNewVersion() { catalog = source.Pack(Live(), "Camp Z: second season"); }

    campz::test::FakeGameServer server;
    campz::test::TempDir storeRoot;
    campz::test::BundleSource source;
    platform::BundleCatalog catalog;
};

}  // namespace campz::test
