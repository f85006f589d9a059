/*
 * Pins down how the singleton's Instance finds or makes its object: it uses a loaded component as
 * it is, makes a persistent named object when there is none, and gives null outside play. Each
 * test arranges the objects first and opens a log capture where messages matter, because the
 * faults are reported only through the log.
 */
#include "framework_services/ui_runtime/pattern/Singleton.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::LogCapture;
using platform::LogLevel;
using platform::Object;

// The class passes itself as the template argument, so the base can search for and create this
// very type.
struct RuntimeService : OrvaneAsset::Singleton<RuntimeService> {
    static constexpr std::string_view kTypeName = "OrvaneAsset.RuntimeService";
};

// The prefix followed by kTypeName, so the two must be changed together.
constexpr const char* kMadeName = "(Singleton) OrvaneAsset.RuntimeService";

class UiRuntimeSingleton : public campz::test::EngineFixture {};

TEST_F(UiRuntimeSingleton, WithNoneLoadedMakesOnePersistentNamedObjectOnceAndMakesAnotherAfterItGoes) {
    LogCapture log;
    RuntimeService* made = RuntimeService::Instance();
    ASSERT_NE(made, nullptr);
    // Frames pass between the calls to show that the object lasts and is not made anew.
    engine().RunFrames(2);
    EXPECT_EQ(RuntimeService::Instance(), made);
    EXPECT_EQ(made->gameObject().name(), kMadeName);
    EXPECT_TRUE(made->gameObject().persistent());
    EXPECT_EQ(Object::FindObjectsByType<RuntimeService>().size(), 1u);

    // Taken before the destruction, because the raw pointer must not be used afterwards, while the
    // ref can still tell that its target is gone.
    const platform::Ref<RuntimeService> first(made);
    Object::Destroy(made->gameObject());
    engine().Step();
    ASSERT_FALSE(first.alive());
    // Not compared with the first pointer, since a new object may be given the same address.
    RuntimeService* second = RuntimeService::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject().name(), kMadeName);
    // The capture has been open since before the first call, so finding none and creating one is
    // silent both times.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UiRuntimeSingleton, FoundObjectIsUsedAndKeepsItsLifetime) {
    // The component is placed by the scene's builder, so it belongs to that scene and not to the
    // singleton.
    engine().sceneRegistry().Register(
        "Placed", [](platform::Scene&) { GameObject::Create("placed").AddComponent<RuntimeService>(); });
    engine().sceneRegistry().Register("Empty", [](platform::Scene&) {});
    platform::SceneManager::LoadScene("Placed");

    RuntimeService* placed = RuntimeService::Instance();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->gameObject().name(), "placed");
    // Being found does not make the object persistent, which is why the next scene load takes it
    // away.
    EXPECT_FALSE(placed->gameObject().persistent());

    platform::SceneManager::LoadScene("Empty");
    RuntimeService* next = RuntimeService::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->gameObject().name(), kMadeName);
}

TEST_F(UiRuntimeSingleton, TwoLoadedReportTheFaultAndUseTheFirstWithoutMakingAnother) {
    RuntimeService& first = GameObject::Create("first").AddComponent<RuntimeService>();
    GameObject::Create("second").AddComponent<RuntimeService>();
    // Opened after both objects exist, so that only the messages of the Instance call are
    // compared.
    LogCapture log;

    EXPECT_EQ(RuntimeService::Instance(), &first);
    EXPECT_EQ(
        log.Texts(LogLevel::Error),
        std::vector<std::string>{"[Singleton] Something went really wrong  - there should never be more "
                                 "than 1 singleton! Reopenning the scene might fix it."});
    // Still two: the surplus one is reported, not destroyed, and no third is made.
    EXPECT_EQ(Object::FindObjectsByType<RuntimeService>().size(), 2u);
}

TEST_F(UiRuntimeSingleton, OutsidePlayWarnsAndGivesNone) {
    // A component is present, so the null below shows that outside play even an existing one is
    // not handed out.
    GameObject::Create("placed").AddComponent<RuntimeService>();
    engine().application().isPlaying(false);
    LogCapture log;

    EXPECT_EQ(RuntimeService::Instance(), nullptr);
    EXPECT_EQ(
        log.Texts(LogLevel::Warning),
        std::vector<std::string>{"[Singleton] Instance 'OrvaneAsset.RuntimeService' already destroyed on "
                                 "application quit. Won't create again - returning null."});
}

}  // namespace
