#include "framework/Managers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/TimeZone.h"
#include "tests/support/EngineFixture.h"

namespace {

using OrvaneLib::Managers;
using platform::GameObject;
using platform::Object;

class UIStandIn : public platform::Behaviour, public OrvaneLib::IUIManager {
public:
    void OpenLoading() override { ++opens; }
    void CloseLoading() override {}
    int opens = 0;
};

class SystemStandIn : public platform::Behaviour, public OrvaneLib::ISystemManager {
public:
    platform::Event<>& OnBackground() override { return background; }
    platform::Event<>& OnForeground() override { return foreground; }
    platform::Event<> background;
    platform::Event<> foreground;
};

struct Accessor {
    const char* name;
    std::function<bool()> isEmpty;
};

// Wraps each accessor in a null check, since they return different pointer types and could not
// share one list otherwise.
const std::vector<Accessor>& AllAccessors() {
    static const std::vector<Accessor> accessors = {
        {"UI", [] { return Managers::UI() == nullptr; }},
        {"System", [] { return Managers::System() == nullptr; }},
        {"Account", [] { return Managers::Account() == nullptr; }},
        {"Ads", [] { return Managers::Ads() == nullptr; }},
        {"Leaderboard", [] { return Managers::Leaderboard() == nullptr; }},
        {"Util", [] { return Managers::Util() == nullptr; }},
        {"DataStore", [] { return Managers::DataStore() == nullptr; }},
        {"Analytics", [] { return Managers::Analytics() == nullptr; }},
        {"Network", [] { return Managers::Network() == nullptr; }},
        {"Friends", [] { return Managers::Friends() == nullptr; }},
        {"Mail", [] { return Managers::Mail() == nullptr; }},
        {"Time", [] { return Managers::Time() == nullptr; }},
        {"Promotion", [] { return Managers::Promotion() == nullptr; }},
        {"RemoteAssets", [] { return Managers::RemoteAssets() == nullptr; }},
        {"BackendSdk", [] { return Managers::BackendSdk() == nullptr; }},
    };
    return accessors;
}

class Locator : public campz::test::EngineFixture {
protected:
    // Looks for the locator by its object name, because asking Managers::Instance() would make the
    // very object being counted.
    std::size_t LocatorObjects() {
        std::size_t count = 0;
        for (GameObject* root : engine().persistentScene().GetRootGameObjects()) {
            count += root->name() == "(Singleton) OrvaneLib.Managers" ? 1 : 0;
        }
        return count;
    }
};

TEST_F(Locator, EveryAccessorMakesTheLocatorAndIsEmptyBeforeStartUp) {
    ASSERT_EQ(AllAccessors().size(), 15u);
    for (const Accessor& accessor : AllAccessors()) {
        EXPECT_TRUE(accessor.isEmpty()) << accessor.name;
        // The count is 1 after the first accessor and still 1 after the fifteenth, so later calls
        // find that object instead of adding another.
        EXPECT_EQ(LocatorObjects(), 1u) << accessor.name;
    }
    const Managers* managers = Managers::Instance();
    ASSERT_NE(managers, nullptr);
    EXPECT_FALSE(managers->_isInit);
    EXPECT_FALSE(managers->_isFocus.has_value());
}

TEST_F(Locator, AccessorGivesTheStoredManagerThroughItsInterfaceWhileItLives) {
    UIStandIn& ui = GameObject::Create("ui").AddComponent<UIStandIn>();
    SystemStandIn& system = GameObject::Create("system").AddComponent<SystemStandIn>();
    Managers::Instance()->_ui.Set(ui);
    Managers::Instance()->_system.Set(system);

    ASSERT_EQ(Managers::UI(), &ui);
    Managers::UI()->OpenLoading();
    EXPECT_EQ(ui.opens, 1);
    EXPECT_EQ(Managers::System(), &system);
    EXPECT_EQ(Managers::Network(), nullptr);

    // Destruction takes effect at the end of a frame, so the step is needed before UI() turns
    // null. From then on `ui` must not be used; `system` sits on its own object and stays
    // reachable.
    Object::Destroy(ui.gameObject());
    engine().Step();
    EXPECT_EQ(Managers::UI(), nullptr);
    EXPECT_NE(Managers::System(), nullptr);
}

TEST_F(Locator, AccessorsAreEmptyAndMakeNothingWhileTheAppIsNotPlaying) {
    // Has to come before the first accessor call, which would otherwise make the locator and break
    // the count of 0 below.
    engine().application().isPlaying(false);
    for (const Accessor& accessor : AllAccessors()) {
        EXPECT_TRUE(accessor.isEmpty()) << accessor.name;
    }
    EXPECT_EQ(LocatorObjects(), 0u);
}

TEST_F(Locator, TIsTheLocalTimeAsALogPrefix) {
    // 23:04:05 UTC plus nine hours is 08:04:05 on the next day, so a prefix taken from UTC, or an
    // hour that does not wrap at midnight, would fail.
    clock().SetUtcNow(platform::DateTime(2026, 5, 1, 23, 4, 5, 0, platform::DateTimeKind::Utc));
    clock().SetLocalZone(std::make_unique<platform::FixedTimeZone>(platform::TimeSpan(9, 0, 0)));
    EXPECT_EQ(Managers::T(), "[08:04:05]");
}

}  // namespace
