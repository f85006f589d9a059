/*
 * Adds the tutorial links to the battle and result scenes by registering, under the same names,
 * builders that run the previous builder and then a link builder. Register has to run after those
 * scenes are registered, and once, since a second run would wrap the wrapper and build two links.
 * A link builder starts an inactive object with canvas and blocker, looks up the elements to point
 * at, and adds the hand last before it activates the object.
 */
#include "title_lobby/tutorial/TutorialSceneLinks.h"

#include <string>
#include <string_view>

#include "battle/game/CtrGame.h"
#include "battle/hud/ChangeBullet.h"
#include "battle/result/PanelSearchVictory.h"
#include "battle/result/ResultScenes.h"
#include "battle/scenes/BattleScenes.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRegistry.h"
#include "title_lobby/tutorial/PlayTutorialLink.h"
#include "title_lobby/tutorial/ResultTutorialLink.h"
#include "title_lobby/tutorial/TutorialLayout.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;

void Wrap(platform::SceneRegistry& scenes, std::string_view name, void (*link)(platform::Scene&)) {
    const std::optional<int> index = scenes.IndexOf(name);
    const platform::SceneRegistry::Builder* built = index ? scenes.BuilderAt(*index) : nullptr;
    if (built == nullptr) {
        return;
    }
    // The previous builder is copied into the lambda, because the new entry takes over its name in
    // the registry. It runs first: the link builder searches the scene for elements that must
    // already exist.
    scenes.Register(std::string(name), [battle = *built, link](platform::Scene& scene) {
        battle(scene);
        link(scene);
    });
}

// The first component of the type among the scene's objects, inactive ones too.
template <class T>
T* InScene(const platform::Scene& scene) {
    for (const platform::GameObject* root : scene.GetRootGameObjects()) {
        if (T* found = root->GetComponentInChildren<T>(true)) {
            return found;
        }
    }
    return nullptr;
}

// The fallback keeps the anchor reference filled even when the element is missing; the hand then
// points at a place on the canvas.
platform::GameObject& AnchorAt(const char* name, platform::GameObject* under,
                               platform::GameObject& fallback) {
    return TutorialLayout::Anchor(name, under != nullptr ? *under : fallback);
}

// The link's object, inactive until it is wired, with its canvas in front of the scene's and its blocker.
template <class Link>
Link& StartLink(const char* name) {
    platform::GameObject& object = platform::GameObject::Create(name);
    object.SetActive(false);
    Link& link = object.AddComponent<Link>();
    platform::GameObject& canvas =
        TutorialLayout::Canvas("Canvas_Tutorial", TutorialLayout::kScreenSortingOrder);
    link.objCanvas = canvas;
    link.objBlock = TutorialLayout::Blocker("objBlock", canvas);
    return link;
}

// The hand goes in front of everything else on the canvas; then the link wakes and becomes Instance.
template <class Link>
void FinishLink(Link& link) {
    // Dereferences objCanvas without a check, so the link must come from StartLink.
    link.tutotialHand = TutorialLayout::Hand(*link.objCanvas);
    link.gameObject().SetActive(true);
}

}  // namespace

void TutorialSceneLinks::Register(platform::Engine& engine) {
    Wrap(engine.sceneRegistry(), BattleScenes::kSearchScene, &BuildPlayLink);
    Wrap(engine.sceneRegistry(), ResultScenes::kResultScene, &BuildResultLink);
}

void TutorialSceneLinks::BuildPlayLink(platform::Scene& scene) {
    PlayTutorialLink& link = StartLink<PlayTutorialLink>("Play_ResourceDataLink");
    platform::GameObject& canvas = *link.objCanvas;
    // Created after the blocker on the same canvas, so it lies in front and can be pressed while
    // the blocker covers the rest. The hand, added by FinishLink, lies in front of both.
    platform::Button& replay = L::Button("btnReplay", canvas, {300.f, 110.f}, {0.f, -200.f}, "다시하기");
    L::Bind(replay, link, &PlayTutorialLink::ClickReplay);
    replay.gameObject().SetActive(false);
    link.objButtonReplay = replay.gameObject();
    link.posHand_Replay = TutorialLayout::Anchor("posHand_Replay", replay.gameObject());
    ChangeBullet* bullets = InScene<ChangeBullet>(scene);
    link.posHand_Bullet =
        AnchorAt("posHand_Bullet", bullets != nullptr ? &bullets->gameObject() : nullptr, canvas);
    FinishLink(link);
}

void TutorialSceneLinks::BuildResultLink(platform::Scene& scene) {
    ResultTutorialLink& link = StartLink<ResultTutorialLink>("Result_ResourceDataLink");
    const PanelSearchVictory* victory = InScene<PanelSearchVictory>(scene);
    // A missing panel and an empty button reference end the same way, with the anchor on the
    // tutorial canvas.
    link.posHand_Step06 = AnchorAt(
        "posHand_Step06", victory != nullptr ? victory->objButtonHome.get() : nullptr, *link.objCanvas);
    FinishLink(link);
}
