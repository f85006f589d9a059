/*
 * Runs three component singleton templates through one typed set of cases, then covers behaviour
 * particular to one template and a plain singleton that is no component. The typed cases check
 * both the pointer the accessor returns and the objects in the scenes, since a right pointer can
 * hide a duplicate object. Destroying an object takes effect only when the frame ends, so those
 * cases step the engine before looking again. Plain singletons outlive a single test, so each of
 * their tests has a type of its own.
 */
#include "framework/base/Singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "framework/base/PlainSingleton.h"
#include "framework/base/SingletonMB.h"
#include "framework/pattern/Singleton.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::Object;
using platform::Ref;

// Each of the three types passes itself as the template argument, so Instance() returns a pointer
// to the concrete type. kTypeName is the text that ExpectedName() puts behind the prefix.
struct FrameworkManager : OrvaneLib::SingletonMB<FrameworkManager> {
    static constexpr std::string_view kTypeName = "OrvaneLib.FrameworkManager";
};
struct GameWide : OrvaneLib::Singleton<GameWide> {
    static constexpr std::string_view kTypeName = "GameWide";
};
// The dotted prefix stays in the expected object name: "(Singleton) Manager.Popup.PopupRuntime".
struct PopupRuntime : OrvaneLib::Pattern::Singleton<PopupRuntime> {
    static constexpr std::string_view kTypeName = "Manager.Popup.PopupRuntime";
};

// The objects of every loaded scene and the persistent one whose name is given.
std::vector<GameObject*> ObjectsNamed(platform::Engine& engine, std::string_view name) {
    std::vector<GameObject*> found;
    std::vector<platform::Scene*> scenes = engine.loadedScenes();
    // The persistent scene must not be in loadedScenes() already: an object listed twice would
    // turn an expected count of one into two.
    scenes.push_back(&engine.persistentScene());
    for (platform::Scene* scene : scenes) {
        // Only root objects are compared, so a child with the same name is not counted.
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->name() == name) {
                found.push_back(root);
            }
        }
    }
    return found;
}

// The three component templates share one accessor; each is run through the same cases.
template <class T>
class ComponentSingleton : public campz::test::EngineFixture {
protected:
    static std::string ExpectedName() { return "(Singleton) " + std::string(T::kTypeName); }
};
using ComponentSingletonTypes = ::testing::Types<FrameworkManager, GameWide, PopupRuntime>;
// The fixture is a template, so the test bodies reach its members through this->.
TYPED_TEST_SUITE(ComponentSingleton, ComponentSingletonTypes);

TYPED_TEST(ComponentSingleton, FirstAccessMakesOnePersistentNamedObjectAndLaterAccessesReturnIt) {
    TypeParam* first = TypeParam::Instance();
    ASSERT_NE(first, nullptr);
    // Two frames give a second copy, or a delayed destruction of the first, time to show.
    this->engine().RunFrames(2);

    EXPECT_EQ(TypeParam::Instance(), first);
    const std::vector<GameObject*> made = ObjectsNamed(this->engine(), this->ExpectedName());
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], &first->gameObject());
    EXPECT_TRUE(first->gameObject().persistent());
    // Counts components whatever their object is called, which catches a duplicate that the search
    // by name would miss.
    EXPECT_EQ(Object::FindObjectsByType<TypeParam>().size(), 1u);
}

TYPED_TEST(ComponentSingleton, PlacedComponentIsFoundKeepsItsNameAndGoesWithItsScene) {
    this->engine().sceneRegistry().Register(
        "Placed", [](platform::Scene&) { GameObject::Create("placed").AddComponent<TypeParam>(); });
    this->engine().sceneRegistry().Register("Empty", [](platform::Scene&) {});
    platform::SceneManager::LoadScene("Placed");

    // The accessor takes over the component it finds: the object is neither renamed nor made
    // persistent, so it still goes with its scene.
    TypeParam* placed = TypeParam::Instance();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->gameObject().name(), "placed");
    EXPECT_FALSE(placed->gameObject().persistent());
    EXPECT_TRUE(ObjectsNamed(this->engine(), this->ExpectedName()).empty());

    platform::SceneManager::LoadScene("Empty");
    TypeParam* next = TypeParam::Instance();
    ASSERT_NE(next, nullptr);
    // The name tells the new object from the old one; comparing addresses would not, because freed
    // memory can be used again.
    EXPECT_EQ(next->gameObject().name(), this->ExpectedName());
}

TYPED_TEST(ComponentSingleton, DestroyedInstanceIsReplacedOnNextAccess) {
    // A Ref can still be asked whether its object is alive after the object is gone, which a raw
    // pointer cannot.
    const Ref<TypeParam> first(TypeParam::Instance());
    Object::Destroy(first->gameObject());
    // Until the end of the frame the object still lives and is still the instance.
    EXPECT_EQ(TypeParam::Instance(), first.get());
    this->engine().Step();
    ASSERT_FALSE(first.alive());

    TypeParam* second = TypeParam::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ObjectsNamed(this->engine(), this->ExpectedName()).size(), 1u);
}

TYPED_TEST(ComponentSingleton, NothingIsFoundOrMadeWhileTheAppIsNotPlaying) {
    // Placed first, so that the null below shows the accessor ignoring a component that does
    // exist, not just declining to make one.
    GameObject::Create("placed").AddComponent<TypeParam>();
    this->engine().application().isPlaying(false);

    EXPECT_EQ(TypeParam::Instance(), nullptr);
    EXPECT_TRUE(ObjectsNamed(this->engine(), this->ExpectedName()).empty());
}

TYPED_TEST(ComponentSingleton, ExistingInstanceFindsTheLiveOneAndNeverMakesOne) {
    EXPECT_EQ(TypeParam::ExistingInstance(), nullptr);
    EXPECT_TRUE(ObjectsNamed(this->engine(), this->ExpectedName()).empty());

    TypeParam& placed = GameObject::Create("placed").AddComponent<TypeParam>();
    EXPECT_EQ(TypeParam::ExistingInstance(), &placed);
    EXPECT_EQ(TypeParam::Instance(), &placed);

    Object::Destroy(placed.gameObject());
    this->engine().Step();
    EXPECT_EQ(TypeParam::ExistingInstance(), nullptr);
    TypeParam* made = TypeParam::Instance();
    EXPECT_EQ(TypeParam::ExistingInstance(), made);

    // The component made above still exists, so the null that follows comes from the play state
    // and not from an empty scene.
    this->engine().application().isPlaying(false);
    EXPECT_EQ(TypeParam::ExistingInstance(), nullptr);
}

// A component whose Awake reads its own accessor, as managers that wire themselves up do.
struct SelfReading : OrvaneLib::SingletonMB<SelfReading> {
    static constexpr std::string_view kTypeName = "OrvaneLib.SelfReading";
    SelfReading* seenInAwake = nullptr;
    // Runs while the outer Instance() call is still adding this component. The inner call has to
    // return the same one; making another would run Awake again, without end.
    void Awake() override { seenInAwake = Instance(); }
};

class SingletonTemplates : public campz::test::EngineFixture {};

TEST_F(SingletonTemplates, AwakeThatReadsItsOwnAccessorGetsTheComponentBeingMade) {
    SelfReading* made = SelfReading::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->seenInAwake, made);
    EXPECT_EQ(Object::FindObjectsByType<SelfReading>().size(), 1u);
}

TEST_F(SingletonTemplates, DestroyingAnotherObjectOfAGameWideTypeLeavesTheStoredOneAlone) {
    GameWide* stored = GameWide::Instance();
    GameObject& other = GameObject::Create("other");
    // Added by hand after the accessor has its instance, so two components of the type live at
    // once until the step removes this one.
    other.AddComponent<GameWide>();
    Object::Destroy(other);
    engine().Step();

    EXPECT_EQ(GameWide::Instance(), stored);
    EXPECT_EQ(Object::FindObjectsByType<GameWide>().size(), 1u);
}

struct Counted : OrvaneLib::PlainSingleton<Counted> {
    Counted() { ++constructions; }
    // Shared by the whole process: the test that expects 0 at its start relies on no other test
    // touching Counted.
    static inline int constructions = 0;
    int value = 0;
};

// Kept apart from Counted, because the check for null needs a type whose instance nobody has asked
// for yet.
struct Lazy : OrvaneLib::PlainSingleton<Lazy> {};

TEST(PlainSingleton, ExistingInstanceIsNullUntilTheFirstAccess) {
    EXPECT_EQ(Lazy::ExistingInstance(), nullptr);
    Lazy& made = Lazy::Instance();
    EXPECT_EQ(Lazy::ExistingInstance(), &made);
}

TEST(PlainSingleton, ConstructsOnceOnFirstAccess) {
    EXPECT_EQ(Counted::constructions, 0);
    Counted::Instance().value = 7;
    EXPECT_EQ(Counted::constructions, 1);

    EXPECT_EQ(Counted::Instance().value, 7);
    EXPECT_EQ(&Counted::Instance(), &Counted::Instance());
    EXPECT_EQ(Counted::constructions, 1);
}

}  // namespace
