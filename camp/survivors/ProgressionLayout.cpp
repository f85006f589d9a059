/*
 * Builds the level-up blocks and the promotion view as scene objects, and ties them to the
 * components that run them. Each public builder puts its component on an object first, then
 * creates the children, stores references to them in the component's fields and binds the buttons
 * to its handlers. The survivor and weapon rows of the detail block share one routine, told apart
 * by a table of member pointers. Parts that belong to a later state, such as results, help and
 * stars, start out inactive or scaled to nothing.
 */
#include "camp/survivors/ProgressionLayout.h"

#include <string>
#include <utility>

#include "camp/survivors/CampManageSurvivor.h"
#include "camp/survivors/CampMgr_SurvivorUpgrade.h"
#include "camp/survivors/CtrPlayerDetail_LevelUp.h"
#include "camp/survivors/PanelPlayer_Item_LevelUp.h"
#include "camp/widgets/CampWidgetTemplates.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

using L = ScreenLayout;

constexpr int kMaterials = 6;
// Pictures are numbered from 0, so this many gives icon_upgrade_item_0 to icon_upgrade_item_10.
constexpr int kItemPictures = 11;
constexpr int kLevelUpEffects = 2;

platform::GameObject& Hidden(platform::GameObject& object) {
    object.SetActive(false);
    return object;
}

platform::Slider& Bar(std::string name, platform::GameObject& parent, platform::Vector2 anchored) {
    return L::Group(std::move(name), parent, {300.f, 24.f}, anchored).AddComponent<platform::Slider>();
}

// A level-up button with the transparency group its dimming goes through.
platform::Button& DimmableButton(std::string name, platform::GameObject& parent, platform::Vector2 anchored) {
    platform::Button& button = L::Button(std::move(name), parent, {160.f, 70.f}, anchored);
    button.gameObject().AddComponent<platform::CanvasGroup>();
    return button;
}

using Block = CtrPlayerDetail_LevelUp;

// Where one level's row (survivor or weapon) goes in the block, and what its buttons call.
struct LevelRow {
    // Goes into the object names: "Player" gives textPlayerLevel, sliderPlayerLevel and
    // btnPlayerLevelUp.
    std::string kind;
    // Height shared by the row's texts and buttons; the bar goes 30 lower, so 60 puts it at 30 and
    // -60 at -90.
    float y;
    // Pointers to members name a field without naming a block, so BuildLevelRow can fill either
    // row's fields on the block it is given. A swapped pair of the same type would still compile.
    platform::Ref<platform::Text> Block::*level;
    platform::Ref<platform::Text> Block::*need;
    platform::Ref<platform::Slider> Block::*bar;
    platform::Ref<platform::Button> Block::*button;
    platform::Ref<platform::GameObject> Block::*bonus;
    void (Block::*press)();
    void (Block::*bonusPress)();
    void (Block::*help)();
};

void BuildLevelRow(platform::GameObject& block, Block& levelUp, const LevelRow& row) {
    const std::string& kind = row.kind;
    levelUp.*row.level = L::Text("text" + kind + "Level", block, {120.f, 40.f}, {-180.f, row.y});
    levelUp.*row.need = L::Text("text" + kind + "Level_Need", block, {120.f, 40.f}, {160.f, row.y});
    levelUp.*row.bar = Bar("slider" + kind + "Level", block, {0.f, row.y - 30.f});
    levelUp.*row.button =
        L::Bind(DimmableButton("btn" + kind + "LevelUp", block, {160.f, row.y}), levelUp, row.press);
    // Takes the same place and size as the ordinary button and starts hidden, so the two do not
    // cover each other in a fresh block. The field keeps the object and not the button, since
    // showing it is a matter of switching the object on.
    platform::Button& bonus = L::Button("btn" + kind + "LevelUp_Bonus", block, {160.f, 70.f}, {160.f, row.y});
    L::Bind(bonus, levelUp, row.bonusPress);
    levelUp.*row.bonus = Hidden(bonus.gameObject());
    L::Bind(L::Button("btnHelp" + kind, block, {50.f, 50.f}, {-230.f, row.y}), levelUp, row.help);
}

void BuildLevelRows(platform::GameObject& block, Block& levelUp) {
    // The braces fill LevelRow in the order its fields are declared, so a new field there has to
    // be added at the same position in both tables.
    BuildLevelRow(block, levelUp,
                  {"Player", 60.f, &Block::textPlayerLevel, &Block::textPlayerLevel_Need,
                   &Block::sliderPlayerLevel, &Block::btnPlayerLevelUp, &Block::btnPlayerLevelUp_Bonus,
                   &Block::ClickPlayerLevelUp, &Block::ClickPlayerLevelUp_Bonus, &Block::ClickHelpLevelup});
    BuildLevelRow(
        block, levelUp,
        {"Weapon", -60.f, &Block::textWeaponLevel, &Block::textWeaponLevel_Need, &Block::sliderWeaponLevel,
         &Block::btnWeaponLevelUp, &Block::btnWeaponLevelUp_Bonus, &Block::ClickWeaponLevelUp,
         &Block::ClickWeaponLevelUp_Bonus, &Block::ClickHelpLevelupWeapon});
}

platform::GameObject& HelpPanel(std::string name, platform::GameObject& parent,
                                CtrPlayerDetail_LevelUp& levelUp) {
    platform::GameObject& panel = L::Group(std::move(name), parent, {600.f, 400.f});
    // The panel stays active but has no size on screen; it appears once something scales it up.
    panel.transform().localScale({0.f, 0.f, 0.f});
    // Both help panels and the dim behind them share this handler, which takes no word of which
    // one was pressed.
    L::Bind(L::Button("btnClose", panel, {60.f, 60.f}, {260.f, 170.f}), levelUp,
            &CtrPlayerDetail_LevelUp::ClickCloseHelp);
    return panel;
}

void BuildHelp(platform::GameObject& block, CtrPlayerDetail_LevelUp& levelUp) {
    platform::Image& dim = L::Image("helpDim", block, L::kCover);
    // The dim is see-through as well as inactive, so switching it on shows nothing until its alpha
    // is raised too.
    dim.alpha(0.f);
    dim.gameObject().SetActive(false);
    // A button on the cover itself makes a press outside the help panel close it.
    L::Bind(dim.gameObject().AddComponent<platform::Button>(), levelUp,
            &CtrPlayerDetail_LevelUp::ClickCloseHelp);
    levelUp.helpDim = dim;
    levelUp.helpPanelLevelup = HelpPanel("helpPanelLevelup", block, levelUp);
    levelUp.helpPanelLevelupWeapon = HelpPanel("helpPanelLevelupWeapon", block, levelUp);
}

platform::GameObject& CardIn(platform::GameObject& parent, platform::Ref<CtrPlayerCard>& card,
                             platform::Vector2 anchored) {
    platform::GameObject& object = L::Group("CtrPlayerCard", parent, {260.f, 360.f}, anchored);
    // BuildPlayerCard is what puts the CtrPlayerCard component on the bare group, so it has to run
    // before the lookup below that fills the caller's reference.
    CampWidgetTemplates::BuildPlayerCard(object);
    card = object.GetComponent<CtrPlayerCard>();
    return object;
}

void InfoIn(platform::GameObject& parent, platform::Ref<CtrPlayerCard_Info_Upgrade>& block,
            platform::Vector2 anchored) {
    platform::GameObject& object = L::Group("CtrPlayerCard_Info_Upgrade", parent, {300.f, 300.f}, anchored);
    CampWidgetTemplates::BuildInfoUpgrade(object);
    block = object.GetComponent<CtrPlayerCard_Info_Upgrade>();
}

CampMgr_SurvivorUpgrade_Resource_Item& BuildMaterial(platform::GameObject& parent, int place) {
    // Centres six places 100 apart: place 0 is at -250, place 2 at -50 and place 5 at 250. With
    // another kMaterials the start at -250 would no longer centre the row.
    platform::GameObject& object = L::Group("item" + std::to_string(place), parent, {100.f, 120.f},
                                            {-250.f + 100.f * static_cast<float>(place), 0.f});
    auto& item = object.AddComponent<CampMgr_SurvivorUpgrade_Resource_Item>();
    // Both faces start hidden, so an item shows neither picture until one of them is switched on.
    item.objDisable = Hidden(L::Image("objDisable", object, {100.f, 120.f}).gameObject());
    platform::GameObject& face = Hidden(L::Group("objEnable", object, {100.f, 120.f}));
    item.objEnable = face;
    platform::GameObject& icon = L::Image("imgItem", face, {80.f, 80.f}, {0.f, 15.f}).gameObject();
    CtrUpgradeItemUI& ui = icon.AddComponent<CtrUpgradeItemUI>();
    ui.imgItem = icon.GetComponent<platform::Image>();
    for (int picture = 0; picture < kItemPictures; ++picture) {
        ui.spriteItems.push_back(platform::Sprite{"icon_upgrade_item_" + std::to_string(picture)});
    }
    item.ctrItemUI = ui;
    item.textCount = L::Text("textCount", face, {100.f, 30.f}, {0.f, -45.f});
    return item;
}

CampMgr_SurvivorUpgrade_Before& BuildBefore(platform::GameObject& view) {
    platform::GameObject& side = L::Group("beforePlayer", view, {800.f, 800.f}, {-450.f, 0.f});
    auto& before = side.AddComponent<CampMgr_SurvivorUpgrade_Before>();
    CardIn(side, before.playerCard, {-200.f, 150.f});
    InfoIn(side, before.playerCardInfo, {180.f, 150.f});
    platform::GameObject& materials = L::Group("playerResourceInfo", side, {700.f, 140.f}, {0.f, -250.f});
    auto& resource = materials.AddComponent<CampMgr_SurvivorUpgrade_Resource>();
    // Items are added from left to right, so an item's index is also its place in the row and the
    // number in its name.
    for (int place = 0; place < kMaterials; ++place) {
        resource.items.push_back(BuildMaterial(materials, place));
    }
    before.playerResourceInfo = resource;
    return before;
}

CampMgr_SurvivorUpgrade_After& BuildAfter(platform::GameObject& view) {
    platform::GameObject& side = L::Group("afterPlayer", view, {600.f, 800.f}, {450.f, 0.f});
    auto& after = side.AddComponent<CampMgr_SurvivorUpgrade_After>();
    CardIn(side, after.playerCard, {-150.f, 150.f});
    InfoIn(side, after.playerCardInfo, {150.f, 150.f});
    platform::GameObject& stars = L::Group("objStars", side, {300.f, 60.f}, {-150.f, -60.f});
    // Stars are 50 apart from -100, which puts star 2 at 0. Each is created hidden, so a fresh
    // view shows no stars.
    for (int k = 0; k < CampWidgetTemplates::kStarCount; ++k) {
        after.objStars.push_back(Hidden(L::Image("star" + std::to_string(k), stars, {48.f, 48.f},
                                                 {-100.f + 50.f * static_cast<float>(k), 0.f})
                                            .gameObject()));
    }
    return after;
}

CampMgr_SurvivorUpgrade_Done& BuildResult(platform::GameObject& view, CampMgr_SurvivorUpgrade& promotion) {
    platform::GameObject& popup = Hidden(L::Group("panelPopupUpgradeResult", view, {900.f, 700.f}));
    auto& result = popup.AddComponent<CampMgr_SurvivorUpgrade_Done>();
    // The popup gets a way back to the promotion that runs the view, which is why that component
    // has to exist before this is called.
    result.panelUpgrade = promotion;
    CardIn(popup, result.playerCard, {-180.f, 50.f});
    InfoIn(popup, result.playerCardInfo, {180.f, 50.f});
    L::Bind(L::Button("btnOK", popup, {200.f, 70.f}, {0.f, -280.f}), result,
            &CampMgr_SurvivorUpgrade_Done::ClickOK);
    return result;
}

void BuildInfoPopup(platform::GameObject& view, CampMgr_SurvivorUpgrade& promotion) {
    L::Bind(L::Button("btnOpenInfo", view, {60.f, 60.f}, {850.f, 380.f}), promotion,
            &CampMgr_SurvivorUpgrade::ClickOpenInfo);
    platform::GameObject& popup = Hidden(L::Group("popupInfo", view, {900.f, 600.f}));
    platform::CanvasGroup& group = popup.AddComponent<platform::CanvasGroup>();
    // The popup is both inactive and fully transparent, so opening it takes switching the object
    // on and raising the alpha.
    group.alpha(0.f);
    promotion.popupInfo = group;
    // The bar starts at its closed height, taken from the promotion's own constant so that the
    // built state and the closed state agree.
    platform::GameObject& bar =
        L::Group("popupInfoTopbar", popup, {900.f, 80.f}, {0.f, CampMgr_SurvivorUpgrade::kInfoBarClosedY});
    promotion.popupInfoTopbar = bar;
    L::Bind(L::Button("btnCloseInfo", bar, {60.f, 60.f}, {400.f, 0.f}), promotion,
            &CampMgr_SurvivorUpgrade::ClickCloseInfo);
}

}  // namespace

CtrPlayerDetail_LevelUp& ProgressionLayout::BuildLevelUp(platform::GameObject& parent) {
    platform::GameObject& block = L::Group("CtrPlayerDetail_LevelUp", parent, {500.f, 220.f}, {0.f, -180.f});
    auto& levelUp = block.AddComponent<CtrPlayerDetail_LevelUp>();
    BuildLevelRows(block, levelUp);
    for (int k = 0; k < kLevelUpEffects; ++k) {
        levelUp.fxLevelup.push_back(platform::GameObject::Create("fxLevelup" + std::to_string(k), &block)
                                        .AddComponent<platform::ParticleSystem>());
    }
    // The rate text is a child of this notice, so switching the notice on or off takes the text
    // along.
    platform::GameObject& notice = Hidden(L::Group("objToastBonus", block, {500.f, 120.f}, {0.f, 200.f}));
    levelUp.objToastBonus = notice;
    levelUp.locParamMgr_AddDmgRate = L::LocalizedText("locParamMgr_AddDmgRate", notice, {460.f, 40.f},
                                                      {0.f, -30.f}, "levelup_bonus_dmg_rate");
    BuildHelp(block, levelUp);
    return levelUp;
}

PanelPlayer_Item_LevelUp& ProgressionLayout::BuildListLevelUp(platform::GameObject& root) {
    // The component goes on the object passed in and not on a new child, because the list row
    // later looks it up on that same object.
    auto& levelUp = root.AddComponent<PanelPlayer_Item_LevelUp>();
    levelUp.textFood = L::LocalizedText("textFood", root, {120.f, 36.f}, {-200.f, 60.f}, "list_waste_food");
    levelUp.textWater = L::LocalizedText("textWater", root, {120.f, 36.f}, {-60.f, 60.f}, "list_waste_water");
    levelUp.textDamage_Info = L::Text("textDamage_Info", root, {160.f, 36.f}, {120.f, 60.f});
    levelUp.textPlayerLevel =
        L::LocalizedText("textPlayerLevel", root, {120.f, 36.f}, {-200.f, 0.f}, "list_player_level");
    levelUp.textPlayerLevel_Need = L::Text("textPlayerLevel_Need", root, {120.f, 36.f}, {60.f, 0.f});
    levelUp.sliderPlayerLevel = Bar("sliderPlayerLevel", root, {-60.f, -25.f});
    L::Bind(L::Button("btnPlayerLevelUp", root, {120.f, 50.f}, {200.f, 0.f}), levelUp,
            &PanelPlayer_Item_LevelUp::ClickPlayerLevelUp);
    levelUp.textWeaponLevel =
        L::LocalizedText("textWeaponLevel", root, {120.f, 36.f}, {-200.f, -60.f}, "list_weapon_level");
    levelUp.textWeaponLevel_Need = L::Text("textWeaponLevel_Need", root, {120.f, 36.f}, {60.f, -60.f});
    levelUp.sliderWeaponLevel = Bar("sliderWeaponLevel", root, {-60.f, -85.f});
    L::Bind(L::Button("btnWeaponLevelUp", root, {120.f, 50.f}, {200.f, -60.f}), levelUp,
            &PanelPlayer_Item_LevelUp::ClickWeaponLevelUp);
    return levelUp;
}

CampMgr_SurvivorUpgrade& ProgressionLayout::BuildPromotion(platform::GameObject& view,
                                                           CampManageSurvivor& tab) {
    auto& promotion = view.AddComponent<CampMgr_SurvivorUpgrade>();
    promotion.survivorTab = tab;
    promotion.beforePlayer = BuildBefore(view);
    promotion.afterPlayer = BuildAfter(view);
    promotion.objUpgradeItemInfo = L::Group("objUpgradeItemInfo", view, {700.f, 60.f}, {-450.f, -360.f});
    platform::Button& button = L::Button("btnUpgrade", view, {260.f, 90.f}, {450.f, -300.f});
    promotion.btnUpgrade = L::Bind(button, promotion, &CampMgr_SurvivorUpgrade::ClickUpgrade);
    promotion.textCost = L::Text("textCost", button.gameObject(), {120.f, 40.f}, {40.f, 0.f});
    // Covers the button with a face of the same size and its own cost text at the same spot, so
    // switching this one object changes the whole look. The cost is held in two texts, and a
    // change of cost has to reach both.
    platform::GameObject& overlay =
        Hidden(L::Image("objUpgradeDisable", button.gameObject(), {260.f, 90.f}).gameObject());
    promotion.objUpgradeDisable = overlay;
    promotion.textCost_Disable = L::Text("textCost_Disable", overlay, {120.f, 40.f}, {40.f, 0.f});
    promotion.panelPopupUpgradeResult = BuildResult(view, promotion);
    BuildInfoPopup(view, promotion);
    return promotion;
}

}  // namespace camp
