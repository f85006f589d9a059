/*
 * Runs the started framework in the engine's loop, quits it by four routes and checks that the
 * quit is raised once and what is left in the save directory. The test boots, saves twice,
 * schedules its route through AfterAsync and then enters Run, which returns once the quit has gone
 * through. QuitProbe and a subscription count the signals on the way. The pool is drained before
 * the files are looked at, since a write may still be running there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "framework/Managers.h"
#include "framework/base/SceneBase.h"
#include "framework/interfaces/IDataStoreManager.h"
#include "framework/ui/PopupServerDataChangeNotice.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/storage/FileSystem.h"
#include "platform/tasks/Wait.h"
#include "platform/time/Time.h"
#include "tests/framework/data_store/SaveDoc.h"
#include "tests/framework_services/StartUpFixture.h"

namespace {

namespace fs = std::filesystem;
using campz::test::SaveDoc;
using OrvaneLib::Managers;

constexpr const char* kKey = "quit-test";

// A scene root that counts both quit hooks it hears.
class QuitProbe : public OrvaneLib::SceneBase {
public:
    int quits = 0;
    int quittings = 0;

    // The base handler is still called, so the probe counts the hook without replacing what
    // SceneBase does in it.
    void OnApplicationQuitting() override {
        ++quittings;
        SceneBase::OnApplicationQuitting();
    }

protected:
    void OnApplicationQuit() override { ++quits; }
};

enum class QuitBy { QuitApp, NoticeConfirm, WipeKeepingCache, WipeClearingCache };

struct QuitCase {
    const char* name;
    QuitBy by;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct would show as raw bytes.
void PrintTo(const QuitCase& c, std::ostream* out) {
    *out << c.name;
}

// Returns void because ASSERT_NE leaves the function with a plain return. The wipe routes only ask
// the store to delete everything, so the quit that ends the loop has to come out of that call.
void QuitThrough(QuitBy by) {
    switch (by) {
        case QuitBy::QuitApp:
            Managers::Util()->QuitApp();
            return;
        case QuitBy::NoticeConfirm: {
            platform::GameObject* notice =
                platform::Object::Instantiate(OrvaneLib::PopupServerDataChangeNotice::kResourcePath);
            ASSERT_NE(notice, nullptr);
            EXPECT_TRUE(notice->GetComponent<OrvaneLib::PopupServerDataChangeNotice>()->btnConfirm->Press());
            return;
        }
        case QuitBy::WipeKeepingCache:
        case QuitBy::WipeClearingCache:
            Managers::DataStore()->DeleteAllAsync(by == QuitBy::WipeClearingCache).Forget();
            return;
    }
}

// The callback is taken by value and so lives in the coroutine's frame until the wait is over. The
// unscaled clock keeps the delay independent of the game's time scale.
platform::Task<void> AfterAsync(std::int64_t milliseconds, std::function<void()> then) {
    platform::WaitAwaiter wait = platform::Delay(milliseconds, platform::ClockKind::Unscaled);
    co_await wait;
    then();
}

// The started framework in the engine's own loop, quit by each way the app has: a save made inside its
// debounce window 50 ms before the quit is on the device afterwards, except after a wipe, which leaves
// nothing.
class AppQuit : public campz::test::StartUpFixture, public ::testing::WithParamInterface<QuitCase> {
protected:
    std::optional<std::string> FileText() const {
        return platform::FileSystem::ReadText(dataDir() / "save" / (std::string(kKey) + ".bin"));
    }
};

TEST_P(AppQuit, TheLoopRaisesTheQuitOnceAndTheLastSaveIsOnTheDeviceUnlessWiped) {
    Await(Boot());
    QuitProbe& probe = platform::GameObject::Create("probe").AddComponent<QuitProbe>();
    int events = 0;
    const platform::Subscription quitting = engine().application().quitting.Subscribe([&] { ++events; });
    OrvaneLib::IDataStoreManager& store = *Managers::DataStore();

    // With this save at 0, the second follows at 0.1 s or a little later and the quit about 50 ms
    // after that. The two documents differ, so the file tells which save reached the device.
    store.Save(kKey, SaveDoc{"first", 1}, false, false);
    const double windowOpened = platform::Time::unscaledTime();
    RunUntil([&] { return platform::Time::unscaledTime() - windowOpened >= 0.1; });
    store.Save(kKey, SaveDoc{"second", 2}, false, false);
    // Scheduled before Run, which does not return until the app quits.
    AfterAsync(50, [by = GetParam().by] { QuitThrough(by); }).Forget();
    engine().Run();
    DrainPool();

    EXPECT_EQ(events, 1);
    EXPECT_EQ(probe.quits, 1);
    EXPECT_EQ(probe.quittings, 1);
    if (GetParam().by == QuitBy::QuitApp || GetParam().by == QuitBy::NoticeConfirm) {
        EXPECT_EQ(FileText(), R"({"name":"second","level":2})");
    } else {
        EXPECT_TRUE(fs::is_empty(dataDir() / "save"));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, AppQuit,
                         ::testing::Values(QuitCase{"QuitApp", QuitBy::QuitApp},
                                           QuitCase{"NoticeConfirm", QuitBy::NoticeConfirm},
                                           QuitCase{"WipeKeepingCache", QuitBy::WipeKeepingCache},
                                           QuitCase{"WipeClearingCache", QuitBy::WipeClearingCache}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
