/*
 * Builds the whole first-weapon screen in code and wires the finished parts into FirstGunControl.
 * BuildGunSelectScene keeps the screen object inactive while BuildCard and BuildSurvivorCard
 * create their parts, then activates it. Each card refers to the control and the control lists the
 * cards, so clicks go up and centring goes down. BuildSurvivorCard also serves the other weapon
 * panel, so it leaves the OK button for its caller to bind.
 */
#include "title_lobby/intro/GunSelectScene.h"

#include <string>

#include "battle/result/PanelFindPlayer.h"
#include "battle/result/ResultScenes.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "title_lobby/intro/FirstGun.h"
#include "title_lobby/intro/FirstGunControl.h"
#include "title_lobby/intro/PanelFindPlayerAnim.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;

// Lets touches pass through a purely decorative image. The full-screen blackDim needs it most: it
// fades to alpha 0 but stays in place, and would otherwise keep catching the touches meant for the
// cards.
platform::Image& Unseen(platform::Image& image) {
    image.raycastTarget(false);
    return image;
}

// A card in its off-centre look; the screen centres the first one when it wakes.
FirstGun& BuildCard(platform::GameObject& strip, FirstGunControl& control, int32_t index) {
    // Cards stand at x 0, 650, 1300 and 1950; the spacing must equal FirstGunControl's
    // panelMoveValue, or a swipe would stop beside a card.
    platform::GameObject& card = L::Group("Gun_" + std::to_string(index), strip, {560.f, 760.f},
                                          {GunSelectScene::kCardSpacing * static_cast<float>(index), 0.f});
    FirstGun& gun = card.AddComponent<FirstGun>();
    gun.myCanvasGroup = card.AddComponent<platform::CanvasGroup>();
    platform::Image& light = Unseen(L::Image("backLight", card, {600.f, 800.f}, {}, "firstgun_backlight"));
    light.alpha(0.f);
    light.transform().localScale({0.f, 1.f, 1.f});
    gun.backLight = light;
    platform::Image& face =
        L::Image("defaultImage", card, {520.f, 520.f}, {0.f, 60.f}, "firstgun_" + std::to_string(index));
    face.transform().localScale({FirstGun::kOffScale, FirstGun::kOffScale, 1.f});
    gun.defaultImage = face;
    platform::Image& lit = Unseen(L::Image("actvieImage", card, {520.f, 520.f}, {0.f, 60.f},
                                           "firstgun_active_" + std::to_string(index)));
    lit.alpha(0.f);
    gun.actvieImage = lit;
    platform::LocalizedText& name =
        L::LocalizedText("gunText", card, {500.f, 60.f}, {0.f, -250.f},
                         std::string(GunSelectScene::kGunTerms[static_cast<std::size_t>(index)]));
    // CenterOn and CenterOff fade the Text, not the LocalizedText component beside it on the same
    // object.
    platform::Text& label = *name.gameObject().GetComponent<platform::Text>();
    label.alpha(FirstGun::kOffTextAlpha);
    gun.gunText = label;
    platform::Button& select = L::Button("btnSelect", card, {300.f, 90.f}, {0.f, -330.f}, "선택");
    select.transform().localScale({0.f, 1.f, 1.f});
    // Holds a Ref and tests it, so a click does nothing once the card is gone. myValue is read at
    // the click, so it may be set further down.
    select.onClick.AddListener([ref = platform::Ref<FirstGun>(gun)] {
        if (FirstGun* live = ref.get()) {
            live->SelectGun(live->myValue);
        }
    });
    gun.mySelectButton = select;
    gun._FirstGunControl = control;
    gun.myValue = index;
    return gun;
}

}  // namespace

GunSelectScene::SurvivorCard GunSelectScene::BuildSurvivorCard(platform::GameObject& parent) {
    platform::GameObject& panel = L::Group("PanelFindPlayer", parent, L::kCover);
    // Inactive before any component is added: PanelFindPlayerAnim's Awake moves title, playerPanel
    // and button off screen, and these are filled only below. It wakes when the pick shows the
    // panel.
    panel.SetActive(false);
    L::Image("dim", panel, L::kCover).color(platform::Color{0.f, 0.f, 0.f, 0.7f});
    // Only the pick says which survivor shows: the panel's own rescue draw belongs to the battle.
    PanelFindPlayer& found = panel.AddComponent<PanelFindPlayer>();
    found.bFindPlayer = false;
    PanelFindPlayerAnim& slides = panel.AddComponent<PanelFindPlayerAnim>();
    slides.title =
        L::LocalizedText("title", panel, {800.f, 80.f}, {0.f, 400.f}, "생존자를 구출했습니다!").gameObject();
    platform::GameObject& playerPanel = L::Group("playerPanel", panel, {1000.f, 600.f});
    slides.playerPanel = playerPanel;
    ResultScenes::FillFindPlayerCard(found, playerPanel);
    platform::Button& ok = L::Button("btnOK", panel, {300.f, 90.f}, {0.f, -400.f}, "확인");
    slides.button = ok.gameObject();
    return SurvivorCard{&found, &ok, &slides};
}

void GunSelectScene::Register(platform::SceneRegistry& scenes) {
    scenes.Register(std::string(kName), &BuildGunSelectScene);
}

void GunSelectScene::BuildGunSelectScene(platform::Scene& /*scene*/) {
    platform::GameObject& canvas = L::Canvas("Canvas_GunSelect", kSortingOrder).gameObject();
    platform::GameObject& screen = L::Group("FirstGunControl", canvas, L::kCover);
    // Woken once wired: it centres the first card and binds the card's OK when it wakes.
    screen.SetActive(false);
    FirstGunControl& control = screen.AddComponent<FirstGunControl>();
    platform::GameObject& strip = L::Group("content", screen, {kCardSpacing, 800.f});
    control.content = strip;
    for (int32_t n = 0; n < static_cast<int32_t>(kGunTerms.size()); ++n) {
        // The place in guns must match the card's index, since contentNum counts both list entries
        // and steps of the strip.
        control.guns.emplace_back(BuildCard(strip, control, n));
    }
    control.particle = L::Group("particle", screen, {800.f, 800.f});
    const SurvivorCard card = BuildSurvivorCard(screen);
    control.panelFindPlayer = *card.panel;
    control.buttonPlayerOk = *card.ok;
    control._PanelFindPlayerAnim = *card.slides;
    platform::Image& cover = Unseen(L::Image("blackDim", screen, L::kCover));
    cover.color(platform::Color{0.f, 0.f, 0.f, 1.f});
    control.blackDim = cover;
    // The survivor panel has its own inactive flag, so it stays hidden.
    screen.SetActive(true);
}
