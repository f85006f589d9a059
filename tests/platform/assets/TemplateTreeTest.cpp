#include "platform/assets/TemplateTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/AssetRecords.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::Json;
using platform::TemplateNode;

struct Label : platform::Behaviour {
    std::string text;
    std::string seenInAwake;
    void Awake() override { seenInAwake = text; }
};

class TemplateTrees : public campz::test::EngineFixture {
protected:
    void SetUp() override {
        engine().componentTypes().Register("Label", [](GameObject& object, const Json& fields) {
            object.AddComponent<Label>().text = fields.at("text").get<std::string>();
        });
    }

    static Json Parse(const std::string& text) { return *platform::JsonParse(text); }
};

constexpr const char* kButton = R"({"name": "Button", "position": [1, 2], "rotation": 30, "scale": [2, 2, 1],
  "components": [{"type": "Label", "fields": {"text": "Go"}}],
  "children": [{"name": "Icon", "active": false, "position": [0, 1, 5]}, {}]})";

TEST_F(TemplateTrees, ATreeBuildsItsObjectsComponentsAndPlacementsBeforeTheyWake) {
    std::string error;
    const std::optional<TemplateNode> tree = TemplateNode::Read(Parse(kButton), error);
    ASSERT_TRUE(tree) << error;
    EXPECT_EQ(tree->UnknownComponentType(engine().componentTypes()), std::nullopt);

    std::shared_ptr<const platform::Asset> asset =
        platform::ReadAssetRecord(platform::AssetKind::Template, "UI/Button", kButton, error);
    ASSERT_TRUE(asset) << error;
    GameObject* copy = platform::Object::Instantiate(static_cast<const platform::ObjectTemplate&>(*asset));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Button(Clone)");
    EXPECT_EQ(copy->transform().localPosition(), (platform::Vector3{1.f, 2.f, 0.f}));
    EXPECT_FLOAT_EQ(copy->transform().localEulerZ(), 30.f);
    EXPECT_EQ(copy->transform().localScale(), (platform::Vector3{2.f, 2.f, 1.f}));
    ASSERT_NE(copy->GetComponent<Label>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Label>()->seenInAwake, "Go");
    ASSERT_EQ(copy->childCount(), 2u);
    EXPECT_EQ(copy->GetChild(0).name(), "Icon");
    EXPECT_FALSE(copy->GetChild(0).activeSelf());
    EXPECT_EQ(copy->GetChild(0).transform().localPosition(), (platform::Vector3{0.f, 1.f, 5.f}));
    EXPECT_EQ(copy->GetChild(1).name(), "GameObject");

    // A scene is its roots, built into the scene that loads.
    const std::optional<platform::SceneTree> scene = platform::SceneTree::Read(
        Parse(R"({"roots": [{"name": "Canvas"}, )" + std::string(kButton) + "]}"), error);
    ASSERT_TRUE(scene) << error;
    const auto load = engine().LoadSceneAsync(
        "Menu", [&scene, this](platform::Scene&) { scene->Build(engine().componentTypes()); },
        platform::LoadSceneMode::Additive);
    engine().RunFrames(2);
    ASSERT_TRUE(load->scene.IsValid());
    const std::vector<GameObject*> roots = load->scene.get()->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "Canvas");
    EXPECT_EQ(roots[1]->GetComponent<Label>()->seenInAwake, "Go");
}

TEST_F(TemplateTrees, WhatIsNotATreeIsRefusedWithItsReason) {
    const std::string deep = [] {
        std::string text;
        for (std::size_t i = 0; i <= TemplateNode::kMaxDepth; ++i) {
            text += R"({"children": [)";
        }
        text += "{}";
        for (std::size_t i = 0; i <= TemplateNode::kMaxDepth; ++i) {
            text += "]}";
        }
        return text;
    }();
    struct Case {
        std::string json;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"[]", "a node is not an object"},
        {R"({"name": "a", "position": [1]})", "node \"a\" does not read"},
        {R"({"name": "a", "scale": [1, 2, 3, 4]})", "node \"a\" does not read"},
        {R"({"name": 7})", "does not read"},
        {R"({"name": "a", "components": {}})", "the components of \"a\" are not a list"},
        {R"({"name": "a", "components": [{"fields": {}}]})", "a component of \"a\" does not read"},
        {R"({"name": "a", "components": [{"type": "Label", "fields": 3}]})",
         "a component of \"a\" does not read"},
        {R"({"name": "a", "children": [3]})", "a node is not an object"},
        {deep, "deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(TemplateNode::Read(Parse(c.json), error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << ": " << error;
    }

    // A type nobody registered is found before any copy is made, and a copy made anyway fails whole.
    std::string error;
    const std::string unknown = R"({"children": [{"components": [{"type": "Turret"}]}]})";
    EXPECT_EQ(TemplateNode::Read(Parse(unknown), error)->UnknownComponentType(engine().componentTypes()),
              "Turret");
    EXPECT_FALSE(platform::ReadAssetRecord(platform::AssetKind::Template, "T", unknown, error,
                                           &engine().componentTypes()));
    EXPECT_EQ(error, "no component type \"Turret\" is registered");
    const std::shared_ptr<const platform::Asset> lenient =
        platform::ReadAssetRecord(platform::AssetKind::Template, "T", unknown, error);
    ASSERT_TRUE(lenient);
    const platform::LogCapture log;
    EXPECT_EQ(platform::Object::Instantiate(static_cast<const platform::ObjectTemplate&>(*lenient)), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no component type \"Turret\" is registered"));
}

}  // namespace
