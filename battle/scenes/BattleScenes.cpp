/*
 * Registers the two battle scenes with the engine and builds their object trees in code. Both
 * scenes run the same Build, told apart by its arcade flag. Build creates the controller first,
 * because the HUD, pause panel and survivor steps take it as an argument, and the HUD steps store
 * what they create in its fields. Clicks travel back through listeners that hold a Ref to their
 * target and do nothing once it is gone.
 */
#include "battle/scenes/BattleScenes.h"

#include <array>
#include <string>
#include <utility>

#include "battle/content/DropItemContent.h"
#include "battle/content/EffectClipContent.h"
#include "battle/content/EnermyContent.h"
#include "battle/enemy/MgrEnermy.h"
#include "battle/game/CountDown.h"
#include "battle/game/CtrActionNext.h"
#include "battle/game/CtrGame.h"
#include "battle/game/PanelPause.h"
#include "battle/hud/ChangeBullet.h"
#include "battle/map/CtrMap.h"
#include "battle/pool/PoolingSystem.h"
#include "battle/popups/PopupWarningArcade.h"
#include "battle/result/ResultScenes.h"
#include "battle/scenes/BattlefieldContent.h"
#include "battle/scenes/SurvivorContent.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace {

// The HUD sets, element 2 being the bomb button in both.
constexpr std::array<const char*, 3> kNormalHud = {"Button_Fire", "Button_ToSpecial", "Button_Bomb"};
constexpr std::array<const char*, 3> kSpecialHud = {"Button_FireSpecial", "Button_ToNormal",
                                                    "Button_BombSpecial"};
// The element of each set that switches the bullets.
constexpr std::size_t kSwitchButton = 1;
constexpr int32_t kHudSortingOrder = 10;
// The pause panel and each of its buttons.
constexpr platform::Vector2 kPauseSize{800.f, 400.f};
constexpr platform::Vector2 kPauseButton{200.f, 80.f};

using GameCall = void (CtrGame::*)();

// A button under the parent that calls the controller while it lives.
platform::GameObject& MakeButton(const char* name, platform::GameObject& parent, CtrGame& game,
                                 GameCall call) {
    // The listener outlives this call, so it keeps a Ref and the member pointer by value;
    // capturing the game reference itself would dangle if the controller were destroyed before the
    // button.
    platform::GameObject& object = platform::GameObject::Create(name, &parent);
    object.AddComponent<platform::Image>();
    platform::Button& button = object.AddComponent<platform::Button>();
    button.onClick.AddListener([owner = platform::Ref<CtrGame>(game), call] {
        if (CtrGame* live = owner.get()) {
            (live->*call)();
        }
    });
    return object;
}

// Only the object is made here; a caller that needs components adds them to the already inactive
// object, as the fade image does.
platform::GameObject& MakeInactive(const char* name, platform::GameObject& parent) {
    platform::GameObject& object = platform::GameObject::Create(name, &parent);
    object.SetActive(false);
    return object;
}

// Appends the elements in the order of the names, so an index into the set matches the index into
// the name array. The set is not cleared first: a second call on the same set would leave six
// entries. Every element starts hidden.
void BuildHudSet(const std::array<const char*, 3>& names, platform::GameObject& canvas, CtrGame& game,
                 std::vector<platform::Ref<platform::GameObject>>& set) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Only the switch element gets an image and a click listener here, and both sets use the
        // same ClickChangeUI; the other elements are created as bare objects.
        platform::GameObject& element = i == kSwitchButton
                                            ? MakeButton(names[i], canvas, game, &CtrGame::ClickChangeUI)
                                            : platform::GameObject::Create(names[i], &canvas);
        element.SetActive(false);
        set.emplace_back(element);
    }
}

// Builds the hidden pause panel and hands it to the controller as objPause. The helper lambda
// refers to the local panel object and is used only within this function, while each click
// listener copies the owner Ref and can therefore stay behind.
void BuildPausePanel(platform::GameObject& canvas, CtrGame& game) {
    platform::GameObject& pause = platform::UiBuilder::Child("Panel_Pause", canvas, kPauseSize);
    pause.SetActive(false);
    PanelPause& panel = pause.AddComponent<PanelPause>();
    // The two buttons side by side, so that a tap reaches each.
    auto bind = [&pause, owner = platform::Ref<PanelPause>(panel)](const char* name,
                                                                   void (PanelPause::*call)(), float x) {
        platform::GameObject& object = platform::UiBuilder::Child(name, pause, kPauseButton, {x, 0.f});
        object.AddComponent<platform::Image>();
        object.AddComponent<platform::Button>().onClick.AddListener([owner, call] {
            if (PanelPause* live = owner.get()) {
                (live->*call)();
            }
        });
        // The returned Ref lets the panel keep its home button; the one for the resume button is
        // dropped.
        return platform::Ref<platform::GameObject>(object);
    };
    // The offsets are one button width each way, so the centres are 400 apart and, with buttons
    // 200 wide, a gap of 200 stays between them.
    bind("Button_Resume", &PanelPause::ClickResume, -kPauseButton.x);
    panel.objHome = bind("Button_Home", &PanelPause::ClickHome, kPauseButton.x);
    game.objPause = pause;
}

// Creates the battle canvas under the controller's object and fills the controller's HUD fields.
// Whatever starts inactive here stays hidden until other code switches it on.
void BuildHud(platform::GameObject& root, CtrGame& game) {
    platform::GameObject& canvas = platform::GameObject::Create("Canvas_Battle", &root);
    canvas.AddComponent<platform::Canvas>().sortingOrder(kHudSortingOrder);
    BuildHudSet(kNormalHud, canvas, game, game.objNormalUI);
    BuildHudSet(kSpecialHud, canvas, game, game.objSpecialUI);
    platform::GameObject& reload = platform::GameObject::Create("Button_Reload", &canvas);
    reload.SetActive(false);
    game.objButtonRelaod = reload;
    MakeButton("Button_Pause", canvas, game, &CtrGame::ClickPause);

    platform::GameObject& countdown = platform::GameObject::Create("CountDown", &canvas);
    CountDown& timer = countdown.AddComponent<CountDown>();
    // The text sits on the same object as the timer, and the timer is given it directly instead of
    // having to look it up.
    timer.textTime = countdown.AddComponent<platform::Text>();
    game.timer = timer;
    game._ChangeBullet = platform::GameObject::Create("ChangeBullet", &canvas).AddComponent<ChangeBullet>();

    game.popupVictory = MakeInactive("PopupVictory", canvas);
    game.popupVictoryStage = MakeInactive("PopupVictoryStage", canvas);
    game.objPanel = platform::GameObject::Create("Panel", &canvas);
    BuildPausePanel(canvas, game);
    platform::GameObject& fade = MakeInactive("Img_FadeInOut", canvas);
    platform::Image& black = fade.AddComponent<platform::Image>();
    // Alpha starts at zero, so activating the object alone shows nothing; the fade appears only as
    // the alpha is raised.
    black.color(platform::Color(0.f, 0.f, 0.f, 0.f));
    game.imgFadeInOut = black;
}

// Template builder for the arcade guide: it receives the template's root, puts the popup on it and
// adds a close button as a child.
void BuildArcadeGuide(platform::GameObject& root) {
    PopupWarningArcade& popup = root.AddComponent<PopupWarningArcade>();
    platform::GameObject& close = platform::GameObject::Create("Button_Close", &root);
    close.AddComponent<platform::Image>();
    close.AddComponent<platform::Button>().onClick.AddListener(
        [owner = platform::Ref<PopupWarningArcade>(popup)] {
            if (PopupWarningArcade* live = owner.get()) {
                live->ClickClose();
            }
        });
}

}  // namespace

void BattleScenes::Register(platform::Engine& engine) {
    RegisterTemplates(engine.templates());
    // Only the builder is stored under the scene's name here; the flag it passes on is the sole
    // difference between the two registrations.
    engine.sceneRegistry().Register(std::string(kSearchScene),
                                    [](platform::Scene& scene) { Build(scene, false); });
    engine.sceneRegistry().Register(std::string(kArcadeScene),
                                    [](platform::Scene& scene) { Build(scene, true); });
}

void BattleScenes::RegisterTemplates(platform::TemplateRegistry& templates) {
    templates.RegisterMissing(CtrGame::kArcadeGuide, &BuildArcadeGuide);
    // The time-out panel and its network warning.
    ResultScenes::RegisterTemplates(templates);
    // Covers a map piece path for each row of the map table, the same paths that BuildMap lists in
    // the map controller.
    BattlefieldContent::RegisterTemplates(templates);
    EnermyContent::RegisterTemplates(templates);
    DropItemContent::RegisterTemplates(templates);
    SurvivorContent::RegisterTemplates(templates);
}

// The scene argument is unused: the top-level objects are created without a parent, and the rest
// hang below them.
void BattleScenes::Build(platform::Scene& /*scene*/, bool arcade) {
    EffectClipContent::RegisterAnimations();
    platform::GameObject& root = platform::GameObject::Create("CtrGame");
    CtrGame& game = root.AddComponent<CtrGame>();
    BuildHud(root, game);
    platform::GameObject& action = platform::GameObject::Create("CtrActionNext", &root);
    // The right side of an assignment is evaluated first, so the audio source is added to the
    // object before CtrActionNext.
    action.AddComponent<CtrActionNext>().audio = action.AddComponent<platform::AudioSource>();

    platform::GameObject& map = platform::GameObject::Create("CtrMap");
    // BuildMap fills the new CtrMap with its piece templates, fog fences and next-wave gate, and
    // for the arcade scene also creates the map piece itself.
    BattlefieldContent::BuildMap(map, map.AddComponent<CtrMap>(), arcade);
    PoolingSystem& pool = platform::GameObject::Create("PoolingSystem").AddComponent<PoolingSystem>();
    // The enemy entries go into the pool's list first and the survivor's after them; each
    // reference is moved, not copied.
    for (platform::TemplateRef& text : EnermyContent::PooledTemplates()) {
        pool.poolingItems.push_back({std::move(text), 0});
    }
    for (platform::TemplateRef& item : SurvivorContent::PoolTemplates()) {
        pool.poolingItems.push_back({std::move(item), 0});
    }
    // The camera rig has to exist before the survivor, whose builder takes it as an argument.
    platform::GameObject& cameraRig = SurvivorContent::BuildCameraRig();
    SurvivorContent::BuildSurvivor(root, game, arcade, cameraRig);
    platform::GameObject& enemies = platform::GameObject::Create("MgrEnermy");
    MgrEnermy& enemyManager = enemies.AddComponent<MgrEnermy>();
    enemyManager.templateEnermys = EnermyContent::EnermyTemplates();
    BattlefieldContent::BuildEnemyManager(enemies, enemyManager);
    // BuildEnemyManager sets objRain to its hidden rain layer, so this must come after that call;
    // with no layer set, the rain is skipped.
    if (platform::GameObject* rain = enemyManager.objRain.get()) {
        SurvivorContent::BuildRain(*rain);
    }
}
