/*
 * Builds the survivor, its HUD, the banners, the camera rig and the weapon's effect templates in
 * code, by creating named objects, adding components and storing references to them in the
 * controllers' fields. BuildSurvivor runs the sequence: the roll clip first, then the survivor's
 * components and body, then the HUD, the bullet switch, the banners and the camera target. It
 * fills in objects that CtrGame already refers to, so those references must be set before the
 * call. BuildCameraRig comes earlier still, because its rig is an argument of BuildSurvivor.
 * Templates take a separate path: RegisterTemplates ties effect paths to builder functions, and
 * PoolTemplates lists the paths to pool.
 */
#include "battle/scenes/SurvivorContent.h"

#include <string>

#include "battle/camera/CtrRain.h"
#include "battle/camera/ShakeCamera.h"
#include "battle/camera/SmoothFollowCamera2D.h"
#include "battle/effects/CtrBulletTrailEffect.h"
#include "battle/effects/CtrEffect.h"
#include "battle/effects/CtrEffectAnimation.h"
#include "battle/effects/CtrEffect_Floor.h"
#include "battle/effects/CtrSound.h"
#include "battle/game/CtrGame.h"
#include "battle/hud/ChangeBullet.h"
#include "battle/hud/FireControl.h"
#include "battle/hud/UIVelkrastCounter.h"
#include "battle/hud/ViewPlayer.h"
#include "battle/hud/ViewPlayer_Arcade.h"
#include "battle/player/BombDmgZone.h"
#include "battle/player/BombObject.h"
#include "battle/player/CtrPlayer.h"
#include "battle/player/CtrPlayerAnim.h"
#include "battle/player/CtrPlayerAttack.h"
#include "battle/player/StayInWalkableArea.h"
#include "battle/player/WeaponCasts.h"
#include "battle/popups/PopupVictory.h"
#include "battle/popups/PopupVictoryStage.h"
#include "game_state/resources/ResourcePool.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationContent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Joystick.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kCameraZ = -10.f;
// Half extents around the origin: the rig's limits become x from -6 to 6 and y from -1.5 to 1.5.
constexpr float kFollowHalfWidth = 6.f;
constexpr float kFollowHalfHeight = 1.5f;
constexpr float kSurvivorRadius = 0.3f;
// On the ground, where the stage waves set the survivor down too.
constexpr platform::Vector3 kSurvivorStart{0.f, -2.f, -2.f};
constexpr int kGaugeBars = 4;
constexpr int kRainSortingOrder = 0;
constexpr float kClickSeconds = 0.2f;
constexpr float kReloadSoundSeconds = 0.8f;
constexpr float kBloodSeconds = 0.5f;

// RegisterTemplates and PoolTemplates both form their keys here. A path put together differently
// in one of them would name a template the other doesn't know.
std::string EffectPath(std::string_view name) {
    return std::string(ResourcePool::kEffectPrefix) + std::string(name);
}

// The template's own name doubles as the clip name, so each entry of kShotSounds yields a template
// that plays the clip called the same.
void BuildShotSound(platform::GameObject& root, const char* name) {
    root.AddComponent<platform::AudioSource>().clip(
        platform::AudioClip{name, SurvivorContent::kShotSoundSeconds});
    root.AddComponent<CtrSound>();
}

// The sprite sits on a child of its own, which BombObject holds as transformImage. The picture can
// therefore be moved or turned without shifting the collider on the root.
void BuildBomb(platform::GameObject& root) {
    platform::CircleCollider2D& body = root.AddComponent<platform::CircleCollider2D>();
    body.radius = SurvivorContent::kBombRadius;
    body.isTrigger = true;
    BombObject& bomb = root.AddComponent<BombObject>();
    platform::GameObject& image = platform::GameObject::Create("Image", &root);
    image.AddComponent<platform::SpriteRenderer>();
    bomb.transformImage = image;
}

// The blast's area has a radius of 1.5, ten times the 0.15 of the bomb itself. CtrEffect gets the
// one-second duration, while BombDmgZone shares the root with the trigger circle.
void BuildBlast(platform::GameObject& root) {
    root.AddComponent<CtrEffect>().fDuration = SurvivorContent::kBlastSeconds;
    platform::CircleCollider2D& area = root.AddComponent<platform::CircleCollider2D>();
    area.radius = SurvivorContent::kBlastRadius;
    area.isTrigger = true;
    root.AddComponent<BombDmgZone>();
}

// Every child in these builders is made through this function. The position is relative to the
// parent, and leaving it out places the child at the parent's origin.
platform::GameObject& Child(const char* name, platform::GameObject& parent, platform::Vector3 local = {}) {
    platform::GameObject& child = platform::GameObject::Create(name, &parent);
    child.transform().localPosition(local);
    return child;
}

// A skeletal-animation effect: the shield's spark, the legend banner.
void BuildAnimatedEffect(platform::GameObject& root, const char* skeleton) {
    // The skeleton's data name is the template's name too, as both callers pass the same constant
    // for the path and for this argument.
    root.AddComponent<platform::SkeletonAnimation>().skeletonDataName = skeleton;
    root.AddComponent<CtrEffectAnimation>();
}

// A blood splash with its part on the floor under the hit.
void BuildBlood(platform::GameObject& root) {
    platform::ParticleSystem& particles = root.AddComponent<platform::ParticleSystem>();
    particles.duration = kBloodSeconds;
    CtrEffect_Floor& effect = root.AddComponent<CtrEffect_Floor>();
    // Only the root's own particle system goes into arrayParticle. The floor's system is reached
    // through tfFloor instead, so a change to one list or reference doesn't cover both parts.
    effect.arrayParticle = {particles};
    platform::GameObject& floor = Child("Floor", root);
    floor.AddComponent<platform::ParticleSystem>().duration = kBloodSeconds;
    effect.tfFloor = floor;
}

platform::Ref<platform::Text> Label(const char* name, platform::GameObject& parent) {
    return Child(name, parent).AddComponent<platform::Text>();
}

// The object is already switched off when it is returned, so callers add its components and
// children while it is inactive. Whoever holds the reference has to activate it before it shows.
platform::GameObject& Inactive(const char* name, platform::GameObject& parent) {
    platform::GameObject& object = Child(name, parent);
    object.SetActive(false);
    return object;
}

// The roll's clip ends with the event that ends the roll; registered once per engine.
void RegisterAnimations() {
    platform::AnimationContent& content = platform::Engine::Current().System<platform::AnimationContent>();
    // Without this check, building a second survivor in the same engine would register the clip
    // again and add a second RollEnd event. A clip that is already there is left untouched, so it
    // has to bring its own RollEnd event.
    if (!content.Find("Roll", SurvivorContent::kLowerBody)) {
        content.Register("Roll", SurvivorContent::kRollSeconds, SurvivorContent::kLowerBody);
        // The event time equals the clip length, 0.4 s, so the event falls on the clip's last
        // moment. Changing kRollSeconds moves both together.
        content.AddEvent("Roll", "RollEnd", SurvivorContent::kRollSeconds, SurvivorContent::kLowerBody);
    }
}

// The order of creation fixes the child indexes: the bar is 0, the spotlight 1 and the sounds 2.
// Insert new children of the root after the sounds, or those indexes shift. The player and attack
// components must exist already, since this fills in their references.
void BuildBody(platform::GameObject& root, CtrPlayer& player, CtrPlayerAttack& attack) {
    // Child 0: the reload bar with its fill and label; child 2: the weapon's two sounds.
    platform::GameObject& bar = Inactive("Bar_Reloading", root);
    bar.transform().localPosition({0.f, 1.6f, 0.f});
    Child("Fill", bar).AddComponent<platform::SpriteRenderer>();
    Child("Text_Reloading", bar).AddComponent<platform::Text>();
    bar.AddComponent<platform::SpriteRenderer>();

    platform::GameObject& light = Child("SpotLight", root, {0.4f, 0.7f, 0.f});
    light.AddComponent<platform::SpriteRenderer>();
    light.transform().localScale({0.7f, 1.f, 1.f});
    player.tfSpotLight = light;

    SurvivorContent::BuildWeaponSounds(root);

    platform::SkeletonAnimation& lower =
        SurvivorContent::BuildSkeleton("Skeleton_Lower", SurvivorContent::kLowerBody, root, {});
    // BuildSkeleton adds an Animator to every skeleton, so the lookup can be dereferenced without
    // a check. The clip name matches the one RegisterAnimations registers for the lower body.
    lower.gameObject().GetComponent<platform::Animator>()->BindTrigger("Roll", "Roll");
    CtrPlayerAnim& steps = lower.gameObject().AddComponent<CtrPlayerAnim>();
    steps._CtrPlayer = player;
    steps.audio = lower.gameObject().AddComponent<platform::AudioSource>();
    // The lower body stands at the root's origin, while the upper one starts at the player's
    // rightPosition.
    platform::SkeletonAnimation& upper = SurvivorContent::BuildSkeleton(
        "Skeleton_Upper", SurvivorContent::kUpperBody, root, player.rightPosition);
    player.skeletonLower = lower;
    player.skeletonUpper = upper;

    // The muzzle is a child of the upper skeleton, so it follows that body's movement and scale,
    // and the shot effects and the scope under it do too.
    platform::GameObject& muzzle = Child("PosFire", upper.gameObject(), {0.7f, 0.9f, 0.f});
    attack.posFire = muzzle;
    // The position in objShotEffects is the weapon type: ShotEffect_2 lands at index 2. All start
    // inactive.
    for (int type = 0; type < CtrPlayerAttack::kWeaponTypes; ++type) {
        attack.objShotEffects.emplace_back(Inactive(("ShotEffect_" + std::to_string(type)).c_str(), muzzle));
    }
    // Weapon type 0 is the starting effect. front() needs a non-empty list, so kWeaponTypes must
    // be at least 1.
    attack.objShotEffect = attack.objShotEffects.front();
    // The scope's pointer lies along the shot, from the muzzle to the range.
    platform::GameObject& scope = Inactive("Scope", muzzle);
    // The pointer itself is left active but stays hidden as long as its parent, the scope, is
    // switched off.
    platform::GameObject& laser = Child("LaserPoint", scope);
    laser.AddComponent<platform::SpriteRenderer>();
    attack.objLaserPoint = laser;
    // The mask joins the head, body and shield layers and no others. An enemy part on a new layer
    // has to be added here before casts using this mask can meet it.
    attack.layerMask = platform::LayerMask::Of(WeaponCasts::kLayerHead) |
                       platform::LayerMask::Of(WeaponCasts::kLayerBody) |
                       platform::LayerMask::Of(WeaponCasts::kLayerShield);
}

void BuildLives(platform::GameObject& canvas, ViewPlayer& view) {
    platform::GameObject& group = Child("PlayerLife", canvas);
    view.objPlayerLife = group;
    platform::GameObject& total = Child("Lifes_Total", group);
    platform::GameObject& left = Child("Lifes_Left", group);
    platform::GameObject& hud = Child("Lifes", canvas);
    // Each pass makes one icon of the same name in all three groups, so index i means the same
    // life in every list. Icons stand 0.4 apart: with 12 of them, Life_0 is at x = 0 and Life_11
    // at 4.4.
    for (int i = 0; i < SurvivorContent::kLifeIcons; ++i) {
        const std::string name = "Life_" + std::to_string(i);
        for (auto [parent, set] :
             {std::pair{&total, &view.objLifes_PlayerTotal}, std::pair{&left, &view.objLifes_Player},
              std::pair{&hud, &view.objLifes}}) {
            platform::GameObject& icon =
                Child(name.c_str(), *parent, {0.4f * static_cast<float>(i), 0.f, 0.f});
            icon.AddComponent<platform::Image>();
            set->emplace_back(icon);
        }
    }
}

void BuildMagazine(platform::GameObject& canvas, ViewPlayer& view) {
    platform::GameObject& magazine = Child("Magazine", canvas);
    view.textMagazine = Label("Text_Magazine", magazine);
    // Bars are appended in order, so Gauge_0 to Gauge_3 match indexes 0 to 3 of objMagazineGauges.
    for (int i = 0; i < kGaugeBars; ++i) {
        platform::GameObject& bar = Child(("Gauge_" + std::to_string(i)).c_str(), magazine);
        bar.AddComponent<platform::Image>();
        view.objMagazineGauges.emplace_back(bar);
    }
    view.textBullet01 = Label("Text_Bullet01", canvas);
    platform::GameObject& flash = Inactive("Img_Dmg", canvas);
    platform::Image& image = flash.AddComponent<platform::Image>();
    // The flash shares the canvas with the controls, so it must not count as a target for touches.
    image.raycastTarget(false);
    // Red with zero alpha: the flash object is inactive at first and would still be invisible if
    // activated, until its alpha is raised.
    image.color(platform::Color(1.f, 0.f, 0.f, 0.f));
    view.imgDmg = image;
}

template <class Call>
void Bind(platform::GameObject& object, Call call) {
    if (object.GetComponent<platform::Image>() == nullptr) {
        object.AddComponent<platform::Image>();
    }
    platform::Button* button = object.GetComponent<platform::Button>();
    if (button == nullptr) {
        button = &object.AddComponent<platform::Button>();
    }
    // The survivor is looked up at the click rather than captured, so the button holds no pointer
    // to a player that may be gone. A click while there is no instance does nothing.
    button->onClick.AddListener([call] {
        if (CtrPlayer* player = CtrPlayer::Instance()) {
            call(*player);
        }
    });
}

void BuildControls(platform::GameObject& canvas, CtrGame& game) {
    Child(CtrPlayer::kJoystickName, canvas).AddComponent<platform::Joystick>();
    // Element 0 of each button set is its fire button. Empty sets and dead references are skipped,
    // and the image is added only when the object has none.
    for (const auto* set : {&game.objNormalUI, &game.objSpecialUI}) {
        if (!set->empty()) {
            if (platform::GameObject* fire = set->front().get()) {
                if (fire->GetComponent<platform::Image>() == nullptr) {
                    fire->AddComponent<platform::Image>();
                }
                fire->AddComponent<FireControl>();
            }
        }
    }
    Bind(Child("Button_Roll", canvas), [](CtrPlayer& player) { player.PlayerRoll(); });
    if (platform::GameObject* reload = game.objButtonRelaod.get()) {
        Bind(*reload, [](CtrPlayer& player) { player.ClickReload(); });
    }
    for (const auto* set : {&game.objNormalUI, &game.objSpecialUI}) {
        // The size check must come before the index, because a set may be too short to hold a bomb
        // button. The reference found there is then checked for null as well.
        if (set->size() > CtrGame::kBombButton) {
            if (platform::GameObject* bomb = (*set)[CtrGame::kBombButton].get()) {
                Bind(*bomb, [](CtrPlayer& player) {
                    // The attack component is reached through the player's reference, which
                    // BuildSurvivor sets. If that reference is empty, the click is ignored.
                    if (CtrPlayerAttack* attack = player.ctrPlayerAttack.get()) {
                        attack->ClickBomb();
                    }
                });
            }
        }
    }
}

// The two buttons of the bullet switch and its arrow under the controller's switch object.
void BuildBulletSwitch(ChangeBullet& change) {
    // The two buttons start in the state where normal bullets are selected: normal at y = 0 with
    // full alpha and the select image, special at kLeftBehindY with alpha 0.5 and the normal
    // image.
    platform::GameObject& root = change.gameObject();
    change.normalImage = "ui_bullet_bg_normal";
    change.selectImage = "ui_bullet_bg_select";
    change.spriteArrowNormal = "ui_bullet_arrow_normal";
    change.spriteArrowActive = "ui_bullet_arrow_active";
    // The group, rect, background and glow parameters are references to ChangeBullet's own fields,
    // so each call fills one button's four fields directly.
    auto button = [&root](const char* name, platform::Ref<platform::CanvasGroup>& group,
                          platform::Ref<platform::GameObject>& rect,
                          platform::Ref<platform::Image>& background, platform::Ref<platform::Image>& glow,
                          float y, float alpha) {
        platform::GameObject& object = Child(name, root);
        object.transform().anchoredPosition({0.f, y});
        platform::CanvasGroup& canvasGroup = object.AddComponent<platform::CanvasGroup>();
        canvasGroup.alpha(alpha);
        group = canvasGroup;
        rect = object;
        background = Child("Bg", object).AddComponent<platform::Image>();
        platform::Image& light = Child("Glow", object).AddComponent<platform::Image>();
        // The glow starts fully transparent, though its object is active.
        light.alpha(0.f);
        glow = light;
    };
    button("Normal", change.canvasGroupNoraml, change.normalBulletBgRect, change.normalBulletBg,
           change.normalGlow, 0.f, 1.f);
    button("Special", change.canvasGroupSpecial, change.specialBulletBgRect, change.specialBulletBg,
           change.specialGlow, ChangeBullet::kLeftBehindY, 0.5f);
    // The backgrounds exist only after the two calls above, so the sprites can't be set any
    // earlier. The names come from the fields assigned at the top of the function.
    change.normalBulletBg->sprite(change.selectImage);
    change.specialBulletBg->sprite(change.normalImage);
    change.arrow = Child("Arrow", root).AddComponent<platform::Image>();
    change.arrow->sprite(change.spriteArrowNormal);
}

void BuildHeadHitCounter(platform::GameObject& canvas) {
    platform::GameObject& root = Child("UIVelkrastCounter", canvas);
    UI::UISystem::UIVelkrastCounter& counter = root.AddComponent<UI::UISystem::UIVelkrastCounter>();
    // The display is a child rather than the counter's own object, so it can be hidden without
    // switching off the component.
    platform::GameObject& display = Child("Counter", root);
    counter.objCounter = display;
    counter.textCount = Label("Text_Count", display);
}

// Shared by both banners, since PopupVictoryStage can be passed as a PopupVictory. The component
// must already be on the root when this runs.
void FillBanner(PopupVictory& banner, platform::GameObject& root) {
    // The title starts 12 units left of the banner's centre. The white panel and the echo text
    // below start at alpha 0, so they are present but can't be seen until something raises it.
    platform::Text& title = Child("Text_Victory", root, {-12.f, 0.f, 0.f}).AddComponent<platform::Text>();
    banner.textVictory = title;
    banner.stopEffectBoom = Inactive("Effect_Boom", root);
    platform::Image& white = Child("White", root).AddComponent<platform::Image>();
    white.alpha(0.f);
    banner.whitePanel = white;
    platform::Text& echo = Child("Text_Back", root).AddComponent<platform::Text>();
    echo.alpha(0.f);
    banner.backText = echo;
    banner.fxLiner = Child("Fx_Liner", root);
}

void BuildBanners(CtrGame& game) {
    // The two banners are independent: a missing popupVictory doesn't keep the stage banner from
    // being built.
    if (platform::GameObject* root = game.popupVictory.get()) {
        FillBanner(root->AddComponent<PopupVictory>(), *root);
    }
    platform::GameObject* root = game.popupVictoryStage.get();
    if (root == nullptr) {
        return;
    }
    PopupVictoryStage& banner = root->AddComponent<PopupVictoryStage>();
    FillBanner(banner, *root);
    // Info has to be assigned before the loop, which hangs its rows under it. The stars go under
    // the banner's root instead, so they don't depend on Info being active.
    banner.objInfo = Inactive("Info", *root);
    static constexpr const char* kMarks[] = {"Clear", "Time", "Velkrast"};
    // The stars, check boxes and texts share one index with kMarks: i = 1 gives Star_Time, a row
    // named Time, its check mark and its grey text. kMarks has three entries, so a larger objStars
    // needs more names here, and objCheckBoxs and textInfos must be at least as long.
    for (std::size_t i = 0; i < banner.objStars.size(); ++i) {
        banner.objStars[i] = Inactive((std::string("Star_") + kMarks[i]).c_str(), *root);
        platform::GameObject& row = Child(kMarks[i], *banner.objInfo);
        banner.objCheckBoxs[i] = Inactive("Check", row);
        platform::Text& text = Child("Text", row).AddComponent<platform::Text>();
        text.color(platform::Color(0.5f, 0.5f, 0.5f, 1.f));
        banner.textInfos[i] = text;
    }
}

void BuildArcadeTexts(platform::GameObject& canvas, ViewPlayer_Arcade& view) {
    platform::GameObject& texts = Child("Arcade", canvas);
    view.textScore = Label("Text_Score", texts);
    view.textCombo = Label("Text_Combo", texts);
    view.textKill = Label("Text_Kill", texts);
}

}  // namespace

void SurvivorContent::RegisterTemplates(platform::TemplateRegistry& templates) {
    for (const char* sound : CtrPlayerAttack::kShotSounds) {
        templates.RegisterMissing(EffectPath(sound),
                                  [sound](platform::GameObject& root) { BuildShotSound(root, sound); });
    }
    templates.RegisterMissing(EffectPath(CtrPlayerAttack::kBombTemplate), &BuildBomb);
    templates.RegisterMissing(EffectPath(BombObject::kExplosion), &BuildBlast);
    templates.RegisterMissing(EffectPath(WeaponCasts::kHitSpark), [](platform::GameObject& root) {
        BuildAnimatedEffect(root, WeaponCasts::kHitSpark);
    });
    for (const char* blood : {WeaponCasts::kHitBlood, WeaponCasts::kHitBloodHead}) {
        templates.RegisterMissing(EffectPath(blood), &BuildBlood);
    }
    templates.RegisterMissing(EffectPath(CtrPlayerAttack::kBulletTrail),
                              [](platform::GameObject& root) { root.AddComponent<CtrBulletTrailEffect>(); });
    templates.RegisterMissing(EffectPath(CtrPlayerAttack::kLegendBanner), [](platform::GameObject& root) {
        BuildAnimatedEffect(root, CtrPlayerAttack::kLegendBanner);
    });
}

// Covers every template from RegisterTemplates except the legend banner, which is registered but
// not pooled up front. A new effect that should be pooled has to be added in both functions.
std::vector<platform::TemplateRef> SurvivorContent::PoolTemplates() {
    std::vector<platform::TemplateRef> refs;
    for (const char* sound : CtrPlayerAttack::kShotSounds) {
        refs.push_back({EffectPath(sound)});
    }
    refs.push_back({EffectPath(CtrPlayerAttack::kBombTemplate)});
    refs.push_back({EffectPath(BombObject::kExplosion)});
    for (const char* effect : {WeaponCasts::kHitSpark, WeaponCasts::kHitBlood, WeaponCasts::kHitBloodHead,
                               CtrPlayerAttack::kBulletTrail}) {
        refs.push_back({EffectPath(effect)});
    }
    return refs;
}

// Following and shaking sit on separate objects: the follow component is on the rig and
// ShakeCamera on the camera below it. A local offset on the camera therefore adds to the rig's
// position instead of competing with it. The follow component has no target yet; BuildSurvivor
// sets it.
platform::GameObject& SurvivorContent::BuildCameraRig() {
    platform::GameObject& rig = platform::GameObject::Create("CameraRig");
    rig.transform().position({0.f, 0.f, kCameraZ});
    SmoothFollowCamera2D& follow = rig.AddComponent<SmoothFollowCamera2D>();
    follow.horizontalMinEnabled = follow.horizontalMaxEnabled = true;
    follow.horizontalMin = -kFollowHalfWidth;
    follow.horizontalMax = kFollowHalfWidth;
    follow.verticalMinEnabled = follow.verticalMaxEnabled = true;
    follow.verticalMin = -kFollowHalfHeight;
    follow.verticalMax = kFollowHalfHeight;
    platform::GameObject& camera = Child("Main Camera", rig);
    camera.tag("MainCamera");
    camera.AddComponent<platform::Camera>();
    camera.AddComponent<ShakeCamera>();
    return rig;
}

platform::GameObject& SurvivorContent::BuildSurvivor(platform::GameObject& gameRoot, CtrGame& game,
                                                     bool arcade, platform::GameObject& cameraRig) {
    // Must come before BuildBody, which binds the lower animator's Roll trigger to this clip.
    RegisterAnimations();
    platform::GameObject& survivor = platform::GameObject::Create("CtrPlayer");
    // The next-wave gate and the enemies' attack areas answer to this tag alone.
    survivor.tag("Player");
    survivor.transform().position(kSurvivorStart);
    platform::CircleCollider2D& body = survivor.AddComponent<platform::CircleCollider2D>();
    body.radius = kSurvivorRadius;
    body.isTrigger = true;
    CtrPlayer& player = survivor.AddComponent<CtrPlayer>();
    CtrPlayerAttack& attack = survivor.AddComponent<CtrPlayerAttack>();
    // The bomb buttons and other users of the player reach the weapon through this link, so it is
    // set before any control is built.
    player.ctrPlayerAttack = attack;
    survivor.AddComponent<StayInWalkableArea>();
    BuildBody(survivor, player, attack);

    platform::GameObject* canvas = gameRoot.FindChild("Canvas_Battle");
    // Without a Canvas_Battle child the survivor is still built, only without HUD, joystick and
    // buttons. The bullet switch, the banners and the camera target don't depend on the canvas and
    // follow in either case.
    if (canvas != nullptr) {
        // The mode decides the view component. Arcade gets the score, combo and kill texts, while
        // the other modes get the lives, the magazine and the damage flash. The controls and the
        // head-hit counter are common to both.
        if (arcade) {
            BuildArcadeTexts(*canvas, survivor.AddComponent<ViewPlayer_Arcade>());
        } else {
            ViewPlayer& view = survivor.AddComponent<ViewPlayer>();
            BuildLives(*canvas, view);
            BuildMagazine(*canvas, view);
        }
        BuildControls(*canvas, game);
        BuildHeadHitCounter(*canvas);
    }
    if (ChangeBullet* change = game._ChangeBullet.get()) {
        BuildBulletSwitch(*change);
    }
    BuildBanners(game);
    // A rig without the follow component is accepted and simply gets no target.
    if (SmoothFollowCamera2D* follow = cameraRig.GetComponent<SmoothFollowCamera2D>()) {
        follow->target = survivor;
    }
    return survivor;
}

void SurvivorContent::BuildRain(platform::GameObject& rainLayer) {
    CtrRain& rain = rainLayer.AddComponent<CtrRain>();
    // The frames enter objRains in index order, and all of them start inactive, so no rain shows
    // until one is switched on.
    for (std::size_t i = 0; i < CtrRain::kFrames; ++i) {
        platform::GameObject& frame = Inactive(("Rain_" + std::to_string(i)).c_str(), rainLayer);
        frame.AddComponent<platform::SpriteRenderer>().sortingOrder(kRainSortingOrder);
        rain.objRains.emplace_back(frame);
    }
}

// Passes one data name to both the skeleton and the animator. Clips registered for that name, such
// as Roll under kLowerBody, are what tie the two together, so they must not be given different
// names.
platform::SkeletonAnimation& SurvivorContent::BuildSkeleton(const char* name, const char* data,
                                                            platform::GameObject& parent,
                                                            platform::Vector3 local) {
    platform::GameObject& object = Child(name, parent, local);
    platform::SkeletonAnimation& skeleton = object.AddComponent<platform::SkeletonAnimation>();
    skeleton.skeletonDataName = data;
    object.AddComponent<platform::Animator>().controllerName = data;
    return skeleton;
}

void SurvivorContent::BuildWeaponSounds(platform::GameObject& root) {
    platform::GameObject& sounds = Child("Sounds", root);
    // The child names are part of the contract, because the weapon looks the sources up by them.
    // Renaming EmptyBullet, Reload or Sounds here breaks that lookup.
    Child("EmptyBullet", sounds)
        .AddComponent<platform::AudioSource>()
        .clip(platform::AudioClip{"sfx_empty_bullet", kClickSeconds});
    Child("Reload", sounds)
        .AddComponent<platform::AudioSource>()
        .clip(platform::AudioClip{"sfx_reload", kReloadSoundSeconds});
}
