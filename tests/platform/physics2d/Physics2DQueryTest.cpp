/*
 * Puts circles and boxes into a scene and checks which of them the ray and overlap queries of
 * Physics2D find, in what order and at what distance. The fixture's helpers create a named object
 * with one collider, and Names turns query results into name lists, so that one comparison checks
 * both content and order. Most queries run without an engine step, so they must see colliders as
 * they stand at the call. Rays give the nearest hit first; ties and overlaps follow the order in
 * which colliders were enabled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::BoxCollider2D;
using platform::CircleCollider2D;
using platform::Collider2D;
using platform::GameObject;
using platform::LayerMask;
using platform::Physics2D;
using platform::Vector2;
using platform::Vector3;

class Physics2DQuery : public campz::test::EngineFixture {
protected:
    // The radius is set after the component is added, so tests rely on a query reading the shape
    // at the time it runs. The object holds the component; the reference lets a test change it
    // later.
    CircleCollider2D& Circle(const std::string& name, Vector2 at, float radius, int layer = 0) {
        auto& circle = Place(name, at, layer).AddComponent<CircleCollider2D>();
        circle.radius = radius;
        return circle;
    }
    BoxCollider2D& Box(const std::string& name, Vector2 at, Vector2 size, int layer = 0) {
        auto& box = Place(name, at, layer).AddComponent<BoxCollider2D>();
        box.size = size;
        return box;
    }
    // Layer and position are set before the caller adds a collider, so the collider starts out in
    // its final place.
    static GameObject& Place(const std::string& name, Vector2 at, int layer) {
        GameObject& object = GameObject::Create(name);
        object.layer(layer);
        object.transform().position(Vector3(at));
        return object;
    }
    Physics2D& physics() { return engine().System<Physics2D>(); }

    // Follows each hit's object pointer without a check, so pass entries that a query has filled.
    static std::vector<std::string> Names(const std::vector<platform::RaycastHit2D>& hits) {
        std::vector<std::string> names;
        for (const auto& hit : hits) {
            names.push_back(hit.gameObject()->name());
        }
        return names;
    }
    static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> names;
        for (const Collider2D* c : colliders) {
            names.push_back(c->gameObject().name());
        }
        return names;
    }
};

TEST_F(Physics2DQuery, RaycastAllGivesHitsNearestFirstWithPointsAndDistances) {
    // Made far to near, so enable order is not distance order.
    Box("far", {9.f, 0.f}, {2.f, 2.f});
    Circle("middle", {5.f, 0.f}, 1.f);
    // Half a unit above the ray, so it is met at x = 2 - sqrt(1 - 0.25), about 1.134, and not at x
    // = 1.
    Circle("near", {2.f, 0.5f}, 1.f);
    Circle("off the ray", {5.f, 3.f}, 1.f);

    // The direction has length 2 while the distances below are in world units (5 - 1 = 4 for the
    // middle circle), so the query has to normalise it.
    const auto hits = physics().RaycastAll({0.f, 0.f}, {2.f, 0.f}, 20.f);

    ASSERT_EQ(Names(hits), (std::vector<std::string>{"near", "middle", "far"}));
    EXPECT_NEAR(hits[1].distance, 4.f, 1e-5f);
    EXPECT_NEAR(hits[1].point.x, 4.f, 1e-5f);
    EXPECT_NEAR(hits[1].normal.x, -1.f, 1e-5f);
    EXPECT_NEAR(hits[2].distance, 8.f, 1e-5f);
    EXPECT_NEAR(hits[0].point.y, 0.f, 1e-6f);
    const auto nearest = physics().RaycastNearest({0.f, 0.f}, {1.f, 0.f}, 20.f);
    ASSERT_TRUE(nearest.has_value());
    EXPECT_EQ(nearest->gameObject()->name(), "near");
    // At 3.9 the ray meets "near" at about 1.134 and ends just short of "middle" at 4.
    EXPECT_EQ(physics().RaycastAll({0.f, 0.f}, {1.f, 0.f}, 3.9f).size(), 1u) << "the length bounds the ray";
}

TEST_F(Physics2DQuery, MasksSelectLayersByNumberAndName) {
    Circle("head", {2.f, 0.f}, 0.5f, 8);
    Circle("body", {3.f, 0.f}, 0.5f, 9);
    Circle("shield", {4.f, 0.f}, 0.5f, 11);
    Circle("ground", {5.f, 0.f}, 0.5f, 0);

    const LayerMask zones = LayerMask::GetMask({"Head", "Body", "Shield"});
    // The names stand for bits 8, 9 and 11: 256 + 512 + 2048 = 2816.
    EXPECT_EQ(zones.value, (1 << 8) | (1 << 9) | (1 << 11));
    EXPECT_EQ(Names(physics().RaycastAll({0.f, 0.f}, {1.f, 0.f}, 10.f, zones)),
              (std::vector<std::string>{"head", "body", "shield"}));
    EXPECT_EQ(Names(physics().RaycastAll({0.f, 0.f}, {1.f, 0.f}, 10.f, LayerMask::Of(9) | LayerMask::Of(0))),
              (std::vector<std::string>{"body", "ground"}));
    // Nothing was placed on layer 3, so the ray passes all four circles and the result is empty.
    EXPECT_FALSE(physics().RaycastNearest({0.f, 0.f}, {1.f, 0.f}, 10.f, LayerMask::Of(3)).has_value());

    EXPECT_EQ(LayerMask::NameToLayer("HitZone"), 10);
    EXPECT_EQ(LayerMask::LayerToName(11), "Shield");
    EXPECT_FALSE(LayerMask::NameToLayer("Nowhere").has_value());
    // 31 is a valid bit of the mask but has no name; 40 lies outside a 32-bit mask. Both give an
    // empty result.
    EXPECT_FALSE(LayerMask::LayerToName(31).has_value());
    EXPECT_FALSE(LayerMask::LayerToName(40).has_value());
    // The capture has to exist before GetMask runs, or the warning would be missed. An unknown
    // name adds no bit, and the known names still count.
    platform::LogCapture capture;
    EXPECT_EQ(LayerMask::GetMask({"Head", "Nowhere"}).value, 1 << 8);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "Nowhere"));
}

TEST_F(Physics2DQuery, RaycastAllStopsAtTheTwentyNearest) {
    // Made from 25 down to 1, so a query that stopped after the first twenty colliders in enable
    // order would keep c25 to c6. Getting c1 to c20 means the cut comes after the nearest are
    // chosen.
    for (int i = 25; i >= 1; --i) {
        Circle("c" + std::to_string(i), {static_cast<float>(i), 0.f}, 0.25f);
    }
    const auto hits = physics().RaycastAll({0.f, 0.f}, {1.f, 0.f}, 100.f);
    ASSERT_EQ(hits.size(), Physics2D::kMaxRaycastHits);
    EXPECT_EQ(hits.front().gameObject()->name(), "c1");
    EXPECT_EQ(hits.back().gameObject()->name(), "c20");

    std::vector<platform::RaycastHit2D> buffer(Physics2D::kMaxRaycastHits);
    EXPECT_EQ(physics().RaycastNonAlloc({0.f, 0.f}, {1.f, 0.f}, buffer, 100.f), 20u);
    EXPECT_EQ(buffer[19].gameObject()->name(), "c20");
    // A buffer smaller than the limit sets the bound itself: three slots receive c1, c2 and c3,
    // and the return value is the number written.
    std::vector<platform::RaycastHit2D> small(3);
    EXPECT_EQ(physics().RaycastNonAlloc({0.f, 0.f}, {1.f, 0.f}, small, 100.f), 3u);
    EXPECT_EQ(small[2].gameObject()->name(), "c3");
}

TEST_F(Physics2DQuery, RayEdgeCases) {
    Circle("around origin", {0.f, 0.f}, 1.f);
    Box("ahead", {3.f, 0.f}, {1.f, 1.f});
    // Spans x -4 to -2, behind the origin, so it shows that a ray does not reach backwards.
    Circle("behind", {-3.f, 0.f}, 1.f);

    const auto hits = physics().RaycastAll({0.f, 0.f}, {1.f, 0.f}, 10.f);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"around origin", "ahead"}));
    EXPECT_EQ(hits[0].distance, 0.f) << "a ray that starts inside meets at its origin";
    EXPECT_TRUE(physics().RaycastAll({0.f, 0.f}, {0.f, 0.f}, 10.f).empty()) << "no direction";
    EXPECT_TRUE(physics().RaycastAll({0.f, 0.f}, {1.f, 0.f}, -1.f).empty()) << "negative length";
    EXPECT_EQ(physics().RaycastAll({0.f, 0.f}, {1.f, 0.f}).size(), 2u) << "unlimited by default";

    physics().queriesHitTriggers = false;
    // The earlier hit still points at the live collider, so the circle around the origin can be
    // turned into a trigger here. With queriesHitTriggers off, the ray passes it and meets the
    // box.
    hits[0].collider->isTrigger = true;
    EXPECT_EQ(Names(physics().RaycastAll({0.f, 0.f}, {1.f, 0.f}, 10.f)), (std::vector<std::string>{"ahead"}));
}

TEST_F(Physics2DQuery, CollidersFollowParentsOffsetsScaleAndRotation) {
    GameObject& enemy = GameObject::Create("enemy");
    enemy.transform().position({10.f, 0.f, 0.f});
    enemy.transform().localScale({2.f, 2.f, 1.f});
    GameObject& zone = GameObject::Create("zone", &enemy);
    zone.transform().localPosition({1.f, 0.f, 0.f});
    auto& box = zone.AddComponent<BoxCollider2D>();
    box.offset = {0.f, 1.f};
    box.size = {1.f, 1.f};
    // World centre (12, 2), size 2 × 2.
    EXPECT_TRUE(box.OverlapPoint({12.9f, 2.9f}));
    EXPECT_FALSE(box.OverlapPoint({13.1f, 2.f}));

    // Turned 45°: the box's corner now reaches further along x than its side did.
    enemy.transform().localScale({1.f, 1.f, 1.f});
    zone.transform().localPosition({0.f, 0.f, 0.f});
    box.offset = {};
    zone.transform().localEulerZ(45.f);
    // Half the diagonal of a unit box is 0.7071, so the corner reaches x 10.7071 and 10.69 is
    // inside. The next point would be inside the unturned box, but 0.45 + 0.45 = 0.9 exceeds
    // 0.7071.
    EXPECT_TRUE(box.OverlapPoint({10.69f, 0.f}));
    EXPECT_FALSE(box.OverlapPoint({10.45f, 0.45f}));
    const auto hit = physics().RaycastNearest({0.f, 0.f}, {1.f, 0.f}, 20.f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 10.f - 0.70711f, 1e-4f);

    zone.SetActive(false);
    EXPECT_FALSE(physics().RaycastNearest({0.f, 0.f}, {1.f, 0.f}, 20.f).has_value()) << "inactive objects";
    // Activated again before the collider is disabled, so that the last check depends on the
    // component's own switch alone.
    zone.SetActive(true);
    box.enabled(false);
    EXPECT_FALSE(physics().RaycastNearest({0.f, 0.f}, {1.f, 0.f}, 20.f).has_value()) << "disabled colliders";
}

TEST_F(Physics2DQuery, OverlapQueriesFindCollidersTouchingTheShape) {
    Circle("circle", {0.f, 0.f}, 1.f, 8);
    Box("box", {3.f, 0.f}, {2.f, 2.f}, 9);
    Circle("far", {10.f, 10.f}, 1.f, 8);

    struct Case {
        const char* what;
        std::vector<Collider2D*> found;
        std::vector<std::string> expected;
    };
    // The queries run while this list is built, before the loop. The box spans x 2 to 4, so (2, 1)
    // is its corner, and edges count as touching. The last case needs its turn: it becomes 2 wide
    // and 0.1 high, and its corner (0.5, -0.85) is 0.986 from the origin, just inside the circle.
    // Unturned, it would span x 1.45 to 1.55 and touch neither.
    const std::vector<Case> cases = {
        {"point in circle", physics().OverlapPointAll({0.5f, 0.5f}), {"circle"}},
        {"point on box edge", physics().OverlapPointAll({2.f, 1.f}), {"box"}},
        {"point in neither", physics().OverlapPointAll({1.5f, 0.f}), {}},
        {"circle over both", physics().OverlapCircleAll({1.5f, 0.f}, 0.6f), {"circle", "box"}},
        {"circle under mask", physics().OverlapCircleAll({1.5f, 0.f}, 0.6f, LayerMask::Of(9)), {"box"}},
        {"box over both", physics().OverlapBoxAll({1.5f, 0.f}, {1.2f, 0.2f}, 0.f), {"circle", "box"}},
        {"thin box between", physics().OverlapBoxAll({1.5f, 0.9f}, {0.4f, 0.1f}, 0.f), {}},
        {"same box turned", physics().OverlapBoxAll({1.5f, 0.9f}, {0.4f, 0.1f}, 90.f), {}},
        {"long box turned", physics().OverlapBoxAll({1.5f, -0.9f}, {0.1f, 2.f}, 90.f), {"circle", "box"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(c.found), c.expected) << c.what;
    }
    Collider2D* first = physics().OverlapCircle({1.5f, 0.f}, 0.6f);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "circle");
    EXPECT_EQ(physics().OverlapPoint({1.5f, 0.f}), nullptr);
    // The area lies within the "far" circle, but that is on layer 8 and the mask admits layer 9,
    // so the result is null.
    EXPECT_EQ(physics().OverlapBox({10.f, 10.f}, {1.f, 1.f}, 0.f, LayerMask::Of(9)), nullptr);
}

TEST_F(Physics2DQuery, CollidersRemovedTogetherLeaveTheOthersInEnableOrder) {
    // Eight circles on one spot, so every query ties and gives them in enable order.
    std::vector<CircleCollider2D*> circles;
    for (int i = 0; i < 8; ++i) {
        circles.push_back(&Circle("c" + std::to_string(i), {0.f, 0.f}, 1.f));
    }
    circles[0]->enabled(false);
    circles[3]->enabled(false);
    platform::Object::Destroy(circles[4]->gameObject());
    circles[7]->gameObject().SetActive(false);
    // Destroy takes effect at the end of a frame, so the step is needed before c4 is gone.
    // circles[4] must not be used after it.
    engine().Step();
    // Enabling again puts c3 at the end of the order, behind c6, instead of back in its old place.
    circles[3]->enabled(true);
    Circle("late", {0.f, 0.f}, 1.f);

    const std::vector<std::string> expected = {"c1", "c2", "c5", "c6", "c3", "late"};
    EXPECT_EQ(Names(physics().OverlapPointAll({0.f, 0.f})), expected);
    // All circles are met at distance 4, so this also checks that sorting by distance keeps tied
    // hits in enable order.
    EXPECT_EQ(Names(physics().RaycastAll({-5.f, 0.f}, {1.f, 0.f}, 10.f)), expected);
    EXPECT_EQ(physics().OverlapPoint({0.f, 0.f})->gameObject().name(), "c1");
    EXPECT_EQ(Names(physics().colliders()), expected);
    // No step follows, so the next query has to notice the removal at once and move on to c2.
    circles[1]->enabled(false);
    EXPECT_EQ(physics().RaycastNearest({-5.f, 0.f}, {1.f, 0.f}, 10.f)->gameObject()->name(), "c2");
}

}  // namespace
