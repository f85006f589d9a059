/*
 * Registers builders for the survivor list, its rows, the detail panel and the training help, and
 * each builder turns an empty root object into a working screen part. A builder creates children,
 * adds the component, stores references in its fields and binds the buttons. The row is the
 * delicate one: BuildSurvivorPart lays its children down in a fixed order, and BuildRow then finds
 * them by index, so the order of creation is part of the contract. The list holds the row
 * template's name, which ties it to the builder registered here.
 */
#include "camp/survivors/SurvivorListLayout.h"

#include <string>
#include <vector>

#include "camp/survivors/PanelPlayer.h"
#include "camp/survivors/PanelPlayerDetail.h"
#include "camp/survivors/PanelPlayerDetail_Card.h"
#include "camp/survivors/PanelPlayerDetail_Info.h"
#include "camp/survivors/PanelPlayer_Item.h"
#include "camp/survivors/PanelPlayer_Item_LevelUp.h"
#include "camp/survivors/PopupHelpTraining.h"
#include "camp/survivors/ProgressionLayout.h"
#include "camp/widgets/CampWidgetTemplates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

using L = ScreenLayout;

constexpr int kGrades = 5;
// Both this and kGrades set how many numbered pictures are listed, counted from 0: four weapon
// types give icon_weapon_0 to icon_weapon_3.
constexpr int kWeaponTypes = 4;
constexpr int kCardStars = 7;

platform::GameObject& Hidden(platform::GameObject& object) {
    object.SetActive(false);
    return object;
}

std::vector<platform::Sprite> Pictures(const std::string& prefix, int count) {
    std::vector<platform::Sprite> pictures;
    for (int k = 0; k < count; ++k) {
        // A picture's index equals the number at the end of its name, so a caller can pick by
        // index. A count of 0 gives an empty list.
        pictures.push_back({prefix + std::to_string(k)});
    }
    return pictures;
}

std::vector<platform::Sprite> GradeBackgrounds() {
    return Pictures("survivor_bg_grade_", kGrades);
}

std::vector<platform::Sprite> WeaponIcons() {
    return Pictures("icon_weapon_", kWeaponTypes);
}

platform::Ref<CtrPlayerUI> Figure(platform::GameObject& parent, platform::Vector2 size,
                                  platform::Vector2 anchored) {
    platform::GameObject& figure = L::Group("ctrPlayerUI", parent, size, anchored);
    // Has to run before the lookup, because it is what puts CtrPlayerUI on the bare group.
    CampWidgetTemplates::BuildPlayerUI(figure);
    return figure.GetComponent<CtrPlayerUI>();
}

platform::Text& Counter(std::string name, platform::GameObject& parent, float x) {
    return L::Text(std::move(name), parent, {140.f, 40.f}, {x, 0.f});
}

// The survivor part: background, name, the seven stars, and the info part with its children in the
// places the row reads (the level-up holder, grade, weapon, promotion, detail, then upgrade and serum).
void BuildSurvivorPart(platform::GameObject& root) {
    // Has to be the root's first child: BuildRow reads it as children()[0].
    platform::GameObject& active = L::Group("objActive", root, {1400.f, 160.f});
    L::Image("imgBG", active, {1400.f, 160.f});
    L::Text("textName", active, {240.f, 40.f}, {-450.f, 40.f});
    platform::GameObject& stars = L::Group("stars", active, {240.f, 30.f}, {-450.f, -40.f});
    for (int k = 0; k < PanelPlayer_Item::kStarCount; ++k) {
        // Stars are 30 apart from -90: star 0 is at -90, star 3 at 0 and star 6 at 90. They are
        // children of the stars group, so they do not count among objActive's own children.
        L::Image("star" + std::to_string(k), stars, {30.f, 30.f}, {-90.f + 30.f * static_cast<float>(k), 0.f},
                 "icon_star");
    }
    // The fourth child of objActive, after background, name and stars, which BuildRow reads as
    // children()[3]. A new child put in ahead of it would make that index point at something else.
    platform::GameObject& info = L::Group("objPlayerInfo", active, {900.f, 160.f}, {200.f, 0.f});
    ProgressionLayout::BuildListLevelUp(L::Group("levelUp", info, {400.f, 160.f}, {-200.f, 0.f}));
    L::Text("textGrade", info, {160.f, 40.f}, {-450.f, 40.f});
    L::Image("imgWeapon", info, {60.f, 60.f}, {-450.f, -30.f});
    L::Button("objButtonTraining", info, {120.f, 60.f}, {150.f, 40.f});
    L::Button("buttonDetail", info, {120.f, 60.f}, {150.f, -40.f});
    platform::GameObject& upgrade = L::Group("objUpgrade", info, {200.f, 160.f}, {330.f, 0.f});
    // Has to stay the first child of objUpgrade, since BuildRow binds the button it finds at index
    // 0.
    L::Button("buttonUpgrade", upgrade, {120.f, 60.f}, {0.f, 40.f});
    L::Image("iconHealthy", upgrade, {40.f, 40.f}, {-80.f, 40.f});
    platform::Button& check = L::Button("btnCheck", upgrade, {80.f, 80.f}, {0.f, -40.f});
    L::Image("checkFrame", check.gameObject(), {60.f, 60.f}, {}, "icon_check_frame");
    L::Image("objCheck", check.gameObject(), {60.f, 60.f}, {}, "icon_check");
    // Shares its place with objUpgrade and starts hidden, so a fresh row offers the upgrade and
    // not the heal. The heal button has to stay its first child, for the same lookup by index.
    platform::GameObject& serum = Hidden(L::Group("objSerum", info, {200.f, 160.f}, {330.f, 0.f}));
    L::Button("buttonHeal", serum, {160.f, 80.f});
}

}  // namespace

void SurvivorListLayout::Register(platform::TemplateRegistry& templates) {
    templates.Register(std::string(PanelPlayer::kTemplate), &BuildList);
    templates.Register(std::string(PanelPlayer::kRowTemplate), &BuildRow);
    templates.Register(std::string(PanelPlayerDetail::kTemplate), &BuildDetail);
    templates.Register(std::string(PanelPlayerDetail_Info::kTrainingHelp), &BuildTrainingHelp);
}

void SurvivorListLayout::BuildRow(platform::GameObject& root) {
    root.transform().sizeDelta({1400.f, 160.f});
    BuildSurvivorPart(root);
    // Covers the same area as the survivor part and starts hidden, so a fresh row shows a survivor
    // and not a locked slot. It is the root's second child, which leaves objActive at index 0.
    platform::GameObject& lock = Hidden(L::Group("objLock", root, {1400.f, 160.f}));
    L::Image("lockFace", lock, {1400.f, 160.f}, {}, "survivor_slot_lock");
    platform::GameObject& buy = L::Group("objBuy", lock, {300.f, 100.f}, {400.f, 0.f});
    L::Text("textSlotAdd", buy, {160.f, 40.f}, {30.f, 0.f});
    L::Image("iconBullet", buy, {40.f, 40.f}, {-80.f, 0.f}, "icon_bullet");
    platform::Button& purchase = L::Button("buttonAddSlot", buy, {300.f, 100.f});
    PanelPlayer_Item& row = root.AddComponent<PanelPlayer_Item>();
    row.spriteBG = GradeBackgrounds();
    row.spriteWeapons = WeaponIcons();
    // The parts the row does not look up by place; the row may wake only once the copy is shown.
    platform::GameObject& active = *root.children()[0];
    platform::GameObject& info = *active.children()[3];
    // The list holds seven children, index 0 to 6, in the order BuildSurvivorPart made them, so
    // moving or adding a child there means changing the numbers here.
    const std::vector<platform::GameObject*> parts = info.children();
    row.objLevelUp = parts[0];
    row.itemLevelUp = parts[0]->GetComponent<PanelPlayer_Item_LevelUp>();
    row.textGrade = parts[1]->GetComponent<platform::Text>();
    row.imgWeapon = parts[2]->GetComponent<platform::Image>();
    row.objButtonTraining = parts[3];
    // The training button and the upgrade button at index 5 call the same handler, so a change to
    // it touches both.
    L::Bind(*parts[3]->GetComponent<platform::Button>(), row, &PanelPlayer_Item::ClickPlayerUpgrade);
    L::Bind(*parts[4]->GetComponent<platform::Button>(), row, &PanelPlayer_Item::ClickPlayerDetail);
    L::Bind(*parts[5]->children()[0]->GetComponent<platform::Button>(), row,
            &PanelPlayer_Item::ClickPlayerUpgrade);
    L::Bind(*parts[6]->children()[0]->GetComponent<platform::Button>(), row, &PanelPlayer_Item::ClickHeal);
    L::Bind(purchase, row, &PanelPlayer_Item::ClickAddSlot);
    // Added last, so that it lands after the info part in the child order and leaves index 3
    // alone.
    row.ctrPlayerUI = Figure(active, {160.f, 160.f}, {-620.f, 0.f});
}

void SurvivorListLayout::BuildList(platform::GameObject& root) {
    // Built hidden: a showing builds its rows and slides it in.
    root.SetActive(false);
    root.transform().sizeDelta(L::kCover);
    platform::Image& background = L::Image("background", root, L::kCover, {}, "panel_dim");
    platform::GameObject& bar = L::Group("topBar", root, {1920.f, 120.f}, {0.f, 480.f});
    platform::GameObject& content = L::Group("contentObject", root, {1600.f, 800.f}, {0.f, -60.f});
    // Rows go into this inner group; the search button is a child of contentObject beside it, so
    // it stays out of the row children.
    platform::GameObject& rows = L::Group("contentPlayer", content, {1400.f, 800.f});
    PanelPlayer& panel = root.AddComponent<PanelPlayer>();
    panel.background = background;
    panel.topBar = bar;
    panel.contentObject = content;
    panel.contentPlayer = rows;
    // Names the row template and not an object, and the name is the one Register ties to BuildRow.
    // A different name here would leave the list with no such rows.
    panel.objPrefabItem = {std::string(PanelPlayer::kRowTemplate)};
    panel.textCountPlayer = Counter("textCountPlayer", bar, -700.f);
    panel.textTotalCountPlayer = Counter("textTotalCountPlayer", bar, -560.f);
    panel.textBullet = Counter("textBullet", bar, 200.f);
    panel.textExp = Counter("textExp", bar, 360.f);
    panel.textParts = Counter("textParts", bar, 520.f);
    panel.textSerum = Counter("textSerum", bar, 680.f);
    L::Bind(L::Button("buttonClose", bar, {100.f, 100.f}, {-880.f, 0.f}), panel, &PanelPlayer::ClosePanel);
    L::Bind(L::Button("buttonBulletStore", bar, {40.f, 40.f}, {280.f, 0.f}), panel,
            &PanelPlayer::ClickBulletStore);
    L::Bind(L::Button("buttonPlayerSearch", content, {300.f, 90.f}, {600.f, -440.f}), panel,
            &PanelPlayer::ClickPlayerSearch);
}

void SurvivorListLayout::BuildDetail(platform::GameObject& root) {
    root.transform().sizeDelta(L::kCover);
    L::Image("background", root, L::kCover, {}, "panel_dim");
    platform::GameObject& bar = L::Group("topBar", root, {1920.f, 120.f}, {0.f, 480.f});

    platform::Image& cardFace = L::Image("PanelPlayerDetail_Card", root, {420.f, 700.f}, {-600.f, -40.f});
    platform::GameObject& cardObject = cardFace.gameObject();
    platform::Text& name = L::Text("textName", cardObject, {300.f, 50.f}, {0.f, 300.f});
    platform::Text& gradeName = L::Text("textGradeName", cardObject, {300.f, 40.f}, {0.f, 250.f});
    platform::GameObject& stars = L::Group("imgRankStar", cardObject, {280.f, 40.f}, {0.f, 200.f});
    platform::Image& weaponIcon = L::Image("imgWeapon", cardObject, {60.f, 60.f}, {-160.f, 300.f});
    platform::Ref<CtrPlayerUI> figure = Figure(cardObject, {300.f, 360.f}, {0.f, 0.f});
    // The select button, the leader mark and both serum buttons share one spot under the figure,
    // and all four end up inactive. What shows there is left to the card, which holds a reference
    // to each.
    platform::Button& select = L::Button("objSelect", cardObject, {200.f, 70.f}, {0.f, -280.f});
    platform::GameObject& selected = Hidden(
        L::Image("objSelectCheck", cardObject, {200.f, 70.f}, {0.f, -280.f}, "icon_leader").gameObject());
    platform::Button& serum = L::Button("objSerum", cardObject, {200.f, 70.f}, {0.f, -280.f});
    serum.gameObject().SetActive(false);
    platform::Button& advert = L::Button("objSerumAD", cardObject, {200.f, 70.f}, {0.f, -280.f});
    advert.gameObject().SetActive(false);
    select.gameObject().SetActive(false);
    PanelPlayerDetail_Card& card = cardObject.AddComponent<PanelPlayerDetail_Card>();
    card.spriteBG = GradeBackgrounds();
    card.spriteWeapons = WeaponIcons();
    card.textName = name;
    card.textGradeName = gradeName;
    // Stars are 40 apart from -120, which puts star 3 at 0 and star 6 at 120; a change of
    // kCardStars needs a new start to stay centred.
    for (int k = 0; k < kCardStars; ++k) {
        card.imgRankStar.emplace_back(L::Image("star" + std::to_string(k), stars, {40.f, 40.f},
                                               {-120.f + 40.f * static_cast<float>(k), 0.f}, "icon_star"));
    }
    card.imgWeapon = weaponIcon;
    card.ctrPlayerUI = figure;
    card.objSelect = select.gameObject();
    card.objSelectCheck = selected;
    card.objSerum = serum.gameObject();
    card.objSerumAD = advert.gameObject();
    L::Bind(select, card, &PanelPlayerDetail_Card::ClickSelect);
    L::Bind(serum, card, &PanelPlayerDetail_Card::ClickSerum);
    L::Bind(advert, card, &PanelPlayerDetail_Card::ClickSerumAd);

    platform::GameObject& block = L::Group("PanelPlayerDetail_Info", root, {700.f, 700.f}, {0.f, -40.f});
    PanelPlayerDetail_Info& info = block.AddComponent<PanelPlayerDetail_Info>();
    info.spriteBG = GradeBackgrounds();
    info.imgBG = L::Image("imgBG", block, {700.f, 700.f});
    info.textGrade = L::Text("textGrade", block, {300.f, 40.f}, {0.f, 300.f});
    // Bind gives the button back, so the chain ends in its object, which is what the field holds.
    info.objButtonTraining = L::Bind(L::Button("objButtonTraining", block, {80.f, 80.f}, {300.f, 300.f}),
                                     info, &PanelPlayerDetail_Info::ClickInfo)
                                 .gameObject();
    info.textDamage = L::Text("textDamage", block, {300.f, 40.f}, {100.f, 220.f});
    info.textShotSpeed = L::Text("textShotSpeed", block, {300.f, 40.f}, {100.f, 170.f});
    info.textPenetrationRate = L::Text("textPenetrationRate", block, {300.f, 40.f}, {100.f, 120.f});
    info.textPlayerLevel = L::Text("textPlayerLevel", block, {160.f, 40.f}, {-200.f, 20.f});
    info.textPlayerLevel_Need = L::Text("textPlayerLevel_Need", block, {160.f, 40.f}, {150.f, 20.f});
    // A bare group with a slider, 40 below the level texts: 20 gives -20, and the weapon's -120
    // gives -160.
    info.sliderPlayerLevel =
        L::Group("sliderPlayerLevel", block, {600.f, 20.f}, {0.f, -20.f}).AddComponent<platform::Slider>();
    info.textWeaponLevel = L::Text("textWeaponLevel", block, {160.f, 40.f}, {-200.f, -120.f});
    info.textWeaponLevel_Need = L::Text("textWeaponLevel_Need", block, {160.f, 40.f}, {150.f, -120.f});
    info.sliderWeaponLevel =
        L::Group("sliderWeaponLevel", block, {600.f, 20.f}, {0.f, -160.f}).AddComponent<platform::Slider>();
    L::Bind(L::Button("buttonPlayerLevelUp", block, {160.f, 70.f}, {260.f, 20.f}), info,
            &PanelPlayerDetail_Info::ClickPlayerLevelUp);
    L::Bind(L::Button("buttonWeaponLevelUp", block, {160.f, 70.f}, {260.f, -120.f}), info,
            &PanelPlayerDetail_Info::ClickWeaponLevelUp);

    platform::GameObject& skills = L::Group("skills", root, {600.f, 700.f}, {620.f, -40.f});
    // The skill list comes from a template of its own and is placed under the skills group. The
    // call can yield null, in which case playerDetailSkill stays unset while the rest of the panel
    // is still built.
    platform::GameObject* list = platform::Object::Instantiate(CampWidgetTemplates::kPanelSkill, &skills);

    PanelPlayerDetail& panel = root.AddComponent<PanelPlayerDetail>();
    panel.playerCard = card;
    panel.playerDetailInfo = info;
    if (list != nullptr) {
        panel.playerDetailSkill = list->GetComponent<PanelPlayerDetail_Skill>();
    }
    panel.textExp = Counter("textExp", bar, 360.f);
    panel.textParts = Counter("textParts", bar, 520.f);
    panel.textSerum = Counter("textSerum", bar, 680.f);
    L::Bind(L::Button("buttonBack", bar, {100.f, 100.f}, {-880.f, 0.f}), panel,
            &PanelPlayerDetail::ClickBack);
    L::Bind(L::Button("buttonExile", root, {200.f, 80.f}, {-600.f, -440.f}), panel,
            &PanelPlayerDetail::ClickExile);
    L::Bind(L::Button("buttonPlayerUpgrade", root, {200.f, 80.f}, {-380.f, -440.f}), panel,
            &PanelPlayerDetail::ClickPlayerUpgrade);
}

void SurvivorListLayout::BuildTrainingHelp(platform::GameObject& root) {
    root.transform().sizeDelta(L::kCover);
    L::Image("dim", root, L::kCover, {}, "panel_dim");
    L::LocalizedText("textHelp", root, {900.f, 400.f}, {}, "help_training");
    PopupHelpTraining& help = root.AddComponent<PopupHelpTraining>();
    // The component sits on the root, and its ClickClose destroys the object it sits on, so one
    // press takes the dim, the text and the button away together.
    L::Bind(L::Button("buttonClose", root, {100.f, 100.f}, {480.f, 240.f}), help,
            &PopupHelpTraining::ClickClose);
}

}  // namespace camp
