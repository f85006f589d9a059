#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "framework/Managers.h"
#include "framework/data_store/DataStoreManager.h"
#include "framework/ui/FrameworkPopupTemplates.h"
#include "framework/ui/PopupServerDataChangeNotice.h"
#include "platform/scene/Object.h"
#include "platform/storage/FileSystem.h"
#include "platform/text/Json.h"
#include "platform/time/Time.h"
#include "tests/framework/data_store/RecordingBackend.h"
#include "tests/framework/network/NetworkFixture.h"

namespace campz::test {

inline constexpr const char* kSaveKey = "__user_game_data__";

inline std::string Ticks() {
    return std::to_string(platform::Time::UtcNow().Ticks());
}

// The post body of a document: its JSON text as one string, then the fixed members.
inline std::string PlainBody(const std::string& document, std::int32_t forceUpdate = 0) {
    return R"({"data":)" + platform::JsonEncodeText(document) +
           R"(,"save_mode":"instant","data_version":0,"force_update":)" + std::to_string(forceUpdate) + "}";
}

// A store whose backend records its file work, and a network manager that the test may start with
// the transport it gives, both reachable through the service locator as game code reaches them. By
// default the endpoint keys are the save ("api/user-data") and "profile" ("api/profile").
class DataStoreServerFixture : public NetworkFixture {
protected:
    // The framework's popups are registered as the UI manager's start registers them in the app, before
    // the store starts; the store itself knows the notice only by its path.
    explicit DataStoreServerFixture(bool frameworkTemplates = true) {
        if (frameworkTemplates) {
            OrvaneLib::FrameworkPopupTemplates::Register(engine().templates());
        }
    }

    OrvaneLib::DataStoreManager& store() { return *OrvaneLib::DataStoreManager::Instance(); }
    RecordingBackend& backend() { return *backend_; }

    void StartNetworkOn(std::shared_ptr<platform::HttpTransport> transport, std::string baseUrl) {
        OrvaneLib::Managers::Instance()->_network.Set(StartNetwork(std::move(transport), std::move(baseUrl)));
    }

    void StartStore(std::string baseUrl) {
        OrvaneLib::OrvaneLibSettings settings;
        settings.OrvaneServerUrlLive = std::move(baseUrl);
        settings._dataStoreEndpoints = {{kSaveKey, "api/user-data"}, {"profile", "api/profile"}};
        StartStore(settings);
    }
    void StartStore(const OrvaneLib::OrvaneLibSettings& settings) {
        const platform::Task<OrvaneLib::Outcome<>> init = store().InitAsync<RecordingBackend>(settings);
        RunUntilWithPool([&] { return init.IsCompleted(); });
        ASSERT_TRUE(init.Result().ok());
        backend_ = store().gameObject().FindChild("DataStore")->GetComponent<RecordingBackend>();
        ASSERT_TRUE(backend_.alive());
    }

    // Frames with the pool's jobs finished before each, so file work handed over in one frame is done
    // by the next.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            DrainPool();
            engine().Step();
        }
    }
    // Runs frames until `count` writes have finished.
    void AwaitWrites(int count) {
        RunUntilWithPool([&] { return backend().finished >= count; });
    }
    std::string FileText(const std::string& key) const {
        return platform::FileSystem::ReadText(dataDir() / "save" / (key + ".bin")).value_or("<no file>");
    }
    static std::size_t Notices() {
        return platform::Object::FindObjectsByType<OrvaneLib::PopupServerDataChangeNotice>().size();
    }

private:
    platform::Ref<RecordingBackend> backend_;
};

}  // namespace campz::test
