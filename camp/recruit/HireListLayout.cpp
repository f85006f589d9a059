/*
 * Builds the hire list's object tree in code and connects it to its behaviours. Register ties
 * BuildPanel to the key in PanelPlayerSearch::kTemplate; BuildPanel adds the panel component to
 * the root, fills its text references, binds its buttons and calls BuildCard for each card. The
 * cards join panel.searchPlayers in the order they are built, and that order carries meaning, as
 * the panel treats the last entry as the bullet-priced one.
 */
#include "camp/recruit/HireListLayout.h"

#include <string>

#include "camp/recruit/PanelPlayerSearch.h"
#include "camp/recruit/PanelPlayerSearch_Item.h"
#include "camp/widgets/CampWidgetTemplates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;
using camp::PanelPlayerSearch;
using camp::PanelPlayerSearch_Item;

constexpr int kGrades = 5;
constexpr int kWeaponTypes = 4;
constexpr int kStars = 5;

void BuildCard(platform::GameObject& parent, int index, PanelPlayerSearch& panel) {
    // Cards are 250 wide and stand 260 apart, leaving a gap of 10. Index 0 lies at -650 and index
    // 5 at 650, so six cards are centred on 0; another number of cards needs another starting
    // value.
    const float x = -650.f + 260.f * static_cast<float>(index);
    platform::Image& face =
        L::Image("PanelPlayerSearch_Item" + std::to_string(index), parent, {250.f, 420.f}, {x, 0.f});
    platform::GameObject& object = face.gameObject();
    PanelPlayerSearch_Item& card = object.AddComponent<PanelPlayerSearch_Item>();
    // The card's own image serves as its background, so the component and the grade picture share
    // one object.
    card.imgBG = face;
    for (int k = 0; k < kGrades; ++k) {
        // Entry k holds the sprite numbered k, so the lists must be filled in counting order.
        card.spriteBGs.push_back({"survivor_card_grade_" + std::to_string(k)});
    }
    for (int k = 0; k < kWeaponTypes; ++k) {
        card.spriteWeapons.push_back({"icon_weapon_" + std::to_string(k)});
    }
    // The button is as large as the card, so a press anywhere on the card counts as a hire.
    L::Bind(L::Button("button", object, {250.f, 420.f}), card, &PanelPlayerSearch_Item::ClickPlayerItem);
    platform::GameObject& figure = L::Group("ctrPlayerUI", object, {220.f, 260.f}, {0.f, 40.f});
    // This has to run before the lookup below, which takes the CtrPlayerUI from the finished
    // figure.
    CampWidgetTemplates::BuildPlayerUI(figure);
    card.ctrPlayerUI = figure.GetComponent<CtrPlayerUI>();
    card.textPlayerName = L::Text("textPlayerName", object, {220.f, 40.f}, {0.f, 180.f});
    card.textGradeName = L::Text("textGradeName", object, {160.f, 30.f}, {0.f, 140.f});
    card.imgWeapon = L::Image("imgWeapon", object, {50.f, 50.f}, {-90.f, 180.f});
    platform::GameObject& stars = L::Group("imgStars", object, {200.f, 30.f}, {0.f, -120.f});
    for (int k = 0; k < kStars; ++k) {
        // Five stars run from -60 to 60 in steps of 30, centred under the figure; a different
        // count would need a new start to stay centred.
        card.imgStars.emplace_back(L::Image("star" + std::to_string(k), stars, {30.f, 30.f},
                                            {-60.f + 30.f * static_cast<float>(k), 0.f}, "icon_star"));
    }
    card.textCost = L::Text("textCost", object, {120.f, 40.f}, {20.f, -180.f});
    card.objCap = L::Image("objCap", object, {32.f, 32.f}, {-60.f, -180.f}, "icon_cap").gameObject();
    // The bullet icon takes the same place as the cap icon, so only one of the two may be visible.
    // It starts hidden, and the card's WritePrice passes both on when the price is written.
    platform::GameObject& bullet =
        L::Image("objBullet", object, {32.f, 32.f}, {-60.f, -180.f}, "icon_bullet").gameObject();
    bullet.SetActive(false);
    card.objBullet = bullet;
    // The card needs the way back to its list to refresh the counters and shift the other cards
    // after a hire.
    card.panelPlayerSearch = panel;
    panel.searchPlayers.emplace_back(card);
}

}  // namespace

// The key comes from the panel class itself, so the builder and the code that places the panel
// cannot drift apart on its spelling.
void HireListLayout::Register(platform::TemplateRegistry& templates) {
    templates.Register(std::string(PanelPlayerSearch::kTemplate), &BuildPanel);
}

void HireListLayout::BuildPanel(platform::GameObject& root) {
    root.transform().sizeDelta(L::kCover);
    L::Image("background", root, L::kCover, {}, "panel_dim");
    PanelPlayerSearch& panel = root.AddComponent<PanelPlayerSearch>();
    platform::GameObject& bar = L::Group("topBar", root, {1920.f, 120.f}, {0.f, 480.f});
    panel.textBulletCount = L::Text("textBulletCount", bar, {160.f, 40.f}, {300.f, 0.f});
    panel.textCapCount = L::Text("textCapCount", bar, {160.f, 40.f}, {500.f, 0.f});
    // The store button stands at 400, between the bullet count at 300 and the cap count at 500.
    L::Bind(L::Button("buttonBulletStore", bar, {40.f, 40.f}, {400.f, 0.f}), panel,
            &PanelPlayerSearch::ClickBulletStore);
    L::Bind(L::Button("buttonBack", bar, {100.f, 100.f}, {-880.f, 0.f}), panel,
            &PanelPlayerSearch::ClosePanel);
    platform::GameObject& cards = L::Group("searchPlayers", root, {1600.f, 420.f});
    for (int index = 0; index < kCards; ++index) {
        BuildCard(cards, index, panel);
    }
    L::Bind(L::Button("buttonChangeList", root, {300.f, 100.f}, {0.f, -380.f}), panel,
            &PanelPlayerSearch::ClickChangeList);
}
